#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "platform/storage/Files.h"

namespace quelora {

/// The content of every file anywhere below `folder`, leftovers too, by its path from there.
inline std::map<std::string, std::string> FilesBelow(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[entry.path().lexically_relative(folder)] = Files::Read(entry.path()).value();
    }
    return files;
}

}  // namespace quelora
