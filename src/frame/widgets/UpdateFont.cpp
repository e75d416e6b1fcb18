/*
 * Picks the label's font once, on the first frame, by comparing the current language's name with
 * the Russian one.
 */
#include "frame/widgets/UpdateFont.h"

#include "platform/scene/Fields.h"
#include "platform/text/Localization.h"

namespace quelora {

REGISTER_COMPONENT(UpdateFont);

void UpdateFont::Describe(Fields& fields) {
    fields("RussianFont", RussianFont)("NormalFont", NormalFont)("ThisText", ThisText);
}

void UpdateFont::OnFirstFrame() {
    if (ThisText) ThisText->Font = Localization::CurrentLanguage().Name == RUSSIAN ? RussianFont : NormalFont;
}

}  // namespace quelora
