/*
 * Sends texts to the translation server as one JSON request and reports the result through an
 * event. `Translate` returns a number at once; later the HTTP callback has `ParseAnswer` check the
 * body, and raises `Succeeded` or `Failed` with that number.
 */
#include "platform/net/TranslationClient.h"

#include <nlohmann/json.hpp>

#include "platform/net/Http.h"
#include "platform/storage/Settings.h"

namespace quelora {
namespace {

using Json = nlohmann::json;

/// Parsed JSON takes many times the room of its text.
constexpr std::size_t MAX_ANSWER_BYTES = std::size_t{1} << 20;

/// Empty when there is no such text.
std::string DetectedLanguage(const Json& answer, std::size_t index) {
    const auto all = answer.find("detectedLanguage");
    if (all == answer.end() || !all->is_array() || index >= all->size()) return {};
    // `find` on a value that is not an object gives its end, so an odd entry yields an empty
    // language instead of an exception.
    const auto language = (*all)[index].find("language");
    return language != (*all)[index].end() && language->is_string() ? language->get<std::string>() : "";
}

}  // namespace

int TranslationClient::Translate(const std::vector<std::string>& texts, const std::string& languageCode,
                                 const std::string& format) {
    const auto& server = Settings::Current().Translation;
    if (!server || texts.empty()) return NOT_STARTED;

    const Json body{
        {"q", texts}, {"source", "auto"}, {"target", languageCode}, {"format", format}, {"api_key", server->Key}};
    // Invalid UTF-8 in a text is replaced while dumping, where the default would throw.
    auto request = HttpRequest::Json(server->Address + (server->Address.ends_with('/') ? "translate" : "/translate"),
                                     body.dump(-1, ' ', false, Json::error_handler_t::replace));
    request.TimeLimit = TIME_LIMIT_SECONDS;

    // Counts from 0, so the first number cannot be mistaken for `NOT_STARTED`.
    const int number = _requestsStarted++;
    Http::Send(std::move(request), [number, count = texts.size()](const Result<std::string>& outcome) {
        // A failed transfer skips `ParseAnswer`, and its reason goes on to `Failed`.
        const auto translations = outcome.and_then([&](const std::string& json) { return ParseAnswer(json, count); });
        translations ? Succeeded.Raise(*translations, number) : Failed.Raise(translations.error(), number);
    });
    return number;
}

Result<std::vector<Translation>> TranslationClient::ParseAnswer(std::string_view json, std::size_t count) {
    if (json.size() > MAX_ANSWER_BYTES) return Failure("the answer is too large");
    // With exceptions off, malformed JSON gives a discarded value in which `find` finds nothing,
    // so it fails the check below.
    const Json answer = Json::parse(json, nullptr, false);
    const auto texts = answer.find("translatedText");
    if (texts == answer.end() || !texts->is_array() || texts->size() != count) {
        return Failure("the answer does not hold one translation for each text");
    }
    std::vector<Translation> translations;
    for (const Json& text : *texts) {
        if (!text.is_string()) return Failure("a translation is not a text");
        // The size before the push is the index of the current text, which pairs it with its entry
        // in `detectedLanguage`.
        translations.push_back({text.get<std::string>(), DetectedLanguage(answer, translations.size())});
    }
    return translations;
}

}  // namespace quelora
