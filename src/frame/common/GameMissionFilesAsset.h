#pragma once

#include <string>
#include <vector>

#include "platform/scene/Fields.h"

namespace quelora {

/// Which resource folder holds which story map. The bake writes it.
struct GameMissionFilesAsset {
    static constexpr auto RESOURCE_PATH = "Data/GameMissionFiles";

    struct SaveFileLocations {
        std::string FolderName;
        std::vector<std::string> FileNames;

        void Describe(Fields& fields) { fields("FolderName", FolderName)("FileNames", FileNames); }
    };

    std::vector<SaveFileLocations> ResourceLocationPaths;

    void Describe(Fields& fields) { fields("ResourceLocationPaths", ResourceLocationPaths); }
};

}  // namespace quelora
