#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/DataNode.h"

namespace quelora {

/// The baked assets that come with the game, each under its resource path, such as "UI/UIWindows/MainMenuWindow".
class Resources {
public:
    /// `assets` beside the program, or `../share/quelora` from it once installed, unless `SetFolder` said otherwise.
    static const std::string& Folder();
    /// Holds until the game stops.
    static void SetFolder(std::string folder);

    static std::string FileOf(std::string_view path, std::string_view extension);
    static bool Exists(std::string_view path, std::string_view extension);
    /// The resource paths of everything of one kind anywhere below `folder`, sorted.
    static std::vector<std::string> List(std::string_view folder, std::string_view extension);

    static std::optional<std::string> LoadText(std::string_view path, std::string_view extension = ".txt");
    /// Absent when there is no such resource.
    static DataNode LoadData(std::string_view path);
};

}  // namespace quelora
