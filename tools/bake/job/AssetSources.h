#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "bake/job/YamlNode.h"

namespace quelora {

/// The assets/ folder; paths are relative to it. It remembers what was read, which tells the build when a step is
/// stale. Safe to share between threads.
class AssetSources {
public:
    explicit AssetSources(const std::string& folder);

    bool Has(const std::string& path) const;
    std::string ReadText(const std::string& path);
    YamlNode ReadYaml(const std::string& path);
    /// The files anywhere below `folder` with that extension, sorted, relative to it and without the extension.
    std::vector<std::string> NamesBelow(const std::string& folder, const std::string& extension) const;
    /// How messages name a line of the file.
    static SourceLine LineOf(const std::string& path, int line = 1) { return {"assets/" + path, line}; }
    /// Absolute paths.
    const std::set<std::string>& FilesRead() const { return _filesRead; }

private:
    std::string _folder;
    std::mutex _lock;
    std::set<std::string> _filesRead;
};

/// The bytes of a file; none if it cannot be read.
std::string ContentsOf(const std::string& file);

}  // namespace quelora
