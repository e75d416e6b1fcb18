#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bake/job/YamlNode.h"

namespace quelora {

/// One line of a map, such as "row Fence 7,3 15,3 step=1.2"; assets/README.md describes the words.
struct MapEntry {
    enum class Verbs { Single, Row, Trail, Fill, Scatter };
    enum class Flips { No, Yes, Random };

    SourceLine Where;
    std::string Text;
    Verbs Verb = Verbs::Single;
    /// Names of objects and groups, each as often as its weight says.
    std::vector<std::string> Choices;
    std::vector<Vec2> Places;
    std::vector<MapEntry> Inside;

    Flips Flip = Flips::No;
    float LeastScale = 1, MostScale = 1;
    int Layer = 0, Count = 0;
    std::string Hint;
    bool Anywhere = false, Loop = false, Turns = false, Straight = false;
    std::optional<Vec2> Step, Radius;
    float Width = 0, Rim = 0, Jitter = 0, Clump = 0.6f, Gap = 1;
    std::vector<std::string> On;

    static std::vector<MapEntry> ReadAll(const YamlNode& list);
};

}  // namespace quelora
