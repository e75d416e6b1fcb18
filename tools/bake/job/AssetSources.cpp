/*
 * Finds and reads source files below one folder, and records the absolute path of those it reads.
 * Threads may read at the same time, as the lock covers the record; `FilesRead` hands the set out
 * without it, so ask for it once they are done.
 */
#include "bake/job/AssetSources.h"

#include <algorithm>
#include <filesystem>

#include "platform/storage/Files.h"

namespace quelora {

namespace fs = std::filesystem;

AssetSources::AssetSources(const std::string& folder) : _folder(fs::absolute(folder).string() + "/") {}

bool AssetSources::Has(const std::string& path) const {
    return fs::exists(_folder + path);
}

std::string AssetSources::ReadText(const std::string& path) {
    if (!Has(path)) Refuse(LineOf(path), "there is no such file");
    const std::scoped_lock guard(_lock);
    _filesRead.insert(_folder + path);
    return ContentsOf(_folder + path);
}

YamlNode AssetSources::ReadYaml(const std::string& path) {
    return YamlNode::Parse(ReadText(path), LineOf(path).File);
}

std::vector<std::string> AssetSources::NamesBelow(const std::string& folder, const std::string& extension) const {
    std::vector<std::string> names;
    if (!Has(folder)) return names;
    const fs::path top = _folder + folder;
    for (const auto& entry : fs::recursive_directory_iterator(top)) {
        if (entry.path().extension() != extension) continue;
        // Below "ui", the file "ui/menus/Pause.yaml" gives "menus/Pause".
        names.push_back(entry.path().lexically_relative(top).replace_extension().generic_string());
    }
    // Directories are walked in no fixed order; sorting keeps the output the same from run to run.
    std::ranges::sort(names);
    return names;
}

std::string ContentsOf(const std::string& file) {
    return Files::Read(file).value_or("");
}

}  // namespace quelora
