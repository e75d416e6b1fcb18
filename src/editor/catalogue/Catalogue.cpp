// The strip of objects in the editor's window, and the tabs and the menu of periods that choose what it holds.

#include <algorithm>
#include <cmath>

#include "editor/catalogue/CategoryItem.h"
#include "editor/catalogue/LevelBuilderTimelineSelectionButton.h"
#include "editor/catalogue/ListItem.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "editor/window/LevelEditorIconData.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "maps/UniqueIdentificationComponent.h"
#include "platform/base/ParseNumber.h"
#include "platform/base/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/text/Localization.h"
#include "platform/text/Unicode.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/InputField.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/layout/LinearLayoutGroup.h"

namespace quelora {
namespace {

using Window = LevelBuilderUIWindow;
using PeriodButton = LevelBuilderTimelineSelectionButton;

constexpr float ENTRY_GAP = 20, ENTRY_SCALE = 1.5f;
constexpr float TAB_GAP = 30, TAB_HEIGHT = 80;
constexpr float MARKER_SPEED = 10;
constexpr int FRAMES_WITHOUT_LAYOUT = 2;

const std::string& NameOf(const Template& object) {
    return object.Root()->Name;
}

// "Tree12b3" gives "12". When the digits reach the end of the name, the search for their end
// yields npos, and the oversized length makes substr take all that is left. A name without digits
// gives an empty string.
std::string FirstNumberIn(const std::string& name) {
    constexpr auto DIGITS = "0123456789";
    const std::size_t start = name.find_first_of(DIGITS);
    return start == name.npos ? "" : name.substr(start, name.find_first_not_of(DIGITS, start) - start);
}

// Takes out every occurrence, so "7 of 7" without "7" is " of ". `part` must not be empty: it
// would be found again at the same place for ever.
std::string Without(std::string text, const std::string& part) {
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at)) text.erase(at, part.size());
    return text;
}

}  // namespace

void Window::SetUpCatalogue() {
    // The saved period and category come first, since OnResetType below fills the strip by them.
    _selectedTimePeriode = GameManager::LevelBuilderSettings.LastTimePeriode;
    _selectedCategroy = GameManager::LevelBuilderSettings.LastCategory;
    _topContent = Child("TopContent").GetRect();
    _sideContentCategory = Child("SideContent").GetRect();
    _sideScroll = Child("SideScroll").GetRect();
    // Builds the tabs as well as the entries, and in doing so sets _newMovePos to the chosen tab.
    // The next line needs it, to put the marker there at once instead of letting it glide.
    OnResetType(true);
    _sideScroll->Object().SetPosition({_sideScroll->Object().Position().x, _newMovePos->Object().Position().y});

    for (const PeriodButton* period :
         Child("TimeLineObject").GetComponentsInChildren<PeriodButton>(Include::Inactive)) {
        Wire(period->Object(), [this, button = Ref<SceneObject>(period->Object())] { ChangeTimeLine(*button); });
        if (period->LinkedTimeperiod == _selectedTimePeriode) ShowPeriod(period->Object());
    }

    auto& search = Child<InputField>("InputFieldItems");
    search.OnValueChanged.Subscribe(this, [this](const std::string& text) { SpawnItemsWith(text); });
    search.Object().Parent()->SetActive(false);
}

bool Window::IsPointerOverCatalogue() {
    // IsOpen is asked before the active window is used. With a gamepad the answer is no, wherever
    // the pointer was left.
    return IsOpen() && ActiveUIWindow->BottomPanel && !PlayerInput::UsingController &&
           ActiveUIWindow->BottomPanel->GetRect()->WorldRect().Contains(PlayerInput::GetInputPosition());
}

