#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "frame/windows/SingleWindow.h"
#include "platform/ui/graphics/FontMaterial.h"

namespace quelora {

class MapInfoCollection;
class ScrollView;
struct LevelData;

/// A story's maps side by side on a strip, each with its finds or its lock. The player picks one to play it or to start
/// it afresh. The template holds one map button, which is copied for each further map, so it can serve any story.
class MapSelectionUIWindow : public SingleWindow<MapSelectionUIWindow> {
public:
    struct MapSelection {
        std::string FileName;
        Ref<Button> LinkedButton;
        bool IsLocked = false;
    };

    /// For a story that names no template of its own.
    static constexpr auto WindowLocation = "UI/UIWindows/MapMobile";
    static constexpr auto SpawnLocation = "Canvas/FullScreen";
    static constexpr Color FullColor = Color::White();

    FontMaterial NormalMaterial, HighlightMaterial;
    bool ComesFromPauseWindow = false;
    std::shared_ptr<const LevelData> LinkedLevelData;
    /// The marker over the selected map.
    Ref<SceneObject> Pointy;
    Ref<Button> BackButton, PlayButton, ResetMapButton, ClearProgressButton;
    Ref<RectTransform> ViewportContent;
    Ref<quelora::ScrollView> ScrollView;
    int MapToPlayIndex = 0;
    /// What `Pointy` follows.
    Ref<SceneObject> LinkedToObject;

    static Ref<MapSelectionUIWindow> OpenWindow(std::shared_ptr<const LevelData> levelData, bool ComesFromPause);

    void Describe(Fields& fields) override;
    void Open() override;
    void OnFrame() override;

    /// Selects the map; a second press soon after plays it. With `start` the window itself is choosing.
    void OnButtonClicked(int i, bool start);
    void OnPlayClicked();
    void ResetMap();
    void ClearLocalLevelProgress();
    void OnBackButtonClicked();
    void EnablePSButtons();
    void EnableSwitchButtons();

private:
    bool HasSelection() const { return MapToPlayIndex < std::ssize(_mapSelectionList); }
    const MapSelection& Selection() const { return _mapSelectionList[MapToPlayIndex]; }
    std::array<Ref<Button>, 4> WindowButtons() const;
    void SelectNearestUnlockedMap();
    void RememberMap(int index);
    void AskBeforeClearing(const std::string& question, void (MapSelectionUIWindow::*clear)());
    void ClearSelectedMap();
    void ClearStory();
    void CheckInputForDisplay(bool start);
    void ReadGamepad();

    // MapSelectionStrip.cpp
    void LinkDataToButtons();
    std::vector<MapInfoCollection*> MakeMapButtons();
    void LinkMap(MapInfoCollection& parts, int index, int foundInStory);
    void HidePreviousButton();
    void HighlightSelection();
    float ScrollPositionOfSelection() const;
    void SetScrollPositionToSelection();
    void LerpToSelectedPosition();

    std::vector<MapSelection> _mapSelectionList;
    int _lastIndexPressed = -1;
    double _doubleClickWaitTime = -1;
    float _startScrollX = 0, _endScrollX = 0, _scrollTime = 1;
    float _startscrollSpeedMouseInput = 0;
    /// False from a dialog's answer to the next frame, so that the same press does not also reach a map.
    bool _canClick = true;
};

}  // namespace quelora
