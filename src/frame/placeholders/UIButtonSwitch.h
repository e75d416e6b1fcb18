#pragma once

#include "platform/scene/Component.h"

namespace quelora {

/// Marks a button that consoles show differently. It does nothing in this build.
class UIButtonSwitch : public Component {};

}  // namespace quelora
