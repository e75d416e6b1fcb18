#include "platform/base/Log.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace quelora {
namespace {

std::shared_ptr<spdlog::logger> MakeLogger() {
    auto logger = spdlog::stderr_logger_st("quelora");
    logger->set_pattern("%l: %v");
    logger->set_level(spdlog::level::warn);
    spdlog::cfg::load_env_levels();
    return logger;
}

spdlog::level::level_enum LevelOf(LogType type) {
    if (type == LogType::Error) return spdlog::level::err;
    return type == LogType::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

Event<const LogMessage&>& Log::MessageLogged() {
    static Event<const LogMessage&> event;
    return event;
}

void Log::Write(LogType type, std::string text) {
    static const auto logger = MakeLogger();
    logger->log(LevelOf(type), spdlog::string_view_t(text));
    MessageLogged().Raise({type, std::move(text)});
}

}  // namespace quelora
