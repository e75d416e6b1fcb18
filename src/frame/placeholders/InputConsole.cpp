/*
 * Readies a text field for direct typing on the first frame, by hiding the connected button and
 * making the field interactable. A reference that is not set is skipped.
 */
#include "frame/placeholders/InputConsole.h"

#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"

namespace quelora {

REGISTER_COMPONENT(InputConsole);

void InputConsole::Describe(Fields& fields) {
    fields("ConnectedIputField", ConnectedIputField)("ConnectedButton", ConnectedButton);
}

void InputConsole::OnFirstFrame() {
    if (ConnectedButton) ConnectedButton->Object().SetActive(false);
    if (ConnectedIputField) ConnectedIputField->Interactable = true;
}

}  // namespace quelora
