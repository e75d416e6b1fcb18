/*
 * Sends each line along one path: known secrets become three stars, the logger prints the text if
 * its level allows, and then the subscribers get it. The logger is made when the first line is
 * written.
 */
#include "platform/base/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>
#include <set>
#include "platform/base/RunState.h"

namespace quelora {
namespace {

std::shared_ptr<spdlog::logger> MakeLogger() {
    auto logger = spdlog::stderr_logger_st("quelora");
    logger->set_pattern("%l: %v");
    logger->set_level(spdlog::level::warn);
    // Comes after the default level, so that the environment can override it; the other way round,
    // the default would win.
    spdlog::cfg::load_env_levels();
    return logger;
}

spdlog::level::level_enum LevelOf(LogType type) {
    if (type == LogType::Error) return spdlog::level::err;
    return type == LogType::Warning ? spdlog::level::warn : spdlog::level::info;
}

/// Anything shorter is no secret, and would blot out ordinary words.
constexpr std::size_t SHORTEST_SECRET = 6;

/// In reverse order, so that a secret comes before any other that it starts with.
std::set<std::string, std::greater<>>& Secrets() {
    static auto& secrets = RunState<std::set<std::string, std::greater<>>>();
    return secrets;
}

void BlotOutSecrets(std::string& text) {
    constexpr std::string_view BLOT = "***";
    for (const std::string& secret : Secrets()) {
        // The search resumes behind the stars, so it moves on even if a secret consists of stars
        // itself.
        for (auto at = text.find(secret); at != text.npos; at = text.find(secret, at + BLOT.size())) {
            text.replace(at, secret.size(), BLOT);
        }
    }
}

}  // namespace

void Log::Conceal(const std::string& secret) {
    if (secret.size() >= SHORTEST_SECRET) Secrets().insert(secret);
}

Event<const LogMessage&>& Log::MessageLogged() {
    static Event<const LogMessage&> event;
    return event;
}

void Log::Write(LogType type, std::string text) {
    static const auto logger = MakeLogger();
    BlotOutSecrets(text);
    logger->log(LevelOf(type), spdlog::string_view_t(text));
    // The text may be moved only now, as the logger reads it through a view.
    MessageLogged().Raise({type, std::move(text)});
}

}  // namespace quelora