// Negative when `a` goes first, positive when `b` does, 0 when they tie. "Tree 2" and "Tree 10"
// are alike without their numbers, so 2 and 10 decide and the result is -1, where plain text order
// would put "Tree 10" first. With different words, as in "Tree 2" and "Bush 10", the numbers play
// no part and the current language's order decides.
int Window::SortByName(const std::string& a, const std::string& b) {
    const std::string digitsA = FirstNumberIn(a), digitsB = FirstNumberIn(b);
    const auto numberA = ParseNumber(digitsA), numberB = ParseNumber(digitsB);
    if (numberA && numberB && Without(a, digitsA) == Without(b, digitsB))
        return (numberA > numberB) - (numberA < numberB);
    return Unicode::Compare(a, b, Localization::CurrentCode());
}

std::vector<Template> Window::ListedObjects() const {
    // Each period has a folder, so the templates of the others need not be read.
    const auto period = EnumNames(_selectedTimePeriode).at(static_cast<std::size_t>(_selectedTimePeriode));
    auto objects = Template::AllIn("LevelEditorObjects/" + std::string(period));
    std::erase_if(objects, [this](const Template& object) {
        // The category is read from the template's root, so every template in these folders must
        // carry its identification there.
        if (object.Root()->GetComponent<UniqueIdentificationComponent>()->CurrentCategory != _selectedCategroy)
            return true;
        if (_searchText.empty()) return false;
        // The search looks at the translated name that the player sees, not at the template's own.
        // An object without a translation is left out while a search is on.
        const auto name = Localization::Find(ListItem::TermCategory(_selectedTimePeriode) + "/" + NameOf(object));
        return !name || !Unicode::ContainsIgnoringCase(*name, _searchText);
    });
    return objects;
}

// Refills the strip for the current period and category. The search text is not cleared, so it
// goes on filtering after a change of tab or period. `FirstTime` makes the tabs too.
void Window::OnResetType(bool FirstTime) {
    ResetContent(FirstTime);
    if (FirstTime) SpawnCategoryInList();
    auto objects = ListedObjects();
    // Numbers and words mixed are no strict order, which only a merging sort is safe with.
    std::ranges::stable_sort(
        objects, [](const auto& a, const auto& b) { return SortByName(a, b) < 0; }, NameOf);
    for (const Template& object : objects) SpawnObjectInList(object);
    StartRoutine(RefreshTopContent());
}

void Window::SpawnItemsWith(const std::string& name) {
    ResetContent(false);
    _searchText = name;
    // Unlike in OnResetType, the matches are not sorted; they keep the order in which the
    // templates were listed.
    for (const Template& object : ListedObjects()) SpawnObjectInList(object);
    StartRoutine(RefreshTopContent());
}

void Window::ResetContent(bool FirstTime) {
    DestroyAll(ItemsInList);
    // The width must return to 0 because SpawnObjectInList places each entry by the width reached
    // so far. The position goes back as well, so that a new list is seen from its start.
    _topContent->SizeDelta = _topContent->AnchoredPosition = Vec2(0);
    // Otherwise a scroll still under way could carry the new entries along.
    _topContent->Object().GetComponentInParent<ScrollView>()->StopMovement();
    if (!FirstTime) return;
    DestroyAll(CategoryInList);
    _sideContentCategory->SizeDelta = Vec2(0);
}

void Window::SpawnCategoryInList() {
    const auto names = EnumNames(Category{});
    for (std::size_t i = 0; i < names.size(); ++i) {
        SceneObject& tab = *_catItem.Instantiate(&_sideContentCategory->Object());
        tab.Name = names[i];
        // The height reached so far is the offset of the next tab: the first stands at -30 and
        // makes the height 110, the second stands at -140.
        tab.SetLocalPosition({0, -_sideContentCategory->Size().y - TAB_GAP});
        _sideContentCategory->SizeDelta.y += TAB_GAP + TAB_HEIGHT;
        CategoryInList.emplace_back(tab);

        // The index serves as the enum's value, so the names must be in the order of the
        // enumerators, without gaps.
        const auto category = static_cast<Category>(i);
        const bool isChosen = category == _selectedCategroy;
        Wire(tab,
             [this, category, rect = Ref<RectTransform>(tab.GetRect())] { SelectCategory(category, *rect, false); });
        // Here the list must not be refilled: OnResetType is already under way and adds the
        // entries after the tabs, so they would appear twice. A click passes false and does refill
        // it.
        if (isChosen) SelectCategory(category, *tab.GetRect(), true);

        const CategoryItem& parts = *tab.GetComponent<CategoryItem>();
        parts.SideImage->SetEnabled(isChosen);
        const auto* description = Icons().GetCategoryDescription(category);
        // A category without a description keeps the picture from its template and gets no
        // tooltip.
        if (!description) continue;
        parts.Icon->Sprite = isChosen ? description->Selected : description->Default;
        parts.CategoryButton->Sprites = {description->Selected, description->Selected, description->Selected};
        SetTooltip(tab, description->TranlationKey);
    }
}

