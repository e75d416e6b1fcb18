/*
 * Finds the name label on the first frame and fills it from `GameManager`, preferring the
 * translated name.
 */
#include "frame/common/MapNameDisplay.h"

#include "frame/GameManager.h"
#include "platform/scene/Fields.h"
#include "platform/ui/graphics/Label.h"

namespace quelora {

REGISTER_COMPONENT(MapNameDisplay);

void MapNameDisplay::OnFirstFrame() {
    MapName = Child<Label>("MapName/MapName");
    UpdateMapName();
}

void MapNameDisplay::UpdateMapName() {
    // An update before the first frame finds no label and does nothing; `OnFirstFrame` then
    // catches up.
    if (!MapName) return;
    const GameManager& game = *GameManager::Instance;
    const std::string& name =
        game.CurrentLevelNameTranslated.empty() ? game.CurrentLevelName : game.CurrentLevelNameTranslated;
    MapName->Text = name;
    // Hides the label's parent, not just the text, while the map has no name.
    MapName->Object().Parent()->SetActive(!name.empty());
}

}  // namespace quelora
