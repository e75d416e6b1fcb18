#include "platform/scene/Component.h"
#include "platform/scene/Fields.h"
#include "platform/scene/SceneObject.h"

namespace quelora {

/// Takes its object out of a window's template: whatever carries it is never shown.
class RemoteDeleteButton : public Component {
public:
    void OnCreate() override { Object().Destroy(); }
};

REGISTER_COMPONENT(RemoteDeleteButton);

}  // namespace quelora
