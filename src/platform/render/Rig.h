#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/base/Math.h"

namespace quelora {

class Fields;

/// How far a bone is from its setup pose, in world units with y up.
struct BonePose {
    Vec2 Offset{0};
    /// Degrees, anticlockwise.
    float Rotation = 0;
    Vec2 Scale{1};
    float Alpha = 1;
};

/// What one bone does over a clip. The channels hold values as a rig's file gives them; an empty one is left alone.
struct Track {
    std::vector<float> Rotate, X, Y, ScaleX, ScaleY, Alpha;
    /// Straight lines from the first value to the last, instead of a smooth curve that comes round again.
    bool Ramp = false;
    float Phase = 0;

    void Describe(Fields& fields);
    /// `cycles` counts runs of the clip: 2.5 is halfway through the third.
    BonePose Sample(double cycles) const;
};

/// One looping animation of a rig.
struct Clip {
    float Duration = 1;
    /// By the name of the bone.
    std::map<std::string, Track> Tracks;

    void Describe(Fields& fields);
};

/// The clips that a family of objects shares.
struct Rig {
    /// The bake has already hung each object's bones by these.
    std::map<std::string, std::string> Parents;
    std::map<std::string, Clip> Clips;

    void Describe(Fields& fields);
};

}  // namespace quelora
