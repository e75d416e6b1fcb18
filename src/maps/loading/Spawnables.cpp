#include <map>

#include "maps/LevelEditorSaveLoad.h"
#include "platform/storage/Resources.h"

namespace quelora {

const std::vector<Template>& LevelEditorSaveLoad::CollectListOfSpawnables() {
    static auto& catalogue = RunState<std::vector<Template>>();
    if (catalogue.empty()) catalogue = Template::AllIn("LevelEditorObjects");
    return catalogue;
}

Template LevelEditorSaveLoad::FindSpawnable(int objectId) {
    // The bake lists each period's ids. Asking the templates would read the whole catalogue within one frame.
    static auto& byId = RunState<std::map<std::string, Template>>();
    if (byId.empty()) {
        for (const std::string& period : Resources::List("ObjectIds", ".json")) {
            for (const auto& [id, path] : Resources::LoadData(period).Members()) byId[id] = Template(path.AsString());
        }
    }
    const auto found = byId.find(std::to_string(objectId));
    return found == byId.end() ? Template() : found->second;
}

}  // namespace quelora
