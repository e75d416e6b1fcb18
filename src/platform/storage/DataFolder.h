#pragma once

#include <string>

#include "platform/base/Result.h"

/// The folder that holds everything the game keeps between runs.
namespace quelora::DataFolder {

/// "quelora" in `$XDG_DATA_HOME`.
std::string DefaultPath();

/// Makes `path` the data folder of this run. It is created when missing; one that cannot be written is refused.
Result<> Open(const std::string& path);

/// An absolute path without a closing slash. Asking before `Open` is a programming error.
const std::string& Path();

}  // namespace quelora::DataFolder
