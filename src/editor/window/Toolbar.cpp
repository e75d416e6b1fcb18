// The tools, the sliding panels and the side menus of the editor's window.

#include <algorithm>
#include <optional>

#include "editor/LevelEditorPlayer.h"
#include "editor/window/LevelBuilderUIWindow.h"
#include "editor/window/LevelEditorIconData.h"
#include "editor/window/ObjectivesDisplayUI.h"
#include "finding/camera/DrawingCanvas.h"
#include "frame/GameManager.h"
#include "frame/input/PlayerInput.h"
#include "frame/widgets/UIRaycast.h"
#include "platform/input/Input.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/EventSystem.h"
#include "platform/ui/graphics/CanvasGroup.h"
#include "platform/ui/graphics/Image.h"

namespace quelora {
namespace {

using Window = LevelBuilderUIWindow;

constexpr SideMenu::Widths TIME_LINE_WIDTHS{770, 770, 110, 100};
// With these numbers an opening menu heads for 310 and stops once past 280; a shutting one heads
// for 30 and is hidden once below 60.
constexpr SideMenu::Widths COLOR_WIDTHS{280, 310, 60, 30};
constexpr SideMenu::Widths SAVE_LOAD_WIDTHS{250, 280, 60, 30};
constexpr float IDLE_TOOL_ALPHA = 0.45f;

/// A press on any other shuts the menu. Its own button is among them, or the click would open it again.
const std::vector<std::string> NamesToCheckColor{"FillColor", "ColorSelectionButton"};
const std::vector<std::string> NamesToCheckSave{"PublishButton", "LoadButton", "SaveButton", "SaveLoadButton"};

LevelEditorPlayer& Editor() {
    return *GameManager::Instance->EditorPlayer;
}

// Reads the colour from the swatch's tag, which counts from one: "Color1" gives index 0, "Color2"
// index 1. The tags must therefore keep the order of BACKGROUND_COLORS and of the enum. Any other
// tag gives nothing.
std::optional<TimePeriodeColor> ColorOf(const SceneObject& swatch) {
    for (std::size_t i = 0; i < BACKGROUND_COLORS.size(); ++i) {
        if (swatch.Tag == "Color" + std::to_string(i + 1)) return static_cast<TimePeriodeColor>(i);
    }
    return std::nullopt;
}

// With a mouse, this is a left press in this frame that hits none of the named buttons. With a
// controller there is no such press, so the selection decides: it has turned away when nothing is
// selected or the selected object has another name.
bool HasTurnedAwayFrom(const std::vector<std::string>& names) {
    if (!PlayerInput::UsingController)
        return Input::WasPressed(Key::MouseLeft) && !UIRaycast::CheckIfHit<Button>(names);
    const SceneObject* selected = EventSystem::Selected();
    return !selected || std::ranges::count(names, selected->Name) == 0;
}

/// Moves a panel off the screen in `direction`, or back, and turns its button's arrow. Says whether it shows now.
bool MovePanel(const CanvasGroup& panel, Vec2 direction, const SceneObject& button) {
    // The position itself is the state: zero on the moving axis means in place, anything else
    // means moved away. A panel 300 wide with direction {-1, 0} goes from 0 to -300 and its arrow
    // flips to -1; the next press brings both back to 0 and 1. The panel must thus rest at zero on
    // that axis, and `direction` must have just one part that is not zero.
    RectTransform& rect = *panel.GetRect();
    const int axis = direction.x != 0 ? 0 : 1;
    const bool comesBack = rect.AnchoredPosition[axis] != 0;
    rect.AnchoredPosition[axis] = comesBack ? 0 : direction[axis] * rect.Size()[axis];
    button.Find("Icon")->LocalScale[axis] = comesBack ? 1 : -1;
    return comesBack;
}

// Changes only the look; an idle tool can still be pressed.
void Fade(const Ref<SceneObject>& tool, bool isIdle) {
    tool->GetComponent<CanvasGroup>()->Alpha = isIdle ? IDLE_TOOL_ALPHA : 1;
}

}  // namespace

void Window::SetUpTools() {
    _undoButton = Wire("UndoButton", &Window::UndoButton, "UNDO");
    _redoButton = Wire("RedoButton", &Window::RedoButton, "REDO");
    _selectionTools = {Wire("DeleteButton", &Window::DeleteButton, "DELETE"),
                       Wire("FlipButton", &Window::FlipButton, "FLIP"),
                       Wire("DuplicateButton", &Window::Duplicate, "DUPLICATE"),
                       Wire("ScaleUpButton", &Window::ScaleUpButton, "SCALE_UP"),
                       Wire("ScaleDownButton", &Window::ScaleDownButton, "SCALE_DOWN")};
    Wire("PlayButton", &Window::StartPlayMode, "PLAY");
    Wire("MenuButton", &Window::OpenMenu, "OPEN_MENU");

    _showGridButton = Wire(Child("GridButton"), [this] { ToggleGrid(true); });
    // Loaded before ToggleGrid, which writes `_showGrid` back into the settings and would
    // otherwise overwrite the stored choice.
    _showGrid = GameManager::LevelBuilderSettings.GridEnabled;
    ToggleGrid(false);

    _objectivesUI = Child<ObjectivesDisplayUI>("ObjectiveDisplayUI");
    // The lambda reads the flag at the time of the press, so each press asks for the opposite of
    // what holds then.
    _hideObjectives = Wire(Child("HideObjectives"), [this] { HideObjectives(!_showObjectives); });
    // Comes after the button is wired, or the method would return before setting its tooltip and
    // icon.
    ToggleObjectiveButton(GameManager::LevelBuilderSettings.ObjectivesVisible);
}

void Window::FadeIdleTools() {
    Fade(_undoButton, LevelEditorPlayer::UndoStack.empty());
    Fade(_redoButton, LevelEditorPlayer::RedoStack.empty());
    for (const auto& tool : _selectionTools) Fade(tool, LevelEditorPlayer::CurrentSelectedObjects.empty());
}

void Window::OpenMenu() {
    GameManager::Instance->OpenMenu();
}

void Window::UndoButton() {
    LevelEditorPlayer::LastClickedObject = nullptr;
    Editor().UndoAction();
}

void Window::RedoButton() {
    Editor().RedoAction();
}

void Window::DeleteButton() {
    Editor().Delete();
}

void Window::FlipButton() {
    Editor().FlipAsset();
}

void Window::Duplicate() {
    Editor().DuplicateButton();
}

// Sends the press and its release together, as a click on this button is a single event.
void Window::ScaleUpButton() {
    Editor().ScaleUp();
    Editor().ScaleUpReleased();
}

void Window::ScaleDownButton() {
    Editor().ScaleDown();
    Editor().ScaleDownReleased();
}

// With `changeGrid` false it applies the present state without flipping it, as the set-up needs.
// Settings, canvas, tooltip and icon are all brought into line here, so that they can't disagree.
void Window::ToggleGrid(bool changeGrid) {
    if (changeGrid) _showGrid = !_showGrid;
    GameManager::LevelBuilderSettings.GridEnabled = _showGrid;
    LevelEditorPlayer::ToggleCanvas(_showGrid);
    SetTooltip(*_showGridButton, _showGrid ? "HIDE_GRID" : "SHOW_GRID");
    SetIcon(*_showGridButton, _showGrid ? Icons().GridOn : Icons().GridOf);
}

// Only passes the wish on to the objectives panel. The flag, the setting and the button's look
// change in ToggleObjectiveButton.
void Window::HideObjectives(bool show) {
    _objectivesUI->ToggleVisibility(show);
}

void Window::ToggleObjectiveButton(bool show) {
    GameManager::LevelBuilderSettings.ObjectivesVisible = _showObjectives = show;
    if (!_hideObjectives) return;
    SetTooltip(*_hideObjectives, show ? "HIDE_OBJECTIVES" : "SHOW_OBJECTIVES");
    SetIcon(*_hideObjectives, show ? Icons().ObjectivesOn : Icons().ObjectivesOff);
}

void Window::SetUpPanels() {
    LeftPanel = Child<CanvasGroup>("LeftPanel");
    RightPanel = Child<CanvasGroup>("RightPanel");
    BottomPanel = Child<CanvasGroup>("BottomPanel");
    BottomPanel->GetRect()->SetHeight(PhoneHeight);
    _leftPanelButton = Wire("LeftPanelButton", &Window::MoveLeftPanel);
    _rightPanelButton = Wire("RightPanelButton", &Window::MoveRightPanel);
    _topPanelButton = Wire("TopPanelButton", &Window::MoveTopPanel);
}

// The time selection is shown only while the panel is in place.
void Window::MoveLeftPanel() {
    Child("TimeSelection").SetActive(MovePanel(*LeftPanel, {-1, 0}, *_leftPanelButton));
}

void Window::MoveRightPanel() {
    Child("ToolsObject").SetActive(MovePanel(*RightPanel, {1, 0}, *_rightPanelButton));
}

// The button called top moves the bottom panel, downwards by its own height.
void Window::MoveTopPanel() {
    MovePanel(*BottomPanel, {0, -1}, *_topPanelButton);
    OnResetType(false);
}

// The colour and file menus show their tooltips at their own buttons; the time line has a separate
// place for it.
void Window::SetUpSideMenus() {
    SceneObject& periods = Wire("TimeSelectionButton", &Window::TimeLineButton);
    SceneObject& colors = Wire("ColorSelectionButton", &Window::ToggleColorSideMenu);
    SceneObject& files = Wire("SaveLoadButton", &Window::ToggleSaveLoadSideMenu);
    _timeLineMenu = {Child("TimeLineObject"), periods, Child("TimeToolTipLocation"), "CHANGE_TIME_PEROID",
                     TIME_LINE_WIDTHS};
    _colorMenu = {Child("ColorObject"), colors, colors, "CHANGE_BACKGROUND_COLOR", COLOR_WIDTHS};
    _saveLoadMenu = {Child("SaveLoadObject"), files, files, "SAVE_LOAD", SAVE_LOAD_WIDTHS};

    Wire("PublishButton", &Window::PublishGame);
    Wire("LoadButton", &Window::LoadGame);
    Wire("SaveButton", &Window::SaveGame);

    // Building `_colorMenu` has just hidden this object, so its buttons are found only with the
    // inactive ones included.
    for (const Button* button : Child("ColorObject").GetComponentsInChildren<Button>(Include::Inactive)) {
        SceneObject& swatch =
            Wire(button->Object(), [this, self = Ref<SceneObject>(button->Object())] { ChangeColor(*self); });
        // Buttons without a colour tag are wired too, but ChangeColor ignores their clicks.
        const auto color = ColorOf(swatch);
        if (!color) continue;
        // Painted before ShowColor, which takes the colour from the swatch's image.
        swatch.GetComponent<Image>()->Color = GameManager::Instance->BackgroundColor(*color);
        if (color == GameManager::LevelBuilderSettings.LastColor) ShowColor(swatch);
    }
}

// Needs to run each frame, both for the slides and because a mouse press is seen only in its own
// frame. A menu shut here starts to narrow in the next frame. The time line has no check for
// turning away.
void Window::UpdateSideMenus() {
    for (SideMenu* menu : {&_timeLineMenu, &_colorMenu, &_saveLoadMenu}) menu->Slide();
    if (_colorMenu.IsOpen() && HasTurnedAwayFrom(NamesToCheckColor)) _colorMenu.Shut();
    if (_saveLoadMenu.IsOpen() && HasTurnedAwayFrom(NamesToCheckSave)) _saveLoadMenu.Shut();
}

void Window::ToggleSaveLoadSideMenu() {
    _saveLoadMenu.Toggle();
    // With a controller the selection must move to a name in NamesToCheckSave, or UpdateSideMenus
    // could shut the menu again. PublishButton is one of them.
    if (_saveLoadMenu.IsOpen()) SetHighlightedUIObject(&Child("PublishButton"));
}

void Window::ChangeColor(SceneObject& swatch) {
    const auto color = ColorOf(swatch);
    if (!color) return;
    _colorMenu.Shut();
    ShowColor(swatch);
    GameManager::LevelBuilderSettings.LastColor = *color;
}

// Shows the swatch's colour on the toolbar icon and on the canvas, and moves the swatch's parent
// to the front of its siblings. It does not store the choice; ChangeColor does that.
void Window::ShowColor(SceneObject& swatch) {
    const Color color = swatch.GetComponent<Image>()->Color;
    swatch.Parent()->SetAsFirstSibling();
    Child("ColorSelectionButton").Find<Image>("Icon")->Color = color;
    GameManager::Instance->CanvasPanel->ChangeColorEditor(color);
}

}  // namespace quelora
