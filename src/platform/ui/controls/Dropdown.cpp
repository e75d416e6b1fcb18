/*
 * Shows the chosen option in a caption and, on a click or submit, opens a popup under the scene's
 * root with a copy of the template list and one button for each option. `Show` builds it in a
 * fixed order: blocker, list, entries, layout, placement. Picking an entry, clicking outside or
 * pressing Escape goes through `Hide`, while disabling goes straight to `Close`. `_popup` marks
 * the drop-down as open, and `SetValueSilently` is where `_value` is held within `_options`.
 */
#include "platform/ui/controls/Dropdown.h"

#include <algorithm>
#include <utility>

#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/scene/Fields.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Canvas.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Label.h"
#include "platform/ui/layout/Layout.h"

namespace quelora {

REGISTER_COMPONENT(Dropdown);

namespace {

constexpr int POPUP_SORTING_ORDER = 1000;
/// Between the list and the control, and between the list and the screen's edge.
constexpr float GAP = 4;

SceneObject* CreateCovering(std::string name, SceneObject* parent) {
    SceneObject* object = Scene::Create(std::move(name), parent);
    auto* rect = object->AddComponent<RectTransform>();
    rect->AnchorMin = Vec2(0);
    rect->AnchorMax = Vec2(1);
    return object;
}

SceneObject& RootOf(SceneObject& object) {
    return object.Parent() ? RootOf(*object.Parent()) : object;
}

}  // namespace

void Dropdown::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("Caption", Caption)("List", List)("Options", _options)("Value", _value);
}

void Dropdown::OnCreate() {
    Selectable::OnCreate();
    SetValueSilently(_value);
}

void Dropdown::SetOptions(std::vector<std::string> options) {
    // An open list has to go first, since its entries carry indices into the old options.
    Hide();
    _options = std::move(options);
    SetValueSilently(0);
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueSilently(index);
    if (_value != before) OnValueChanged.Raise(_value);
}

void Dropdown::SetValueSilently(int index) {
    // With three options an index of 7 becomes 2. With none the inner minimum is at most -1 and
    // the outer maximum lifts it to 0, which is then no valid index, so the caption checks for an
    // empty list.
    _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
    if (Caption) Caption->Text = _options.empty() ? "" : _options[static_cast<size_t>(_value)];
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    Show();
}

void Dropdown::OnSubmit() {
    Show();
}

void Dropdown::Show() {
    if (IsOpen() || !IsUsable() || _options.empty()) return;
    // Checked before anything is built, because the steps below dereference the view, its content
    // and the pattern button without asking.
    const auto* view = List ? List->GetComponentInChildren<ScrollView>(Include::Inactive) : nullptr;
    if (!view || !view->Content || !view->Content->Object().GetComponentInChildren<Button>(Include::Inactive)) {
        return Log::Error("The drop-down {} has no list with an entry in it", Object().Path());
    }

    CreateBlocker();
    SceneObject* list = Scene::Instantiate(*List, _popup.Get());
    list->Name = "List";
    list->SetActive(true);
    _openList = list->GetRect();
    auto* openView = list->GetComponentInChildren<ScrollView>();
    Button* chosen = CreateEntries(*openView->Content)[static_cast<size_t>(_value)];
    // `PlaceList` reads the content's height, which is right only once the new entries are laid
    // out.
    Layout::Rebuild(*list);
    PlaceList();
    openView->SetProgress(Vec2(0));
    openView->Reveal(*chosen->GetRect());
    chosen->Select();
    EventSystem::KeysArrived().Subscribe(this, &Dropdown::TakeEscape);
}

void Dropdown::CreateBlocker() {
    _popup = CreateCovering("DropdownPopup", &RootOf(Object()));
    auto* layer = _popup->AddComponent<Canvas>();
    layer->OverrideSorting = true;
    layer->SortingOrder = POPUP_SORTING_ORDER;

    SceneObject* blocker = CreateCovering("Blocker", _popup.Get());
    blocker->AddComponent<Image>()->Color.a = 0;
    auto* outside = blocker->AddComponent<Button>();
    outside->Navigation.Mode = NavigationMode::None;
    outside->OnClick.Subscribe(this, &Dropdown::Hide);
}

std::vector<Button*> Dropdown::CreateEntries(RectTransform& content) {
    SceneObject& pattern = content.Object().GetComponentInChildren<Button>(Include::Inactive)->Object();
    pattern.SetActive(false);
    std::vector<Button*> entries;
    for (const std::string& option : _options) {
        const int index = static_cast<int>(entries.size());
        SceneObject* entry = Scene::Instantiate(pattern, &content.Object());
        entry->Name = "Option" + std::to_string(index);
        entry->SetActive(true);
        if (auto* label = entry->GetComponentInChildren<Label>()) label->Text = option;
        if (SceneObject* mark = entry->Find("Checkmark")) mark->SetActive(index == _value);

        entries.push_back(entry->GetComponent<Button>());
        entries.back()->OnClick.Subscribe(this, [this, index] {
            // Closing comes first, so that a handler of `OnValueChanged` finds the drop-down
            // closed and may replace its options or open it again.
            Hide();
            SetValue(index);
        });
    }
    return entries;
}

void Dropdown::PlaceList() {
    const Rect screen = _popup->GetRect()->LocalRect();
    const Rect control = _popup->LocalToWorld().Inverse() * GetRect()->WorldRect();
    const RectTransform& content = *_openList->Object().GetComponentInChildren<ScrollView>()->Content;
    // What the list needs around its viewport: a list 100 high with a viewport of 90 gives 10, so
    // content of 60 wants 70, unless the template is lower.
    const float frame = _openList->Size().y - content.Object().Parent()->GetRect()->Size().y;
    const float wanted = std::min(content.Size().y + frame, List->GetRect()->Size().y);
    const float roomBelow = control.Min.y - screen.Min.y - 2 * GAP;
    const float roomAbove = screen.Max.y - control.Max.y - 2 * GAP;
    // Down wins if the list fits there or has at least as much room as above. A wanted 200 with
    // 150 below and 120 above opens down, 150 high; with 100 below and 300 above it opens up, 200
    // high.
    const bool opensDown = roomBelow >= std::min(wanted, roomAbove);

    _openList->AnchorMin = _openList->AnchorMax = Vec2(0.5f);
    _openList->Pivot = Vec2(0, opensDown ? 1 : 0);
    _openList->SetSize({control.Width(), std::min(wanted, opensDown ? roomBelow : roomAbove)});
    _openList->Object().SetLocalPosition({control.Min.x, opensDown ? control.Min.y - GAP : control.Max.y + GAP});
}

void Dropdown::TakeEscape() {
    for (const Key key : {Key::Escape, Key::PadB}) {
        if (!Input::WasPressed(key)) continue;
        Input::Consume(key);
        Hide();
    }
}

// Gives the selection back to the control, because an entry that is about to vanish may hold it.
void Dropdown::Hide() {
    if (!IsOpen()) return;
    Close();
    Select();
}

void Dropdown::Close() {
    EventSystem::KeysArrived().Unsubscribe(this);
    _openList = nullptr;
    // Emptied before the popup is switched off, so that `IsOpen` is already false for whatever
    // reacts to that, and a nested `Close` finds nothing to destroy.
    if (const Ref<SceneObject> popup = std::exchange(_popup, nullptr)) {
        popup->SetActive(false);
        popup->Destroy();
    }
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Close();
}

void Dropdown::OnFrame() {
    Selectable::OnFrame();
    // The window may be resized under an open list.
    if (_openList) PlaceList();
}

}  // namespace quelora
