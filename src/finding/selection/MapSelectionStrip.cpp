/*
 * Fills the strip of map buttons and moves it to the selected map. `LinkDataToButtons` gets enough
 * buttons from `MakeMapButtons`, then `LinkMap` dresses each one, ties it to its neighbour and
 * adds it to `_mapSelectionList`, whose order is that of the story's maps. Selection works on that
 * list: the old name is restyled first, then the new one is highlighted and a scroll is prepared.
 * The mouse and the window's opening place the strip differently from the gamepad, which glides
 * there over several frames.
 */
#include "finding/selection/MapInfoCollection.h"
#include "finding/selection/MapSelectionUIWindow.h"
#include "finding/selection/StoryDisplay.h"
#include "frame/GameManager.h"
#include "frame/common/Term.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/ObjectivesSaveLoad.h"
#include "platform/base/Log.h"
#include "platform/base/Time.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Label.h"
#include "platform/ui/graphics/Localize.h"
#include "platform/ui/layout/Layout.h"

namespace quelora {
namespace {

constexpr auto ROUND_MARK = "Level_Mark/Mark_Round";
constexpr float NAME_SIZE = 23, SELECTED_NAME_SIZE = 30;
// Heights of the flag for no finds and for all of them; half of the finds puts it at 0.
constexpr float FLAG_LOWERED = -100, FLAG_RAISED = 100;
/// This much of the map before the selected one stays in view, to show that the strip goes on.
constexpr float PREVIOUS_MAP_PEEK = 110;
// A scroll takes a fifth of a second: at 0.02 seconds a frame, each frame adds 0.1 to
// `_scrollTime`.
constexpr float GAMEPAD_SCROLLS_PER_SECOND = 5;

/// What is the same whether the map is locked or not.
void ShowMap(const MapInfoCollection& parts, const LevelData& story, size_t index) {
    const auto& maps = story.LevelCollection;
    SceneObject& entry = parts.Object();
    entry.Name = maps[index].FileName;
    parts.Diorama->GetComponentInChildren<Image>()->Sprite = StoryDisplay::Diorama(maps[index]);
    parts.MapName->GetComponent<Localize>()->SetTerm(TermName(maps[index].TranslationKey));
    entry.Find<Label>("Level_Mark/Number")->Text = std::to_string(index + 1);
    // The trail leads to the next map, so the last one has none.
    entry.Find("Trail")->SetActive(index + 1 < maps.size());

    // Comparing just the two ends is enough as long as maps of one age stand together.
    const bool hasSeveralAges = maps.front().AgeName != maps.back().AgeName;
    // An age is titled at its first map: for ages A, A, B the title shows at index 0 and 2.
    const bool opensAnAge = hasSeveralAges && (index == 0 || maps[index - 1].AgeName != maps[index].AgeName);
    entry.Find("Age")->SetActive(opensAnAge);
    if (opensAnAge) entry.Find<Localize>("Age/Text")->SetTerm(StoryDisplay::AgeTerm(maps[index]));
}

// Zero or less means unlocked, since the player may have more finds than the map asks for. The
// number is written either way, but it sits under the lock, which is then hidden.
void ShowLock(const MapInfoCollection& parts, int findsMissing) {
    const bool locked = findsMissing > 0;
    parts.Button->Interactable = !locked;
    parts.Lock->SetActive(locked);
    parts.Lock->Find<Label>("Number")->Text = std::to_string(findsMissing);

    // Black turns the picture into a silhouette, so a locked map does not give itself away.
    const Color color = locked ? Color::Black() : MapSelectionUIWindow::FullColor;
    for (Image* image : parts.Diorama->GetComponentsInChildren<Image>()) image->Color = color;
    parts.Object().Find<Image>(ROUND_MARK)->Color = color;
    for (SceneObject* part : {&parts.CompletedItemsLabel->Object(), parts.Flag.Get(), parts.MapName.Get()}) {
        part->SetActive(!locked);
    }
}

// Must follow `ShowLock`, because the star reads `Interactable`, which is set there.
void ShowFinds(const MapInfoCollection& parts, StoryDisplay::Finds finds) {
    parts.CompletedItemsLabel->Text = finds.Text();
    parts.Flag->Find("Flag_Flag")->GetRect()->AnchoredPosition.y = Lerp(FLAG_LOWERED, FLAG_RAISED, finds.Share());
    parts.Object().Find("Level_Mark/Mark_Star")->SetActive(finds.IsComplete() && parts.Button->Interactable);
}

void StyleName(const Button& button, const FontMaterial& material, float size) {
    Label& name = *button.Object().Find<Label>("MapName");
    name.FontMaterial = material;
    name.FontSize = size;
}

}  // namespace

void MapSelectionUIWindow::LinkDataToButtons() {
    const int foundInStory = GameManager::GetAmountOfCompletedObjectives(LinkedLevelData);
    Child<Localize>("Panel/Title/Text").SetTerm(StoryDisplay::TitleTerm(*LinkedLevelData));
    Child<Label>("Panel/StoryFinds/Text").Text =
        StoryDisplay::Finds{foundInStory, StoryDisplay::ObjectivesIn(*LinkedLevelData)}.Text();

    // The length of this list is the index of the next map, so it has to start empty on each
    // relinking.
    _mapSelectionList.clear();
    for (MapInfoCollection* parts : MakeMapButtons()) {
        const int index = static_cast<int>(_mapSelectionList.size());
        if (index == std::ssize(LinkedLevelData->LevelCollection)) {
            Log::Warning("There are more buttons than there are levels in the Linked levelData");
            break;
        }
        LinkMap(*parts, index, foundInStory);
    }
    // The selection measures button positions right after this, so the new copies must have their
    // places by then.
    Layout::Rebuild(Object());
    LoadingScreenUIWindow::CloseIfOpen();
    Log::Info("MapSelectionUIWindow LinkDataToButtons() Exit {}", Time::Now());
}

std::vector<MapInfoCollection*> MapSelectionUIWindow::MakeMapButtons() {
    SceneObject& strip = ViewportContent->Object();
    auto buttons = strip.GetComponentsInChildren<MapInfoCollection>();
    // Without a first button there is nothing to copy, and the empty list is returned. A template
    // with too many buttons keeps them, and `LinkDataToButtons` stops at the first spare one.
    while (!buttons.empty() && buttons.size() < LinkedLevelData->LevelCollection.size()) {
        buttons.push_back(Scene::Instantiate(buttons.front()->Object(), &strip)->GetComponent<MapInfoCollection>());
    }
    Pointy->SetAsLastSibling();
    return buttons;
}

void MapSelectionUIWindow::LinkMap(MapInfoCollection& parts, int index, int foundInStory) {
    const LevelData::LevelTypeData& map = LinkedLevelData->LevelCollection[index];
    // Locks count finds across the whole story: a map that requires 30 stays locked with 22 found,
    // and shows 8.
    const int findsMissing = map.RequiredFinds - foundInStory;
    // Progress is kept under `DisplayName`, while the map itself is opened by `FileName`.
    const int found = static_cast<int>(ObjectivesSaveLoad::CollectCompletedObjectives(map.DisplayName).size());
    ShowMap(parts, *LinkedLevelData, index);
    ShowLock(parts, findsMissing);
    ShowFinds(parts, {found, map.ObjectivesInMap});

    // The neighbour is the entry added last, so maps must be linked in order and this one added
    // only at the end.
    const Ref<Button> previous = index > 0 ? _mapSelectionList.back().LinkedButton : nullptr;
    parts.Button->Navigation = {.Mode = NavigationMode::Explicit, .Down = PlayButton, .Left = previous};
    if (previous) previous->Navigation.Right = parts.Button;

    // Buttons are linked again after progress is cleared. A leftover handler would call
    // `OnButtonClicked` twice for one press, which would pass for a double press and start the
    // map.
    parts.Button->OnClick.Unsubscribe(this);
    OnClick(parts.Button, [this, index] { OnButtonClicked(index, false); });
    _mapSelectionList.push_back({map.FileName, parts.Button, findsMissing > 0});
}

// Call it before `MapToPlayIndex` changes, as it restyles whatever is selected at that moment.
void MapSelectionUIWindow::HidePreviousButton() {
    if (HasSelection()) StyleName(*Selection().LinkedButton, NormalMaterial, NAME_SIZE);
}

void MapSelectionUIWindow::HighlightSelection() {
    LinkedToObject = Selection().LinkedButton->Object().Find(ROUND_MARK);
    StyleName(*Selection().LinkedButton, HighlightMaterial, SELECTED_NAME_SIZE);
    // Starting from where the strip stands now lets a new choice take over a scroll that is still
    // under way.
    _startScrollX = ViewportContent->AnchoredPosition.x;
    _endScrollX = ScrollPositionOfSelection();
    _scrollTime = 0;
}

float MapSelectionUIWindow::ScrollPositionOfSelection() const {
    const float viewStart = ViewportContent->Object().Parent()->GetRect()->WorldRect().Min.x;
    const float pixelsToGo = Selection().LinkedButton->GetRect()->WorldRect().Min.x - viewStart;
    // World distance is divided by the scale to get the strip's own units. A button 600 to the
    // right at scale 2 is 300 units away; less the peek of 110, the strip moves left by 190.
    const float unitsToGo = pixelsToGo / ViewportContent->Object().WorldScale().x - PREVIOUS_MAP_PEEK;
    // The first and last maps cannot reach that place, so the scroll view limits the result to its
    // range.
    return ScrollView->Clamped(ViewportContent->AnchoredPosition - Vec2(unitsToGo, 0)).x;
}

void MapSelectionUIWindow::SetScrollPositionToSelection() {
    // Leftover momentum would carry the strip away from the position set next.
    ScrollView->StopMovement();
    ViewportContent->AnchoredPosition.x = ScrollPositionOfSelection();
}

void MapSelectionUIWindow::LerpToSelectedPosition() {
    if (_scrollTime >= 1) return;
    _scrollTime += Time::Delta() * GAMEPAD_SCROLLS_PER_SECOND;
    ViewportContent->AnchoredPosition.x = Lerp(_startScrollX, _endScrollX, _scrollTime);
}

}  // namespace quelora
