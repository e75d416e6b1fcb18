/*
 * Changes a placed object's scale by one step, through Grow and then SetScaling, which refuses
 * during play and carries along the paths of those inside.
 */
#include "editor/objects/ScaleObject.h"

#include <cmath>

#include "editor/objects/CarriedPaths.h"
#include "frame/GameManager.h"
#include "platform/scene/Fields.h"

namespace quelora {
namespace {

/// An object this narrow shrinks no further.
constexpr float LEAST_WIDTH = 0.3f;
/// Tenths do not add up exactly.
constexpr float ROUNDING = 0.001f;

bool IsLocked() {
    return GameManager::Instance && GameManager::Instance->IsInPlayMode;
}

}  // namespace

REGISTER_COMPONENT(ScaleObject);

void ScaleObject::Describe(Fields& fields) {
    fields("Scale", Scale);
}

void ScaleObject::ScaleUp() {
    Grow(Scale);
}

void ScaleObject::ScaleDown() {
    // A width meant as 0.3 may come out slightly above it, and a bare comparison would let it
    // shrink once more, to 0.2.
    if (std::abs(Object().LocalScale.x) > LEAST_WIDTH + ROUNDING) Grow(-Scale);
}

void ScaleObject::Grow(float step) {
    const Vec2 scale = Object().LocalScale;
    // The step applies to the size without its sign, so a mirrored width of -0.5 grows by 0.1 to
    // -0.6.
    SetScaling(std::copysign(std::abs(scale.x) + step, scale.x), std::abs(scale.y) + step);
}

void ScaleObject::SetScaling(float x, float y) {
    if (IsLocked()) return;
    const CarriedPaths paths(Object());
    Object().LocalScale = {x, y};
}

}  // namespace quelora
