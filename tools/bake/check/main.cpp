// quelora-check-assets: reads every baked template and story as the game would, and fails on any complaint. The bake
// knows nothing of components, so this is where an unknown component, field, picture, sound or term is found.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/common/BuildTypeData.h"
#include "maps/LevelData.h"
#include "platform/base/Log.h"
#include "platform/base/RunState.h"
#include "platform/scene/DataAsset.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/storage/Resources.h"

namespace quelora {
namespace {

/// Counts the warnings and errors, which the log itself prints with their file and line.
struct Complaints : Referable {
    Complaints() {
        Log::MessageLogged().Subscribe(this,
                                       [this](const LogMessage& line) { Count += line.Type != LogType::Information; });
    }

    int Count = 0;
};

std::vector<std::string> LinesOf(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The bake lists its templates and stories, because on disk they look like any other data.
void ReadEverything(const std::filesystem::path& folder) {
    std::error_code error;
    for (const auto& list : std::filesystem::directory_iterator(folder / ".templates", error)) {
        for (const std::string& path : LinesOf(list)) {
            if (!Template(path)) Log::Error("the template {} cannot be read", path);
        }
    }
    if (error) Log::Error("{} holds no baked assets", folder.string());
    for (const std::string& name : LinesOf(folder / ".stories")) {
        if (!LevelData::Load(name)) Log::Error("the story {} cannot be read", name);
    }
    LoadDataAsset<BuildTypeData>(BuildTypeData::RESOURCE_PATH);
}

}  // namespace
}  // namespace quelora

int main(int argc, char** argv) {
    using namespace quelora;
    if (argc > 1) Resources::SetFolder(argv[1]);
    Complaints complaints;
    ReadEverything(Resources::Folder());
    Scene::Clear();
    ResetRunState();
    return complaints.Count == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
