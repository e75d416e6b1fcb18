#pragma once

#include <string>
#include <vector>

#include "maps/records/SaveInfo.h"

namespace quelora {

/// One map of one of the stories that the game comes with.
struct StoryMap {
    std::string Story, FileName;

    static std::vector<StoryMap> All();
    /// The one with the most objects.
    static StoryMap Largest();

    SaveInfo Read() const;
    std::size_t CountObjects() const;
    /// Begins to load it in the running game, as its play button does.
    void Play() const;
};

}  // namespace quelora
