/*
 * Turns resource paths into files below one folder and loads them. The folder is worked out at
 * first use and can be replaced, which affects every later lookup. Text that is missing and data
 * that does not parse both come back as absent, without a message from here.
 */
#include "platform/storage/Resources.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/RunState.h"
#include "platform/storage/Files.h"

namespace quelora {
namespace {

namespace fs = std::filesystem;

// The link names the running program whatever the working directory is. For /usr/bin/game without
// /usr/bin/assets the result is /usr/share/quelora.
std::string FolderBesideProgram() {
    std::error_code ignored;
    const fs::path programFolder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    const fs::path built = programFolder / "assets";
    return fs::exists(built, ignored) ? built : programFolder.parent_path() / "share/quelora";
}

std::string& ChosenFolder() {
    static std::string& folder = RunState(FolderBesideProgram());
    return folder;
}

}  // namespace

const std::string& Resources::Folder() {
    return ChosenFolder();
}

void Resources::SetFolder(std::string folder) {
    ChosenFolder() = std::move(folder);
}

std::string Resources::FileOf(std::string_view path, std::string_view extension) {
    return (Folder() + "/").append(path).append(extension);
}

bool Resources::Exists(std::string_view path, std::string_view extension) {
    std::error_code ignored;
    return fs::is_regular_file(FileOf(path, extension), ignored);
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    std::vector<std::string> paths;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(FileOf(folder, ""), missing)) {
        if (entry.path().extension() != extension) continue;
        // Makes a path that the loaders accept again: UI/Main.json below the folder becomes
        // "UI/Main". Only the last extension goes.
        paths.push_back(entry.path().lexically_relative(Folder()).replace_extension().generic_string());
    }
    // The file system hands out entries in no particular order.
    std::ranges::sort(paths);
    return paths;
}

std::optional<std::string> Resources::LoadText(std::string_view path, std::string_view extension) {
    auto text = Files::Read(FileOf(path, extension));
    return text ? std::optional(std::move(*text)) : std::nullopt;
}

DataNode Resources::LoadData(std::string_view path) {
    const auto text = LoadText(path, ".json");
    return text ? DataNode::Parse(*text, std::string(path)) : DataNode();
}

}  // namespace quelora
