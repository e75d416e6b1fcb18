#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

/// Plays clips that are written in the template. One clip plays at a time, and one that ends holds its last pose.
class Animator : public Component {
public:
    /// What a clip does to one node. The values of a channel are spread evenly from the clip's start to its end.
    struct Track {
        /// The animator's own object, unless the template names another.
        Ref<SceneObject> Target;
        /// Added to where the node stands, so that code and anchors can still move it.
        std::vector<float> X, Y;
        std::vector<float> Scale;
        /// Degrees, anticlockwise.
        std::vector<float> Rotate;
        /// Of the node's canvas group, or else of its graphic.
        std::vector<float> Alpha;
        /// At an even speed, instead of easing from value to value.
        bool Linear = false;

        void Describe(Fields& fields);
    };

    struct Clip {
        float Duration = 1;
        bool Loop = false;
        /// The clip that follows it.
        std::string Next;
        std::vector<Track> Tracks;

        void Describe(Fields& fields);
    };

    std::map<std::string, Clip> Clips;
    /// The clip that starts whenever the animator is switched on.
    std::string AutoPlay;

    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnFrame() override;

    /// Plays the clip of that name from its start.
    void SetTrigger(const std::string& clip);
    /// Empty once a clip has ended.
    const std::string& Playing() const { return _playing; }

private:
    struct Shift {
        Ref<SceneObject> Target;
        Vec2 By;
    };

    void Pose(const Clip& clip, float progress);

    std::string _playing;
    float _elapsed = 0;
    std::vector<Shift> _shifts;
};

}  // namespace quelora
