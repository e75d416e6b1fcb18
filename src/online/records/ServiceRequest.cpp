/*
 * Turns a request's items into the encrypted text that the map service expects, and back. Seal
 * encrypts the groups that PlainText writes; Open decrypts with the same key and vector, compares
 * the tokens, splits the rest into groups and takes the version off the end. Both sides build the
 * token prefix with one helper, so they cannot drift apart.
 */
#include "online/records/ServiceRequest.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>

#include "platform/net/StringCrypto.h"

namespace quelora::ServiceRequest {
namespace {

/// No operation has more than nine.
constexpr std::size_t MAX_ITEMS = 16;

std::string Opening(const Settings::MapService& service) {
    return fmt::format("{{{}}}{{{}}}{{{}}}", service.TokenOne, service.TokenTwo, service.TokenThree);
}

// Dropping braces keeps an item from ending its group early: "4{2}" is written as {42}.
void AppendGroup(std::string& text, std::string_view item) {
    text += '{';
    std::ranges::remove_copy_if(item, std::back_inserter(text), [](char c) { return c == '{' || c == '}'; });
    text += '}';
}

// For "{a}{bc}", the first round finds the closing brace at 2, takes one character and drops
// three. An opening brace at the front puts the closing one at 1 or later, so the length cannot go
// below zero; "{}" gives an empty item.
Result<Items> SplitGroups(std::string_view text) {
    Items items;
    while (!text.empty()) {
        const std::size_t end = text.find('}');
        if (text.front() != '{' || end == text.npos || items.size() == MAX_ITEMS) return Failure("malformed groups");
        items.emplace_back(text.substr(1, end - 1));
        text.remove_prefix(end + 1);
    }
    return items;
}

}  // namespace

// With tokens a, b, c and items 5 and "", this gives {a}{b}{c}{5}{}{3}.
std::string PlainText(const Settings::MapService& service, const Items& items) {
    std::string text = Opening(service);
    for (const std::string& item : items) AppendGroup(text, item);
    AppendGroup(text, CURRENT_DATABASE_VERSION);
    return text;
}

Result<std::string> Seal(const Settings::MapService& service, const Items& items) {
    return StringCrypto::EncryptString(PlainText(service, items), StringCrypto::Sha256(service.PassPhrase),
                                       StringCrypto::FromHex(service.Iv));
}

Result<Items> Open(const Settings::MapService& service, std::string_view sealed) {
    const auto text = StringCrypto::DecryptString(sealed, StringCrypto::Sha256(service.PassPhrase),
                                                  StringCrypto::FromHex(service.Iv));
    if (!text) return Failure(text.error());
    const std::string opening = Opening(service);
    if (!text->starts_with(opening)) return Failure("wrong tokens");

    auto items = SplitGroups(std::string_view(*text).substr(opening.size()));
    if (!items) return items;
    // The emptiness test has to come first, since back() on an empty vector is undefined.
    if (items->empty() || items->back() != CURRENT_DATABASE_VERSION) return Failure("wrong version");
    items->pop_back();
    return items;
}

}  // namespace quelora::ServiceRequest
