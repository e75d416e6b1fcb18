/*
 * Holds all preferences as one JSON object in memory, read from the file at first use. Getters
 * look only there, while each change rewrites the whole file. When storing fails, the error is
 * logged and the new value still holds for this run.
 */
#include "platform/storage/Preferences.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/base/Log.h"
#include "platform/base/RunState.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

namespace quelora::Preferences {
namespace {

using Json = nlohmann::json;

// A longer file fails to read and so counts as damaged.
constexpr std::size_t MAX_FILE_BYTES = std::size_t{1} << 20;

std::optional<Json>& loaded = RunState<std::optional<Json>>();

std::string FilePath() {
    return DataFolder::Path() + "/Preferences.json";
}

/// Nothing when the file is missing or damaged.
std::optional<Json> ReadFile() {
    const auto text = Files::Read(FilePath(), MAX_FILE_BYTES);
    // The file is one flat object; dropping what lies deeper keeps a damaged one from nesting without end.
    const auto isFlat = [](int depth, Json::parse_event_t, const Json&) { return depth <= 1; };
    // Parsing does not throw here; a failed read or parse gives something that is no object, which
    // the next line turns into nothing.
    Json values = text ? Json::parse(*text, isFlat, false) : Json();
    return values.is_object() ? std::optional(std::move(values)) : std::nullopt;
}

Json& Values() {
    if (!loaded) loaded = ReadFile().value_or(Json::object());
    return *loaded;
}

void Set(const std::string& key, const Json& value) {
    Values()[key] = value;
    const auto readsBack = [] { return ReadFile().has_value(); };
    const auto written =
        Files::Replace(FilePath(), Values().dump(2, ' ', false, Json::error_handler_t::replace), readsBack);
    if (!written) Log::Error("Failed to store the preferences: {}", written.error());
}

}  // namespace

int GetInt(const std::string& key, int fallback) {
    // A missing key gives null, which fails the type check just as a wrong kind does.
    const Json value = Values().value(key, Json());
    return value.is_number_integer() ? value.get<int>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const Json value = Values().value(key, Json());
    return value.is_string() ? value.get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) {
    Set(key, value);
}

void SetString(const std::string& key, const std::string& value) {
    Set(key, value);
}

}  // namespace quelora::Preferences
