#pragma once

#include <string>
#include <vector>

#include "finding/objectives/ObjectiveManager.h"
#include "frame/windows/SingleWindow.h"

namespace quelora {

class Label;
class ScrollView;
class Selectable;

/// The overlay of play: a strip with one button for each objective, the hint box, the count, the menu button and, in a
/// story, the next map's button with its lock.
class ObjectiveUI : public SingleWindow<ObjectiveUI, UIView> {
public:
    static constexpr auto WindowLocation = "UI/PlayerUI/ObjectiveUI";
    /// Seconds before the button of the same found objective acts again.
    static constexpr double TIME_BETWEEN_PRESSES = 2.5;

    Color CompleteColor{0.7f, 1, 0.3f, 1};
    /// The buttons, each named after its objective.
    std::vector<Ref<SceneObject>> ObjectivesUIList;

    /// Replaces the open bar, and gives the input to play.
    static void CreateUI();
    void Close() override;
    void OpenMenu();

    void CompleteObjective(const std::string& name);
    /// A hint that is `translated` is the key of a term, in the category whose name it contains.
    void ShowTooltip(const std::string& text, Vec2 position, bool translated);
    void HideTooltip();

    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    // The strip (ObjectiveStrip.cpp).
    void AddObjective(const ObjectiveManager::ObjectivesToComplete& item);
    void GetSize();
    Routine ScrollObjectiveIntoView(Ref<SceneObject> item);
    /// Shows a found objective again.
    void OnButtonPressed(const ObjectiveManager::ObjectivesToComplete& objective);

    // The next map's button (NextMapButton.cpp).
    void OpenNextLevel();
    void UpdateNextLevelInfo();
    void PlayFoundObjectAnimation(int completedObj, int reqFinds);
    Routine PlayUnlockAnimation(int completedObj, int reqFinds);

    // Steps for other gamepads, which this build never takes.
    void EnablePSButtons() { EnablePSButton(_nextLevelButton); }
    void EnableSwitchButtons() { EnableSwitchButton(_nextLevelButton); }
    void UpdateHintLoop();

private:
    static std::string Fraction(int part, int whole);
    void FindControls();
    void SetUpNextLevelButton();
    void UpdateNextLevelButton();
    void AnimateLock(const std::string& clip, int completedObj, int reqFinds);
    void ShowCount();
    void TickOff(SceneObject& button) const;
    /// From one button to the next.
    float Step() const;

    Ref<Label> _objectiveTooltip;
    Ref<SceneObject> _objectiveTooltipBox;
    Ref<ScrollView> _strip;
    Ref<RectTransform> _scrollViewContentTransform;
    Ref<SceneObject> _exampleObject;
    Ref<RectTransform> _bottomBar;
    Ref<RectTransform> _canvasRect;
    /// Empty outside a story.
    Ref<Button> _nextLevelButton;
    float _margin = 10;
    float _convasBordermargin = 5;
    Ref<SceneObject> _lockObject;
    Ref<Label> _lockText;
    Ref<Label> _completedObjectiveLabel;
    Ref<SceneObject> _foundEffect;
    Ref<InteractableObject> _lastPressedObject;
    double _timeUntilNewPress = 0;
    Ref<Button> _menuButton;
    Ref<Selectable> _firstObjective;
    RoutineHandle scrollRoutine;
};

}  // namespace quelora
