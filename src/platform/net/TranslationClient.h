#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Result.h"
#include "platform/base/RunState.h"

namespace quelora {

struct Translation {
    std::string TranslatedText;
    /// Empty when the server does not say.
    std::string DetectedSourceLanguage;
};

/// Translates texts through the LibreTranslate server of the settings. Every request that was started ends in one of
/// the two events, which also give its number.
class TranslationClient {
public:
    static constexpr double TIME_LIMIT_SECONDS = 10;
    static constexpr int NOT_STARTED = -1;

    /// One translation for each text, in their order.
    static inline auto& Succeeded = RunState<Event<const std::vector<Translation>&, int>>();
    static inline auto& Failed = RunState<Event<const std::string&, int>>();

    /// The number of the request; `NOT_STARTED` without a server or without a text.
    static int Translate(const std::vector<std::string>& texts, const std::string& languageCode,
                         const std::string& format);

    /// Refuses an answer that does not hold exactly `count` texts.
    static Result<std::vector<Translation>> ParseAnswer(std::string_view json, std::size_t count);

private:
    static inline int& _requestsStarted = RunState(0);
};

}  // namespace quelora
