/*
 * Answers questions about the program and its machine, and holds what a run may change: the
 * locale, the background flag, the request to quit and the opened links. These share one
 * `RunState` struct and are reset together, while the device identifier lives in `Preferences`.
 * `Quit` merely raises a flag, which the engine's loop reads between frames.
 */
#include "platform/device/Application.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <fstream>
#include <random>

#include "platform/base/Log.h"
#include "platform/base/RunState.h"
#include "platform/device/Display.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"

namespace quelora {
namespace {

constexpr char DEVICE_ID_KEY[] = "DeviceIdentifier";
constexpr char UNKNOWN[] = "Unknown";
constexpr std::string_view LINK_SCHEMES[] = {"https://", "http://", "market://", "appmarket://", "amzn://"};

struct ApplicationState {
    bool Quitting = false, RunsInBackground = true;
    std::string Locale;
    std::vector<std::string> OpenedUrls;
};

ApplicationState& state = RunState<ApplicationState>();

std::string Variable(const char* name) {
    // An unset variable gives a null pointer, which a string cannot be made from; unset and empty
    // thus look the same to callers.
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// "pt_BR.UTF-8" gives "pt-BR", and so does the list "pt_BR:en". The C locale gives nothing.
std::string LanguageTag(std::string locale) {
    // Cuts off the encoding, the modifier and the rest of a list: "ca_ES@valencia" leaves "ca_ES",
    // which becomes "ca-ES".
    locale = locale.substr(0, locale.find_first_of(".@:"));
    std::ranges::replace(locale, '_', '-');
    return locale == "C" || locale == "POSIX" ? "" : locale;
}

/// In gettext's order, in which `LANGUAGE` counts only beside a real locale.
std::string LanguageOfEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (Variable(name).empty()) continue;
        // The first variable that is set decides, even if it names no language: with `LC_ALL=C`
        // and `LANG=de_DE` the result is empty, and `LANGUAGE` is ignored.
        const std::string language = LanguageTag(Variable(name)), preferred = LanguageTag(Variable("LANGUAGE"));
        return language.empty() || preferred.empty() ? language : preferred;
    }
    // Reached when none of the three is set.
    return LanguageTag(Variable("LANGUAGE"));
}

}  // namespace

std::string Application::Identifier() {
    return Settings::Current().ApplicationId;
}

std::string Application::ProductName() {
    return "Quelora";
}

std::string Application::Version() {
    return QUELORA_VERSION;
}

std::string Application::SystemLanguage() {
    const std::string language = state.Locale.empty() ? LanguageOfEnvironment() : LanguageTag(state.Locale);
    return language.empty() ? "en" : language;
}

void Application::SetLocale(std::string locale) {
    state.Locale = std::move(locale);
}

std::string Application::DeviceUniqueIdentifier() {
    std::string identifier = Preferences::GetString(DEVICE_ID_KEY);
    if (identifier.empty()) {
        // Not the game's dice: two players who share a seed must not share an identity.
        std::random_device entropy;
        // Each number is padded to eight digits, so the identifier has 32 whatever is drawn.
        identifier = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
        Preferences::SetString(DEVICE_ID_KEY, identifier);
    }
    // Done for a stored identifier as well as a new one, before the caller can log it.
    Log::Conceal(identifier);
    return identifier;
}

std::string Application::OperatingSystemName() {
    utsname system{};
    return uname(&system) == 0 ? fmt::format("{} {} {}", system.sysname, system.release, system.machine) : UNKNOWN;
}

std::string Application::ProcessorName() {
    std::ifstream processors("/proc/cpuinfo");
    for (std::string line; std::getline(processors, line);) {
        // The line reads "model name", a tab, a colon, a space and the name, so the name starts
        // two characters after the separator. Each core repeats it; the first will do.
        const size_t separator = line.find(": ");
        if (line.starts_with("model name") && separator != line.npos) return line.substr(separator + 2);
    }
    return UNKNOWN;
}

std::string Application::GraphicsDeviceName() {
    // An offscreen display does not count as a window, so it gives the unknown name too.
    return Display::Window() ? Display::Window()->RendererName() : UNKNOWN;
}

void Application::Quit() {
    state.Quitting = true;
}

bool Application::IsQuitting() {
    return state.Quitting;
}

bool Application::RunsInBackground() {
    return state.RunsInBackground;
}

void Application::SetRunInBackground(bool run) {
    state.RunsInBackground = run;
}

void Application::OpenUrl(const std::string& url) {
    if (std::ranges::none_of(LINK_SCHEMES, [&](std::string_view scheme) { return url.starts_with(scheme); })) {
        return Log::Warning("Refused to open a link that leads neither to the web nor to a store");
    }
    // Recorded before the desktop is asked, so a link that fails to open is listed as well.
    state.OpenedUrls.push_back(url);
    if (Display::Window() && SDL_OpenURL(url.c_str()) != 0) Log::Warning("Cannot open a link: {}", SDL_GetError());
}

const std::vector<std::string>& Application::OpenedUrls() {
    return state.OpenedUrls;
}

}  // namespace quelora
