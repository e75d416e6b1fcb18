#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace quelora {

class UniqueIdentificationComponent;

/// The editor's panel of objectives: a button for each, which takes the camera there.
class ObjectivesDisplayUI : public Component {
public:
    static inline auto& ActiveUIWindow = RunState<Ref<ObjectivesDisplayUI>>();

    static void UpdateIfOpen();

    void OnFirstFrame() override;
    void UpdateObjectives();
    void ToggleVisibility(bool show);
    bool MaxObjectiveAmountReached() const { return _buttonList.size() >= MOST_OBJECTIVES; }
    void OnButtonPressed(SceneObject& obj);

private:
    static constexpr std::size_t MOST_OBJECTIVES = 20;
    /// For so many seconds, the length of its effect, an objective's button does not answer again.
    static constexpr double TIME_BETWEEN_PRESSES = 2.5;

    void ClearOldObjectives();
    void AddButton(const UniqueIdentificationComponent& obj);

    Ref<SceneObject> _backgroundImage, _parentObject, _buttonExample;
    std::vector<Ref<SceneObject>> _buttonList;
    Ref<SceneObject> _foundEffect, _lastPressedObject;
    double _timeUntilNewPress = 0;
};

}  // namespace quelora
