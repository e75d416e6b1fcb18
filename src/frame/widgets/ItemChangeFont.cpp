/*
 * Sets the font once, on the first frame, if the label's text contains the Russian language name;
 * other labels keep their font.
 */
#include "frame/widgets/ItemChangeFont.h"

#include "frame/widgets/UpdateFont.h"
#include "platform/scene/Fields.h"

namespace quelora {

REGISTER_COMPONENT(ItemChangeFont);

void ItemChangeFont::Describe(Fields& fields) {
    fields("RussianFont", RussianFont)("ThisText", ThisText);
}

void ItemChangeFont::OnFirstFrame() {
    if (ThisText && ThisText->Text.find(UpdateFont::RUSSIAN) != std::string::npos) ThisText->Font = RussianFont;
}

}  // namespace quelora
