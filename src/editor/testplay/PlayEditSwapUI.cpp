#include "editor/testplay/PlayEditSwapUI.h"

#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(PlayEditSwapUI);

}  // namespace quelora
