#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace quelora {

/// Small searches and checks that the whole game shares.
class StaticFunctions {
public:
    /// The first object of that name, level by level, starting with `aParent` itself; null when there is none.
    static SceneObject* FindDeepChild(const SceneObject& aParent, std::string_view aName);

    static std::vector<std::string> GetAllFoldersAtLocation(const std::string& location);
    static std::vector<std::string> GetAllFilesAtLocation(const std::string& location);
    /// Every file directly in the data folder, whatever the prefix.
    static std::vector<std::string> GetAllFilesWithPrefix(const std::string& prefix);
    static void CreateFolder(const std::string& folderLocation);

    /// False only for one or more letters of any script, digits 0 to 9 and white space.
    static bool ContainsIllegalCharacters(std::string_view name);
    /// Whether a name shows nothing at all: it is empty, or blank throughout.
    static bool LooksEmpty(std::string_view name);
    /// Whether a blank of any kind begins or ends the name, which would let it pass for another.
    static bool HasBlankAtAnEnd(std::string_view name);
};

}  // namespace quelora
