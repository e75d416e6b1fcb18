#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace quelora {

/// An empty folder of a test's own, which goes with all that is in it.
class TemporaryFolder {
public:
    TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "quelora-test-XXXXXX") {
        if (!mkdtemp(_path.data())) std::abort();
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() { std::filesystem::remove_all(_path); }

    const std::string& Path() const { return _path; }
    std::string operator/(const std::string& below) const { return _path + "/" + below; }

private:
    std::string _path;
};

}  // namespace quelora
