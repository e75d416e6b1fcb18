/*
 * Reads settings from TOML and stops at the first mistake. Parsing walks the top-level entries,
 * picks by name the fields that each may fill, and matches the keys of a section against that
 * list; every value is checked before it is stored through the pointer in its key. An error
 * returns along the same path, with its line set where it arose and the file's path added by
 * `Load`.
 */
#include "platform/storage/Settings.h"

#include <fmt/core.h>
#include <toml++/toml.h>

#include <algorithm>

#include "platform/base/RunState.h"
#include "platform/storage/Files.h"
#include "platform/storage/UserFolder.h"

namespace quelora {
namespace {

constexpr std::size_t MAX_FILE_BYTES = std::size_t{64} << 10;
constexpr std::size_t IV_DIGITS = 32;

enum class Form { Text, Address, Iv };

// `Value` points into the settings being filled, so a key must not outlive them.
struct Key {
    std::string_view Name;
    std::string* Value;
    Form Expected = Form::Text;
};

/// Errors give the line and our own name for the key. Nothing from the file is quoted, since any of it may be a secret.
auto ErrorAt(const toml::source_region& where, std::string_view problem) {
    return Failure(fmt::format("line {}: {}", where.begin.line, problem));
}

Result<> ReadValue(const toml::node& node, const Key& key) {
    const auto mustBe = [&](const char* what) {
        return ErrorAt(node.source(), fmt::format("{} must be {}", key.Name, what));
    };
    if (!node.is_string()) return mustBe("a text in quotes");
    const std::string& value = node.as_string()->get();
    // The comparison is case-sensitive, and an empty text fails it too.
    if (key.Expected == Form::Address && !value.starts_with("https://") && !value.starts_with("http://")) {
        return mustBe("an address that starts with https:// or http://");
    }
    if (key.Expected == Form::Iv &&
        (value.size() != IV_DIGITS || value.find_first_not_of("0123456789abcdefABCDEF") != value.npos)) {
        return mustBe("32 hexadecimal digits");
    }
    *key.Value = value;
    return {};
}

Result<> ReadTable(const toml::node& node, std::initializer_list<Key> keys, bool needsAll = true) {
    const toml::table* table = node.as_table();
    if (!table) return ErrorAt(node.source(), "this must be a [section]");
    for (const auto& [name, value] : *table) {
        const Key* key = std::ranges::find(keys, name.str(), &Key::Name);
        // Refusing unknown names brings a misspelt key to light even in a section where nothing is
        // required.
        if (key == keys.end()) return ErrorAt(name.source(), "this section has no such key");
        if (auto read = ReadValue(value, *key); !read) return read;
    }
    // Looks at the stored values, not at the names met, so a key that is present with an empty
    // text counts as missing.
    for (const Key& key : keys) {
        if (needsAll && key.Value->empty())
            return ErrorAt(node.source(), fmt::format("this section needs {}", key.Name));
    }
    return {};
}

Result<> ReadService(const toml::node& node, Settings::MapService& service) {
    auto read = ReadTable(node, {{"address", &service.Address, Form::Address},
                                 {"token_one", &service.TokenOne},
                                 {"token_two", &service.TokenTwo},
                                 {"token_three", &service.TokenThree},
                                 {"pass_phrase", &service.PassPhrase},
                                 {"iv", &service.Iv, Form::Iv}});
    // Has to follow `ReadTable`, whose search for missing keys would take a lone slash for an
    // address. An address ending in "/api" is kept as "/api/".
    if (!service.Address.ends_with('/')) service.Address += '/';
    return read;
}

Result<> ReadEntry(const toml::key& key, const toml::node& node, Settings& settings) {
    const std::string_view name = key.str();
    if (name == "application_id") return ReadValue(node, {name, &settings.ApplicationId});
    // `emplace` marks the section as present and gives the keys something to point into. If
    // reading then fails, the half-filled section is dropped with the whole result in `Parse`.
    if (name == "service") return ReadService(node, settings.Service.emplace());
    if (name == "translation") {
        auto& translation = settings.Translation.emplace();
        return ReadTable(node, {{"address", &translation.Address, Form::Address}, {"key", &translation.Key}});
    }
    if (name == "analytics") {
        auto& analytics = settings.Analytics.emplace();
        return ReadTable(node,
                         {{"address", &analytics.Address, Form::Address}, {"tracking_id", &analytics.TrackingId}});
    }
    if (name == "links") {
        // None of the links is required, and their form is not checked.
        auto& links = settings.Links;
        return ReadTable(node, {{"privacy", &links.Privacy}, {"licence", &links.Licence}, {"chat", &links.Chat}},
                         false);
    }
    return ErrorAt(key.source(), "there is no such setting");
}

}  // namespace

// `Load` and `Parse` return a value of their own and leave this one alone; putting it to use is up
// to the caller.
Settings& Settings::Current() {
    static Settings& current = RunState<Settings>();
    return current;
}

std::string Settings::DefaultPath() {
    return UserFolder("XDG_CONFIG_HOME", ".config") + "/settings.toml";
}

Result<Settings> Settings::Load(const std::string& path) {
    // The default file may be missing, which gives plain default settings, whereas a path that was
    // passed in must be readable. The call to itself goes one level deep, since the default path
    // is never empty.
    if (path.empty()) return Files::Exists(DefaultPath()) ? Load(DefaultPath()) : Settings();
    const auto text = Files::Read(path, MAX_FILE_BYTES);
    if (!text) return Failure(text.error());
    return Parse(*text).map_error([&](const std::string& problem) { return path + ", " + problem; });
}

Result<Settings> Settings::Parse(std::string_view text) {
    toml::table root;
    try {
        root = toml::parse(text);
    } catch (const toml::parse_error& error) {
        // The parser's own description is left out, because it may quote the file.
        return ErrorAt(error.source(), "this is not valid TOML");
    }

    Settings settings;
    // The table is sorted by name, so of two mistakes the one reported need not be the one higher
    // up in the file.
    for (const auto& [key, node] : root) {
        // A bare heading is as good as none.
        if (node.is_table() && node.as_table()->empty()) continue;
        if (auto read = ReadEntry(key, node, settings); !read) return Failure(read.error());
    }
    return settings;
}

}  // namespace quelora