void Window::SpawnObjectInList(const Template& object) {
    SceneObject& entry = *_listItem.Instantiate(&_topContent->Object());
    entry.Name = NameOf(object);
    entry.LocalScale = Vec2(ENTRY_SCALE);
    const float width = ENTRY_SCALE * entry.GetRect()->Size().x;
    // Places the entry by its centre, hence half the width. An entry 100 wide is 150 after
    // scaling: the first has its centre at 95 and makes the content 170 wide, the second has its
    // centre at 265.
    entry.SetLocalPosition({_topContent->Size().x + ENTRY_GAP + width / 2, 0});
    _topContent->SizeDelta.x += ENTRY_GAP + width;

    entry.GetComponent<ListItem>()->ChangeImgage(object);
    // The entry's name, which is the template's, serves as the term for the tooltip, in the same
    // category that the search uses.
    AddTooltipToButton(entry, entry.Name, true, true, ListItem::TermCategory(_selectedTimePeriode), false);
    ItemsInList.emplace_back(entry);
}

Routine Window::RefreshTopContent() {
    const Ref<HorizontalLayoutGroup> layout = _topContent->GetComponent<HorizontalLayoutGroup>();
    // While the layout group is off, the entries stand where SpawnObjectInList put them; two
    // frames later it takes over their arrangement.
    layout->SetEnabled(false);
    co_await Frames(FRAMES_WITHOUT_LAYOUT);
    layout->SetEnabled(true);
}

void Window::SelectCategory(Category cat, RectTransform& pos, bool ignoreReset) {
    // Written to the settings too, from which SetUpCatalogue takes the tab to open on.
    GameManager::LevelBuilderSettings.LastCategory = _selectedCategroy = cat;
    _newMovePos = pos;
    if (!ignoreReset) OnResetType(false);
}

void Window::MoveCategoryMarker() {
    SceneObject& marker = _sideScroll->Object();
    const Vec2 position = marker.Position();
    // Covers a share of the remaining way in each frame, so the marker slows down as it arrives.
    // With a frame of 0.02 s the share is 0.2: from 100 units away it moves 20, then 16. Only the
    // height changes.
    marker.SetPosition(
        {position.x, Lerp(position.y, _newMovePos->Object().Position().y, MARKER_SPEED * Time::Delta())});
}

void Window::ChangeTimeLine(SceneObject& periodButton) {
    ShowPeriod(periodButton);
    _timeLineMenu.Shut();
    const TimePeriode period = periodButton.GetComponent<PeriodButton>()->LinkedTimeperiod;
    // Choosing the current period still shuts the menu, but spares the strip a rebuild that would
    // lose its scroll position.
    if (period == _selectedTimePeriode) return;
    GameManager::LevelBuilderSettings.LastTimePeriode = _selectedTimePeriode = period;
    OnResetType(false);
}

// Moves the period's button to the head of its siblings and puts its picture on the button that
// stands for the choice. The period's button needs a child named "Icon" for this.
void Window::ShowPeriod(SceneObject& periodButton) {
    periodButton.SetAsFirstSibling();
    SetIcon(Child("TimeSelectionButton"), periodButton.Find<Image>("Icon")->Sprite);
}

}  // namespace quelora
