#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// What is below its object shows, and can be hit, only inside the object's rectangle.
class RectMask : public Component {};

}  // namespace quelora
