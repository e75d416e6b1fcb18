#include "platform/storage/DataFolder.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/base/Log.h"
#include "platform/base/RunState.h"
#include "platform/storage/Files.h"
#include "platform/storage/UserFolder.h"

namespace quelora::DataFolder {
namespace {

std::string& openFolder = RunState<std::string>();

}  // namespace

std::string DefaultPath() {
    return UserFolder("XDG_DATA_HOME", ".local/share");
}

Result<> Open(const std::string& path) {
    if (auto created = Files::CreateFolder(path); !created) return created;

    // Asked, not tried: with a full disk the game should still start, and say so when it saves.
    std::error_code error;
    const std::string folder = std::filesystem::canonical(path, error);
    if (error || access(folder.c_str(), W_OK | X_OK) != 0) return Failure("cannot write to the folder " + path);

    Files::SweepLeftovers(folder);
    openFolder = folder;
    return {};
}

const std::string& Path() {
    if (openFolder.empty()) {
        // Going on would put the player's files at the root of the disk.
        Log::Error("The data folder was used before it was opened");
        std::abort();
    }
    return openFolder;
}

}  // namespace quelora::DataFolder
