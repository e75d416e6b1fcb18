#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <filesystem>

#include "platform/base/ParseNumber.h"
#include "platform/storage/FileCalls.h"

namespace quelora::Files {
namespace {

namespace fs = std::filesystem;

/// Followed by the id of the writing process, so that two running games never share a temporary file.
constexpr std::string_view TEMPORARY_PREFIX = ".partial-";

constexpr std::string_view DAMAGED_SUFFIX = ".damaged";
/// A file that is found damaged at every start fills no more than this many names.
constexpr int MOST_DAMAGED_COPIES = 100;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

auto Cannot(std::string_view verb, const std::string& path, const std::error_code& error) {
    return Failure(fmt::format("cannot {} {}: {}", verb, path, error.message()));
}

std::optional<pid_t> WriterOfTemporary(std::string_view name) {
    if (!name.starts_with(TEMPORARY_PREFIX)) return std::nullopt;
    return ParseNumber<pid_t>(name.substr(TEMPORARY_PREFIX.size()));
}

/// Fills `content`. A file that has become shorter since it was measured fails.
std::error_code ReadAll(int file, std::string& content) {
    const FileCalls& calls = FileCalls::Current();
    for (std::size_t done = 0; done < content.size();) {
        const long count = calls.Read(file, content.data() + done, content.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return LastError();
        if (count == 0) return std::make_error_code(std::errc::io_error);
        done += count;
    }
    return {};
}

std::error_code WriteAndFlush(int file, std::string_view content) {
    const FileCalls& calls = FileCalls::Current();
    while (!content.empty()) {
        const long written = calls.Write(file, content.data(), content.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) return LastError();
        // A disk that takes nothing and says nothing would be asked again for ever.
        if (written == 0) return std::make_error_code(std::errc::io_error);
        content.remove_prefix(written);
    }
    return calls.Flush(file) == 0 ? std::error_code() : LastError();
}

std::error_code WriteThenRename(const std::string& temporary, const std::string& path, std::string_view content) {
    const FileCalls& calls = FileCalls::Current();
    const int file = calls.Create(temporary.c_str());
    if (file < 0) return LastError();
    std::error_code error = WriteAndFlush(file, content);
    if (calls.Close(file) != 0 && !error) error = LastError();
    if (!error && calls.Rename(temporary.c_str(), path.c_str()) != 0) error = LastError();
    return error;
}

std::string DamagedCopy(const std::string& path, int copy) {
    return copy == 1 ? fmt::format("{}{}", path, DAMAGED_SUFFIX) : fmt::format("{}{}-{}", path, DAMAGED_SUFFIX, copy);
}

/// Renames unless the new name is taken. Renaming needs neither free space nor the right to read the file.
std::error_code MoveUnlessTaken(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return {};
    // A file system that cannot promise it leaves a moment in which another game could take the name first.
    if (errno != EINVAL) return LastError();
    if (access(to.c_str(), F_OK) == 0) return std::make_error_code(std::errc::file_exists);
    return rename(from.c_str(), to.c_str()) == 0 ? std::error_code() : LastError();
}

/// Makes a rename outlast a power cut. The new file is in place by now, so a failure here is not the write's.
void FlushFolder(const fs::path& folder) {
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) return;
    fsync(file);
    close(file);
}

}  // namespace

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

Result<std::string> Read(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return Cannot("read", path, error);
    if (size > maxBytes) return Cannot("read", path, std::make_error_code(std::errc::file_too_large));

    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return Cannot("read", path, LastError());
    std::string content(size, '\0');
    error = ReadAll(file, content);
    close(file);
    if (error) return Cannot("read", path, error);
    return content;
}

Result<> Write(const std::string& path, std::string_view content) {
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";
    if (auto created = CreateFolder(folder); !created) return created;

    const std::string temporary = folder / fmt::format("{}{}", TEMPORARY_PREFIX, getpid());
    if (const std::error_code error = WriteThenRename(temporary, path, content)) {
        unlink(temporary.c_str());
        return Cannot("write", path, error);
    }
    FlushFolder(folder);
    return {};
}

Result<> Replace(const std::string& path, std::string_view content, const std::function<bool()>& readsBack) {
    if (Exists(path) && !readsBack()) {
        if (auto kept = KeepDamaged(path); !kept) return kept;
    }
    return Write(path, content);
}

Result<> Delete(const std::string& path) {
    if (Exists(path) && unlink(path.c_str()) != 0) return Cannot("delete", path, LastError());
    return {};
}

Result<> CreateFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    if (error) return Cannot("create the folder", path, error);
    return {};
}

std::vector<std::string> List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::string name = entry->path().filename();
        if (Exists(entry->path()) && !WriterOfTemporary(name)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

Result<> KeepDamaged(const std::string& path) {
    std::error_code error;
    // An empty file has nothing to keep.
    if (fs::is_empty(path, error) && !error) return {};
    for (int copy = 1; copy <= MOST_DAMAGED_COPIES; ++copy) {
        error = MoveUnlessTaken(path, DamagedCopy(path, copy));
        if (error != std::errc::file_exists) break;
    }
    if (error) return Cannot("keep", path, error);
    return {};
}

bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos && name.find('\0') == name.npos;
}

void SweepLeftovers(const std::string& folder) {
    std::error_code error;
    fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
        const auto writer = WriterOfTemporary(entry->path().filename().native());
        // Signal 0 only asks whether the process is there.
        if (writer && kill(*writer, 0) != 0 && errno == ESRCH) unlink(entry->path().c_str());
    }
}

}  // namespace quelora::Files
