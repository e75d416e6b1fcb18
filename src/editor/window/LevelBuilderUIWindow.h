#pragma once

#include <string>
#include <vector>

#include "editor/tooltip/TooltipBox.h"
#include "editor/window/SideMenu.h"
#include "frame/windows/SingleWindow.h"
#include "maps/records/Category.h"
#include "maps/records/TimePeriode.h"

namespace quelora {

class CanvasGroup;
class CharacterMovebehaviour;
class DragableWaypoint;
class LineRenderer;
class Localize;
class ObjectivesDisplayUI;
class SelectedObject;
class Sprite;
class UniqueIdentificationComponent;
class WaypointHandle;
struct LevelEditorIconData;

/// The panel that a gamepad is working in.
enum class BuilderMenuState { None, Left, Right, Bottom, Top, Inspector };

/// The editor's window: the toolbar with its side menus, the catalogue, the bar of the selected object and the handles
/// of its path. Each has a .cpp of its own; the selecting and dragging are `LevelEditorPlayer`'s.
class LevelBuilderUIWindow : public SingleWindow<LevelBuilderUIWindow>, public TooltipBox {
public:
    static constexpr auto WindowLocation = "UI/UIWindows/LevelBuilderUI";
    /// The height of the catalogue's strip.
    static constexpr float PhoneHeight = 140;

    static inline BuilderMenuState& CurrentMenuState = RunState(BuilderMenuState::None);
    /// The name of the button that was last pressed in each panel.
    static inline std::string& LAST_LEFT_SELECTION = RunState<std::string>();
    static inline std::string& LAST_BOTTOM_SELECTION = RunState<std::string>();
    static inline std::string& LAST_RIGHT_SELECTION = RunState<std::string>();

    /// The category tabs, the bar of the selected object, the catalogue's strip and the tools.
    Ref<CanvasGroup> LeftPanel, TopPanel, BottomPanel, RightPanel;
    std::vector<Ref<SceneObject>> ItemsInList, CategoryInList;

    void Open() override;
    void OnFrame() override;
    void Close() override;

    // The toolbar (Toolbar.cpp).

    void ToggleGrid(bool changeGrid);
    void HideObjectives(bool show);
    /// The objective panel reports here whether it shows.
    void ToggleObjectiveButton(bool show);
    void TimeLineButton() { _timeLineMenu.Toggle(); }
    void ToggleColorSideMenu() { _colorMenu.Toggle(); }
    void ToggleSaveLoadSideMenu();
    void ChangeColor(SceneObject& swatch);
    void MoveLeftPanel();
    void MoveRightPanel();
    /// Moves the catalogue's strip.
    void MoveTopPanel();
    void OpenMenu();
    void UndoButton();
    void RedoButton();
    void DeleteButton();
    void FlipButton();
    void Duplicate();
    void ScaleUpButton();
    void ScaleDownButton();

    // The ways out of the editor (Leaving.cpp).

    void SaveGame();
    void LoadGame();
    /// A test play.
    void StartPlayMode();
    void PublishGame();

    // The catalogue (catalogue/).

    static bool IsPointerOverCatalogue();
    /// As a dictionary has it, except that "Tree2" comes before "Tree10".
    static int SortByName(const std::string& a, const std::string& b);
    /// Fills the strip anew, and with `FirstTime` the tabs.
    void OnResetType(bool FirstTime);
    void SelectCategory(Category cat, RectTransform& pos, bool ignoreReset);
    void ChangeTimeLine(SceneObject& periodButton);
    /// Keeps the entries whose name holds `name`.
    void SpawnItemsWith(const std::string& name);

    // The bar of the selected object (ObjectBar.cpp).

    void ShowTopBarLogic();
    void RebuildTopContent();
    void DisableTopBar();
    void PressObjective();
    /// Whether the map has another object of this kind, which then stops being an objective.
    static bool ObjectiveOfTypeExists(const UniqueIdentificationComponent& id);
    /// Asks for the hint of the selected objective.
    void AddToolTip();
    static void ChangeToolTip(const std::string& ToolTipText);
    void CycleTroughDepthLayer();
    void OnBuildingInsideToggled();

    // The path of the selected character (paths/).

