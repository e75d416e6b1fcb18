#pragma once

#include "editor/LevelEditorPlayer.h"
#include "editor/objects/SelectedObject.h"
#include "journeys/MapJourney.h"
#include "platform/render/Camera.h"

namespace quelora {

/// A journey through the editor by pointer and keys. Places are in the world unless they are said to be on screen.
class EditorJourney : public MapJourney {
protected:
    /// From the main menu to a new, empty map, with the medieval objects in the catalogue.
    void StartNewMap(Launch launch = {});
    /// `Edit`, with everything on the lowest standing layer, the camera on the origin and the tutorial out of the way.
    void EditMap(std::vector<ObjectSavingInfo> groups);
    void ChoosePeriod(const std::string& period);
    void OpenFileMenuAndClick(const std::string& button);

    static Vec2 OnScreen(Vec2 place) { return Driver::Flip(Camera::Main()->WorldToScreen(place)); }
    /// A place on the object's body.
    static Vec2 Body(const SceneObject& object);
    /// Goes down on the entry and up out of the strip, and stays down.
    void PullOut(const std::string& category, const std::string& entry);
    void PullOut(const SceneObject& entry);
    /// Takes the finger that is down there, in a few steps.
    void CarryTo(Vec2 onScreen);
    void Lift();
    Ref<SceneObject> Place(const std::string& category, const std::string& entry, Vec2 place);
    void Select(const SceneObject& object) { Tap(OnScreen(Body(object))); }
    void TapGround() { Tap(OnScreen({0, -3.2f})); }
    /// Selects the object and drags it by `way`.
    void Move(const SceneObject& object, Vec2 way);
    /// Selects the building and opens or closes it.
    void ToggleInside(const SceneObject& building);
    void MakeObjective(const SceneObject& object, const std::string& hint);

    /// Taps with Ctrl or Shift held.
    void TapHolding(quelora::Key modifier, const SceneObject& object);
    void Answer(const std::string& button);

    /// One line for each object of the map as it would be saved now, in no order that depends on how it came there.
    static std::vector<std::string> Snapshot();
    static std::vector<std::string> Describe(const std::vector<ObjectSavingInfo>& groups);
    /// A place as `Describe` writes it.
    static std::string At(const PositionSave& place);
    std::vector<std::string> Saved(const std::string& name) const;

private:
    void SkipTutorial();
};

}  // namespace quelora
