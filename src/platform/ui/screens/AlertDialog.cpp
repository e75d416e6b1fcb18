/*
 * Shows one alert at a time, built from a template with a button copied for each caption. While it
 * is up it handles the arriving keys itself: they dismiss it, press the selected button or move
 * the selection. Buttons and dismissal both end in Answer, which removes the dialog, gives the
 * selection back and then calls the reply.
 */
#include "platform/ui/screens/AlertDialog.h"

#include <algorithm>

#include "platform/base/RunState.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

REGISTER_COMPONENT(AlertDialog);

namespace {

constexpr auto TEMPLATE = "UI/UIUtilities/AlertDialog";

auto& shown = RunState<Ref<AlertDialog>>();

}  // namespace

void AlertDialog::Describe(Fields& fields) {
    fields("Title", _title)("Message", _message)("DefaultButton", _defaultButton)("OtherButton", _otherButton);
}

bool AlertDialog::IsShown() {
    // Answer destroys the dialog but leaves this reference set, so both have to be checked.
    return shown && !shown->IsDestroyed();
}

void AlertDialog::Show(const std::string& title, const std::string& message, const std::vector<std::string>& captions,
                       Reply reply) {
    // Dismissed before the new alert is made, so the old one has given the selection back by the
    // time the new one remembers it.
    if (IsShown()) shown->Answer("");
    shown = Ref<SceneObject>(Template(TEMPLATE).Instantiate())->GetComponent<AlertDialog>();
    shown->_title->Text = title;
    shown->_message->Text = message;
    shown->_reply = std::move(reply);
    // Has to come before the buttons are added, because AddButton selects the default.
    shown->_selectionBefore = EventSystem::Selected();
    for (const std::string& caption : captions) shown->AddButton(caption);
    EventSystem::KeysArrived().Subscribe(shown.Get(), &AlertDialog::TakeKeys);
}

void AlertDialog::AddButton(const std::string& caption) {
    const SceneObject& pattern = _buttons.empty() ? *_defaultButton : *_otherButton;
    SceneObject& copy = *Scene::Instantiate(pattern, pattern.Parent());
    copy.SetActive(true);
    // As in the game's own dialogs, the default stands on the right.
    copy.SetAsFirstSibling();
    copy.GetComponentInChildren<Label>()->Text = caption;
    _buttons.emplace_back(copy.GetComponent<Button>());
    // The caption is captured by value, as the handler outlives this call.
    _buttons.back()->OnClick.Subscribe(this, [this, caption] { Answer(caption); });
    // The first button added stays the default, however many follow.
    _buttons.front()->Select();
}

void AlertDialog::TakeKeys() {
    if (IsDestroyed()) return;
    const bool hasSelection = std::ranges::any_of(_buttons, [](const auto& button) { return button->IsSelected(); });
    // The arrow keys below start from the selected object, so something must be selected first.
    if (!hasSelection && !_buttons.empty()) _buttons.front()->Select();

    // Consumes the key only if it was pressed; the comma then makes the result true.
    const auto take = [](Key key) { return Input::WasPressed(key) && (Input::Consume(key), true); };
    if (take(Key::Escape) || take(Key::PadB) || take(Key::PadStart)) return Answer("");
    if (take(Key::Enter) || take(Key::PadA)) return EventSystem::Submit();
    for (const auto& [key, heading] : {std::pair(Key::Left, Heading::Left), {Key::Right, Heading::Right}}) {
        if (!take(key) || _buttons.empty()) continue;
        if (Selectable* next = EventSystem::Selected()->GetComponent<Selectable>()->FindNeighbour(heading))
            next->Select();
    }
}

void AlertDialog::Answer(const std::string& caption) {
    if (IsDestroyed()) return;
    // Destroying comes first, so a second answer is turned away and a reply that opens another
    // alert finds this one gone. The selection is restored before the reply runs, so that one made
    // by the reply stands.
    Object().Destroy();
    EventSystem::SetSelected(_selectionBefore.Get());
    if (_reply) _reply(caption);
}

}  // namespace quelora
