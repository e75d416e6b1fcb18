#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

/// Gives a label the font of the current language.
class UpdateFont : public Component {
public:
    static constexpr auto RUSSIAN = "русский";

    Font RussianFont = Font::Bold, NormalFont = Font::Bold;
    Ref<Label> ThisText;

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
};

}  // namespace quelora
