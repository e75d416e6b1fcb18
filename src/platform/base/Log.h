#pragma once

#include <fmt/core.h>

#include <string>

#include "platform/base/Event.h"

namespace quelora {

enum class LogType { Information, Warning, Error };

struct LogMessage {
    LogType Type;
    std::string Text;
};

/// Lines for developers, on standard error. Error lines may leave the machine, so none may hold a secret.
/// Information lines are printed only when the variable `SPDLOG_LEVEL` is `info`.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Information, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// Keeps `secret` out of every further line of this run, even one that quotes a server's answer.
    static void Conceal(const std::string& secret);

    /// Raised for every line, printed or not. Subscriptions outlast a run of the game.
    static Event<const LogMessage&>& MessageLogged();

private:
    static void Write(LogType type, std::string text);
};

}  // namespace quelora
