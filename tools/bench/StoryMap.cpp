/*
 * Lists the maps of the built-in stories, counts their objects and starts one of them in the
 * running game. An entry holds only two names, and Read and Play look up the rest on every call.
 * Play returns before the map is there: it starts a routine, and the frames that follow have to
 * carry the load through.
 */
#include "bench/StoryMap.h"

#include <algorithm>

#include "finding/camera/CameraMovement.h"
#include "frame/GameManager.h"
#include "frame/common/Term.h"
#include "frame/windows/LoadingScreenUIWindow.h"
#include "maps/LevelData.h"
#include "maps/LevelEditorSaveLoad.h"
#include "platform/storage/Resources.h"

namespace quelora {

std::vector<StoryMap> StoryMap::All() {
    std::vector<StoryMap> all;
    for (const std::string& path : Resources::List("Data", ".json")) {
        if (!Resources::LoadData(path)["LevelCollection"]) continue;
        // Cuts off all up to the first slash: "Data/a.json" becomes "a.json".
        const auto story = LevelData::Load(path.substr(path.find('/') + 1));
        for (const auto& map : story->LevelCollection) all.push_back({story->Name, map.FileName});
    }
    // Largest relies on this, since the maximum of an empty range is undefined.
    if (all.empty()) throw std::runtime_error("there is no story in " + Resources::Folder());
    return all;
}

StoryMap StoryMap::Largest() {
    // Counting reads each map from its file, so this is slow. Among equals the first one wins.
    return std::ranges::max(All(), {}, &StoryMap::CountObjects);
}

SaveInfo StoryMap::Read() const {
    const std::string path = LevelEditorSaveLoad::BuiltInMapPath(GameManager::GetFileInfo(FileName), FileName);
    return LevelEditorSaveLoad::ReadBuiltInMap(path).value();
}

std::size_t StoryMap::CountObjects() const {
    std::size_t count = 0;
    for (const ObjectSavingInfo& group : Read().ObjectsSavingList) count += group.ObjectData.size();
    return count;
}

void StoryMap::Play() const {
    const auto story = LevelData::Load(Story);
    // FileName must be one of this story's maps, as it is in each entry that All makes.
    const auto& map = *std::ranges::find(story->LevelCollection, FileName, &LevelData::LevelTypeData::FileName);
    GameManager& game = *GameManager::Instance;
    LoadingScreenUIWindow::OpenWindow(Term("LOADING_TEXT") + " " + Term(map.TranslationKey), false);
    game.StartRoutine(LevelEditorSaveLoad::LoadPremadeGame(GameManager::GetFileInfo(FileName), story, FileName, true));
    game.IsInPlayMode = true;
    GameManager::IsInMenu = false;
    CameraMovement::Instance->SetCameraPosition(map.CameraStartLocation, true);
}

}  // namespace quelora
