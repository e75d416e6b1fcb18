#pragma once

#include "platform/scene/Component.h"

namespace quelora {

class InteractableObject;

/// Turns a short press during play into one click on the best object under the pointer.
class Player : public Component {
public:
    void OnCreate() override;

    void OnClickPressed();
    void OnClickRelease();

    /// How far a tap reaches at the present zoom, in world units.
    static float TapRadius();
    /// Of the objects that the circle touches: a closed building, else the first that breaks, else the first objective
    /// that has not been clicked, else the one in front. Null when there is none.
    static InteractableObject* Pick(Vec2 centre, float radius);

private:
    static constexpr double RELEASE_SKIP_TIME = 0.3;

    /// A release counts as a tap only before this time.
    double _timeUntilReleaseSkip = 0;
};

}  // namespace quelora
