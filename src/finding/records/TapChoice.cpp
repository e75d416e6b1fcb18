/*
 * Compares two touched things rank by rank, and falls back to depth and height when no rank
 * decides.
 */
#include "finding/records/TapChoice.h"

namespace quelora {

bool TakesTapFrom(const TapCandidate& candidate, const TapCandidate& choice) {
    for (const bool TapCandidate::*comesFirst :
         {&TapCandidate::IsClosedBuilding, &TapCandidate::Breaks, &TapCandidate::IsUnclickedObjective}) {
        if (choice.*comesFirst) return false;
        if (candidate.*comesFirst) return true;
    }
    // On equal layers, a candidate at Y 1 beats a choice at Y 3.
    if (candidate.DepthLayer != choice.DepthLayer) return candidate.DepthLayer > choice.DepthLayer;
    return candidate.Y < choice.Y;
}

}  // namespace quelora
