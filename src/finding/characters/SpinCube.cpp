/*
 * Multiplies the width kept from the first frame by the cosine of a running angle, so the object
 * narrows, mirrors and widens again.
 */
#include "finding/characters/SpinCube.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "platform/base/Time.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(SpinCube);

void SpinCube::Describe(Fields& fields) {
    fields("Speed", Speed);
}

void SpinCube::OnFirstFrame() {
    _fullWidth = Object().LocalScale.x;
}

void SpinCube::OnFrame() {
    // The remainder keeps the angle between -180 and 180, so precision does not fade: 179 + 2
    // becomes -179.
    _angle = std::remainder(_angle + Speed * Time::Delta(), 360.0f);
    Object().LocalScale.x = _fullWidth * std::cos(glm::radians(_angle));
}

}  // namespace quelora
