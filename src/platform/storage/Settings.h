#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace quelora {

/// What an installation is told about the world around it; settings.example.toml documents every key. Tokens, keys
/// and the pass phrase are secrets: they never go into a log line or an error.
struct Settings {
    struct MapService {
        /// Ends in a slash.
        std::string Address;
        std::string TokenOne, TokenTwo, TokenThree, PassPhrase;
        /// 32 hexadecimal digits.
        std::string Iv;
    };
    struct TranslationService {
        std::string Address, Key;
    };
    struct AnalyticsService {
        std::string Address, TrackingId;
    };
    /// Each is empty when it is not set.
    struct WebLinks {
        std::string Privacy, Licence, Chat;
    };

    std::string ApplicationId = "com.Tarnwell.Quelora";
    std::optional<MapService> Service;
    std::optional<TranslationService> Translation;
    std::optional<AnalyticsService> Analytics;
    WebLinks Links;

    /// The settings of this run; the defaults until start-up assigns what it has loaded.
    static Settings& Current();

    /// "quelora/settings.toml" in `$XDG_CONFIG_HOME`.
    static std::string DefaultPath();

    /// Reads the file. An empty `path` means the default one, which alone may be missing. A failure is one line.
    static Result<Settings> Load(const std::string& path);
    static Result<Settings> Parse(std::string_view text);
};

}  // namespace quelora
