#pragma once

#include "journeys/PlayJourney.h"

namespace quelora {

class InteractableObject;

/// A player who knows where everything is, but has only the mouse: drags, zooms, opens, breaks and taps.
class SeekerJourney : public PlayJourney {
protected:
    /// From the main menu into a map of a story.
    void PlayStoryMap(std::string_view storyButton, const std::string& mapName);
    /// Ends the test if the objective cannot be reached.
    void Seek(std::size_t objectiveIndex);
    void SeekAll();

    /// Drags the map until the object is about the middle of the screen, or as near as the map's edge lets it be.
    void CentreOn(const SceneObject& object);
    /// Places on the object that are on screen and not under the interface, those nearest its middle first.
    static std::vector<Vec2> SpotsOn(const SceneObject& object);

    int _buildingsOpened = 0;
    int _blowsStruck = 0;

private:
    void BringIntoView(const SceneObject& object);
    /// Taps it, or else whatever stands in the way of that.
    void TapTowards(InteractableObject& target);
};

}  // namespace quelora
