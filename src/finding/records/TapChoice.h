#pragma once

#include "platform/base/Math.h"

namespace quelora {

/// What the choice of a tap asks of each thing that its circle touches. The game and the bake's check of the maps both
/// choose by it, so that the check refuses what a player's tap would do.
struct TapCandidate {
    bool IsClosedBuilding = false;
    bool Breaks = false;
    bool IsUnclickedObjective = false;
    int DepthLayer = 0;
    /// Of its place in the world: what stands lower is in front.
    float Y = 0;
};

/// Whether the candidate takes the tap from the choice so far: a closed building does, else what breaks, else an
/// objective that has not been clicked, else what is in front. Among equals the first one met keeps it.
bool TakesTapFrom(const TapCandidate& candidate, const TapCandidate& choice);

/// How far a tap reaches, in world units, at the camera's orthographic size as a share of the widest: a finger covers
/// more of the map the further out the camera is.
inline float TapReach(float shareOfWidest) {
    constexpr float SMALLEST = 0.2f, LARGEST = 0.8f;
    return Lerp(SMALLEST, LARGEST, shareOfWidest);
}

}  // namespace quelora
