#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

/// Gives the Russian entry of a list of languages its own font.
class ItemChangeFont : public Component {
public:
    Font RussianFont = Font::Bold;
    Ref<Label> ThisText;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
};

}  // namespace quelora
