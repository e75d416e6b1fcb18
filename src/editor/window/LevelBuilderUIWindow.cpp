/*
 * Opens, drives and closes the editor's window, and holds the small helpers that its other parts
 * share for icons, tooltips and button wiring. Open ends a running test play, sets up each part
 * and only then enters free mode. From there OnFrame polls the parts, the bar of the selected
 * object among them, and Close takes down the map name, the path handles and the tooltip before
 * the window itself goes.
 */
#include "editor/window/LevelBuilderUIWindow.h"

#include <utility>

#include "editor/LevelEditorPlayer.h"
#include "editor/menus/EditorTutorialWindow.h"
#include "editor/testplay/PlayEditSwapUI.h"
#include "editor/window/LevelEditorIconData.h"
#include "frame/GameManager.h"
#include "frame/common/MapNameDisplay.h"
#include "frame/sound/SoundManager.h"
#include "maps/OptionsSaveLoad.h"
#include "platform/scene/Fields.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Image.h"

namespace quelora {

REGISTER_COMPONENT(LevelBuilderUIWindow);

void LevelBuilderUIWindow::Open() {
    UIWindow::Open();
    GameManager& game = *GameManager::Instance;
    // The save and load windows lead here from the middle of a test play.
    const bool endsAPlay = std::exchange(game.IsPlaying, false);
    GameManager::IsInMenu = game.IsInPlayMode = false;
    // Only after a play, so that opening the editor from elsewhere does not start the music anew.
    if (endsAPlay && SoundManager::Instance) SoundManager::Instance->PlayBackgroundMusic(false);

    PlayEditSwapUI::OpenWindow();
    SetUpCatalogue();
    SetUpTools();
    SetUpPanels();
    SetUpSideMenus();
    SetUpPathLine();
    SetUpObjectBar();
    SetUpPanelNavigation();
    game.EditorPlayer->SetEditMode();
    GoToFreeMode();
    GameManager::CurrentMode = CurrentState::CreateMode;
    ShowMapName();
    ShowTutorialOnce();
}

void LevelBuilderUIWindow::ShowMapName() {
    // Behind the side menus and the dialogs.
    MapNameDisplay::OpenWindow()->Object().SetAsFirstSibling();
}

void LevelBuilderUIWindow::ShowTutorialOnce() {
    // Asks and marks in one step: the first call finds false, shows the tutorial and saves the
    // options, and later calls return here without saving.
    if (std::exchange(OptionsSaveLoad::Options.HasSeenTutorial, true)) return;
    EditorTutorialWindow::OpenWindow();
    OptionsSaveLoad::SaveOptions();
}

void LevelBuilderUIWindow::OnFrame() {
    UpdateSideMenus();
    MoveCategoryMarker();
    if (_toolTipVisible) UpdateToolbox();
    FadeIdleTools();
    ShowTopBarLogic();
}

void LevelBuilderUIWindow::Close() {
    MapNameDisplay::CloseIfOpen();
    ClearSpawnedWaypoints();
    PointerExit();
    LevelEditorPlayer::ToggleCanvas(false);
    // Comes last, because the steps above still work on this window's members.
    SingleWindow::Close();
}

const LevelEditorIconData& LevelBuilderUIWindow::Icons() {
    return *GameManager::Instance->IconData;
}

void LevelBuilderUIWindow::SetIcon(const SceneObject& button, const Sprite& icon) {
    button.Find<Image>("Icon")->Sprite = icon;
}

void LevelBuilderUIWindow::SetTooltip(SceneObject& button, const std::string& key, Tip place) {
    if (place == Tip::Beside) return ChangeTooltipButton(button, key, false, true, "InGame", false);
    // The button must have a child named ToolTipLocation, as the result of Find is dereferenced.
    // The last argument marks a top strip, which puts the box below.
    AddTooltipToButtonOnOtherLocation(button, *button.Find("ToolTipLocation"), key, false, true, "InGame", true);
}

void LevelBuilderUIWindow::DestroyAll(std::vector<Ref<SceneObject>>& objects) {
    // Takes the entries out of the caller's list first, so the list is empty and ready to be
    // filled again. References that have become null are skipped.
    for (const auto& object : std::exchange(objects, {})) {
        if (!object) continue;
        // Or it would be drawn, and laid out, beside its successor for one frame.
        object->SetActive(false);
        object->Destroy();
    }
}

SceneObject& LevelBuilderUIWindow::Wire(SceneObject& button, Action action) {
    button.GetComponent<Button>()->OnClick.Subscribe(this, std::move(action));
    return button;
}

SceneObject& LevelBuilderUIWindow::Wire(std::string_view name, void (LevelBuilderUIWindow::*handler)(),
                                        const char* tooltip, Tip place) {
    // The child must exist under this name. Without a tooltip the button is only wired, and its
    // tip is left alone.
    SceneObject& button = Wire(Child(name), [this, handler] { (this->*handler)(); });
    if (tooltip) SetTooltip(button, tooltip, place);
    return button;
}

}  // namespace quelora