    /// Makes all handles anew.
    void UpdateInputVectors();
    /// Makes the line and the handles that add a point anew.
    void UpdateDrawLinesForPath();
    DragableWaypoint* AddNewDragableWaypoing(std::size_t idx);
    /// The next frame fills the bar, and makes the handles, anew.
    void ResetCurrentSelected() { _CurrentSelectedObject = nullptr; }
    void ClearSpawnedWaypoints();

    // From panel to panel with a gamepad (PanelNavigation.cpp).

    /// Gives the gamepad back to the map and tidies the menus away.
    void GoToFreeMode();
    /// `GoToFreeMode`, if there is a window.
    static void ReturnToFreeMode();
    void BackToSelectionLeft();
    void BackToSelectionRight();
    void BackToSelectionBottom();
    void BackToSelectionTop();
    static void SetHighlightedUIObject(SceneObject* object);
    static Routine SetSelectedObject(Ref<SceneObject> object);

private:
    enum class Tip { Beside, Below };

    static const LevelEditorIconData& Icons();
    static void SetIcon(const SceneObject& button, const Sprite& icon);
    static void SetTooltip(SceneObject& button, const std::string& key, Tip place = Tip::Beside);
    static void DestroyAll(std::vector<Ref<SceneObject>>& objects);
    static void ShowTutorialOnce();
    static void ShowMapName();
    /// Without the click sound, which would wear on somebody who presses these all day.
    SceneObject& Wire(SceneObject& button, Action action);
    SceneObject& Wire(std::string_view name, void (LevelBuilderUIWindow::*handler)(), const char* tooltip = nullptr,
                      Tip place = Tip::Beside);

    void SetUpTools();
    void SetUpPanels();
    void SetUpSideMenus();
    void ShowColor(SceneObject& swatch);
    void UpdateSideMenus();
    void FadeIdleTools();

    void SetUpCatalogue();
    void ShowPeriod(SceneObject& periodButton);
    std::vector<Template> ListedObjects() const;
    void ResetContent(bool FirstTime);
    void SpawnCategoryInList();
    void SpawnObjectInList(const Template& object);
    Routine RefreshTopContent();
    void MoveCategoryMarker();

    void SetUpObjectBar();
    bool ToggleObjective(SceneObject& object);
    int ShowButtonsFor(const SelectedObject& selected);

    void SetUpPathLine();
    void FollowCharacter();
    CharacterMovebehaviour* ShownCharacter() const;
    WaypointHandle& AddInsertHandle(CharacterMovebehaviour& character, std::size_t index);

    void SetUpPanelNavigation();
    void MakePanelsInteractable();
    void EnterPanel(BuilderMenuState state, const CanvasGroup& panel, const std::string& lastPressed,
                    SceneObject* firstTime);
    static Routine SetLateEnumMode();

    SideMenu _timeLineMenu, _colorMenu, _saveLoadMenu;
    bool _showGrid = true, _showObjectives = true;
    Ref<SceneObject> _showGridButton, _hideObjectives, _undoButton, _redoButton;
    Ref<SceneObject> _leftPanelButton, _rightPanelButton, _topPanelButton;
    std::vector<Ref<SceneObject>> _selectionTools;
    Ref<ObjectivesDisplayUI> _objectivesUI;

    TimePeriode _selectedTimePeriode{};
    Category _selectedCategroy{};
    std::string _searchText;
    Ref<RectTransform> _topContent, _sideContentCategory;
    /// The marker of the chosen tab, and the tab that it slides to.
    Ref<RectTransform> _sideScroll, _newMovePos;
    Template _listItem{"UI/UIObjects/ListItem"}, _catItem{"UI/UIObjects/CategoryItem"};

    Ref<SceneObject> _topBar, _objectiveButton, _tooltipButton, _foregroundBackgroundButton, _toggleInside;
    Ref<Localize> _itemLocalizedName;
    /// What the bar and the handles are shown for.
    Ref<SelectedObject> _CurrentSelectedObject;

    static inline auto& _pathRenderer = RunState<Ref<LineRenderer>>();
    Template _waypoint{"PathUtilities/Waypoint"}, _addableWaypoint{"PathUtilities/AddableWaypoint"};
    std::vector<Ref<SceneObject>> _waypoints, _addableWaypoints;
    /// Where the character stood when its handles were made.
    Vec2 _pathStart{0};
};

}  // namespace quelora
