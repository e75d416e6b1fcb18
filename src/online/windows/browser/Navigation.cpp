/*
 * Decides where the focus goes from each control and what the gamepad buttons do. ReLinkButtons
 * runs at the end of CreateNewButtons, because the links depend on the number of maps and on the
 * two paging flags, which ShowPage sets beforehand. ReadGamepad is called from OnFrame while a
 * controller is in use, and the glyph methods run one function over the same five buttons.
 */
#include "frame/GameManager.h"
#include "online/windows/EditorLevelSelectionUIWindow.h"
#include "platform/input/InputPlayer.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/Dropdown.h"
#include "platform/ui/controls/InputField.h"

namespace quelora {
namespace {

void Link(Selectable& control, Selectable* up, Selectable* down, Selectable* left, Selectable* right) {
    control.Navigation = {NavigationMode::Explicit, up, down, left, right};
}

}  // namespace

void EditorLevelSelectionUIWindow::ReLinkButtons() {
    const auto entry = [this](std::size_t k) { return _listOfButtonObjects[k]->GetComponent<Button>(); };
    const auto filter = [this](VisualMode mode) { return FilterButton(mode).Get(); };
    const std::size_t count = _mapButtons.size();
    // A link to an entry that is switched off leads to whatever is nearest.
    Button* first = entry(0);
    // With 3 maps this is entry 2. With none it is entry 0, since count is unsigned and 0 - 1
    // would wrap around to a huge index.
    Button* last = entry(count > 0 ? count - 1 : 0);
    Button *back = _backButton.Get(), *random = _playRandomButton.Get(), *play = _playButton.Get();
    Button* previous = _canUseLeftPage ? _prevPageBtn.Get() : nullptr;
    Button* next = _canUseRightPage ? _nextPageBtn.Get() : nullptr;
    // Next is preferred when both directions are open. Null means there is a single page, and the
    // links below then skip the paging buttons.
    Button* pager = next ? next : previous;

    // The entries form a chain. With 3 maps, entry 0 leads up to a filter button and down to entry
    // 1, while entry 2 leads down to the pager, or to Play if there is none.
    for (std::size_t k = 0; k < count; ++k) {
        Button* above = k > 0 ? entry(k - 1) : filter(count > 1 ? VisualMode::NotPlayed : VisualMode::All);
        Button* below = k + 1 < count ? entry(k + 1) : pager ? pager : play;
        // Left is the short way to Play, which lies beyond the end of a long list.
        Link(*entry(k), above, below, play, _listOfButtonObjects[k]->Find<Button>("FavoriteMapButton"));
    }
    Link(*_prevPageBtn, last, play, back, next ? next : random);
    Link(*_nextPageBtn, last, play, previous ? previous : back, random);
    Link(*_searchPlayer, nullptr, filter(VisualMode::Played), nullptr, _searchMap.Get());
    Link(*_searchMap, nullptr, first, _searchPlayer.Get(), filter(VisualMode::All));
    Link(*_dropdownOrder, nullptr, first, _searchMap.Get(), nullptr);

    // The bottom row leads up to the paging button if one can be used, and otherwise straight to
    // the last entry.
    Button* aboveTheFoot = pager ? pager : last;
    Link(*back, aboveTheFoot, nullptr, nullptr, previous ? previous : next ? next : random);
    Link(*random, aboveTheFoot, nullptr, pager ? pager : back, play);
    Link(*play, aboveTheFoot, nullptr, random, nullptr);
}

void EditorLevelSelectionUIWindow::ReadGamepad() {
    const InputPlayer& actions = *GameManager::Instance->InputPlayer;
    if (actions.WasPressed("NextPage") && _canUseRightPage) NextPage();
    if (actions.WasPressed("PreviousPage") && _canUseLeftPage) PreviousPage();
    // Starting and leaving return at once, since either may close the window and no further press
    // should be acted on after that.
    if (actions.WasPressed("ClickAndDrag")) return StartGame();
    if (actions.WasPressed("Deselect")) return ReturnToMainMenu();
    if (actions.WasPressed("Flip") && IsSignedIn()) StartRandomLevel();
}

void EditorLevelSelectionUIWindow::ShowGlyphs(void (*show)(const Ref<Button>&)) {
    for (const Ref<Button>& button : {_backButton, _playButton, _playRandomButton, _nextPageBtn, _prevPageBtn}) {
        show(button);
    }
}

void EditorLevelSelectionUIWindow::DisableAll() {
    ShowGlyphs(DisableButtons);
}

void EditorLevelSelectionUIWindow::EnableXboxButtons() {
    ShowGlyphs(EnableXboxButton);
}

void EditorLevelSelectionUIWindow::EnablePSButtons() {
    ShowGlyphs(EnablePSButton);
}

void EditorLevelSelectionUIWindow::EnableSwitchButtons() {
    ShowGlyphs(EnableSwitchButton);
}

}  // namespace quelora
