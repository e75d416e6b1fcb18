#pragma once

#include "platform/scene/Component.h"

namespace quelora {

class Button;
class Label;

/// The parts of one map's button in the map selection, which fills and switches them.
class MapInfoCollection : public Component {
public:
    Ref<quelora::Button> Button;
    Ref<SceneObject> Diorama, Lock, Flag, MapName;
    Ref<Label> CompletedItemsLabel;

    void Describe(Fields& fields) override;
};

}  // namespace quelora
