#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Result.h"

/// The files that the game stores. Nothing here throws, and a failure names the path and the cause.
namespace quelora::Files {

/// Several times the largest map that the game accepts.
inline constexpr std::size_t MAX_BYTES = std::size_t{32} << 20;

/// Whether `path` is an ordinary file.
bool Exists(const std::string& path);

/// The whole file; one that is longer than `maxBytes` fails unread.
Result<std::string> Read(const std::string& path, std::size_t maxBytes = MAX_BYTES);

/// Replaces the whole file, creating its folder when that is missing. Whatever goes wrong and whenever the process
/// dies, the file is afterwards the old one or the new one; after a failure it is the old one. Only the owner can
/// read it.
Result<> Write(const std::string& path, std::string_view content);

/// Replaces a file that the game reads back, as `Write` does. A file already there that `readsBack` cannot read is
/// first kept as a damaged copy (`KeepDamaged`), so that writing loses nothing; while it cannot be kept, nothing is
/// written and the damaged file stays where it is.
Result<> Replace(const std::string& path, std::string_view content, const std::function<bool()>& readsBack);

/// A file that is not there counts as deleted.
Result<> Delete(const std::string& path);

/// Creates the folder and those above it, as far as they are missing.
Result<> CreateFolder(const std::string& path);

/// The names (not paths) of the files in a folder, sorted; none when the folder is missing.
std::vector<std::string> List(const std::string& folder);

/// Moves a file that cannot be read aside, so that writing a fresh one loses nothing: to `path` + ".damaged", or when
/// that is taken to ".damaged-2", ".damaged-3" and so on. A copy is never overwritten. An empty file is left in place.
Result<> KeepDamaged(const std::string& path);

/// Whether `name` can only mean an entry of the folder that it is appended to.
bool IsPlainName(std::string_view name);

/// Deletes what writes left behind, anywhere below `folder`, when their process died.
void SweepLeftovers(const std::string& folder);

}  // namespace quelora::Files
