#pragma once

#include <optional>
#include <string>

#include "platform/device/Engine.h"

namespace quelora {

/// The arguments that the game and its driver share.
class CommandLine {
public:
    /// Reads the arguments into `options`; only a headless run takes a seed. Returns an exit code when the program has
    /// nothing left to do, because it has printed its help, its version or what is wrong.
    static std::optional<int> Read(int argc, char** argv, const std::string& description, EngineOptions& options);
    /// Says on one line of standard error why the program cannot start, and returns its exit code.
    static int Refuse(std::string reason);
};

}  // namespace quelora
