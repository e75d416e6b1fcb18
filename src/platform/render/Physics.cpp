/*
 * Asks every active collider in the roster in turn, passing over those already destroyed. The
 * pointers it returns stay owned elsewhere.
 */
#include "platform/render/Physics.h"

#include "platform/render/Roster.h"

namespace quelora {

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius) {
    std::vector<Collider*> hits;
    Roster<Collider>::VisitActive([&](Collider& collider) {
        if (!collider.IsDestroyed() && collider.Touches(centre, radius)) hits.push_back(&collider);
    });
    return hits;
}

}  // namespace quelora
