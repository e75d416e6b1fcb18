/*
 * Converts parsed YAML into a tree of nodes that remember their source line, and reads typed
 * values from it. Scalars stay text until a reader asks for a number, flag or point, and a value
 * that does not fit is refused with its key and line. Keyed lookups go through `Find`, which
 * accepts an empty node as a map without entries. `ToJson` goes the other way and guesses the type
 * of unquoted scalars.
 */
#include "bake/job/YamlNode.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <utility>

#include "platform/base/ParseNumber.h"

namespace quelora {
namespace {

/// Deep enough for any asset; it stops an alias that contains itself.
constexpr int MAX_DEPTH = 100;

YamlNode Convert(const YAML::Node& from, const SourceLine& where, int depth) {
    if (depth > MAX_DEPTH) Refuse(where, "nested too deeply");
    // yaml-cpp counts lines from 0, messages from 1.
    const auto lineOf = [&](const YAML::Node& node) { return SourceLine{where.File, node.Mark().line + 1}; };
    // A null value matches none of the cases below and keeps the default kind.
    YamlNode node{.Where = where};
    if (from.IsScalar()) {
        node.Kind = YamlNode::Kinds::Scalar;
        node.Scalar = from.Scalar();
        // yaml-cpp gives quoted scalars the tag "!". Keeping that lets "12" in quotes stay a text
        // in the JSON.
        node.Quoted = from.Tag() == "!";
    } else if (from.IsSequence()) {
        node.Kind = YamlNode::Kinds::List;
        for (const auto& element : from) node.Children.push_back(Convert(element, lineOf(element), depth + 1));
    } else if (from.IsMap()) {
        node.Kind = YamlNode::Kinds::Map;
        std::set<std::string> keys;
        for (const auto& entry : from) {
            // An entry is placed at its key, even when its value starts on a later line.
            const SourceLine line = lineOf(entry.first);
            if (!entry.first.IsScalar()) Refuse(line, "a key must be a plain word");
            const std::string& key = entry.first.Scalar();
            if (!keys.insert(key).second) Refuse(line, "the key '{}' occurs twice", key);
            node.Children.push_back(Convert(entry.second, line, depth + 1));
            node.Children.back().Key = key;
        }
    }
    return node;
}

// For an Order of x the message reads "'Order' must be a whole number, not 'x'". List elements
// have no key and are called "this".
[[noreturn]] void RefuseKind(const YamlNode& node, std::string_view expected) {
    const std::string subject = node.Key.empty() ? "this" : "'" + node.Key + "'";
    Refuse(node.Where, "{} must be {}{}", subject, expected, node.IsScalar() ? ", not '" + node.Scalar + "'" : "");
}

nlohmann::ordered_json ScalarToJson(const YamlNode& node) {
    if (node.Quoted) return node.Scalar;
    if (node.Scalar == "true" || node.Scalar == "false") return node.Scalar == "true";
    // Whole numbers are tried first, so that 5 is written as 5 and not as 5.0.
    if (const auto whole = ParseNumber<std::int64_t>(node.Scalar)) return *whole;
    if (const auto number = ParseNumber<double>(node.Scalar)) return *number;
    return node.Scalar;
}

}  // namespace

YamlNode YamlNode::Parse(const std::string& text, const std::string& file) {
    try {
        return Convert(YAML::Load(text), {file}, 0);
    } catch (const YAML::Exception& error) {
        // Turns a syntax error into a `Mistake` like the others; those thrown by `Convert` pass
        // through unchanged.
        Refuse({file, error.mark.line + 1}, "{}", error.msg);
    }
}

const std::string& YamlNode::Text() const {
    if (!IsScalar()) RefuseKind(*this, "a text");
    return Scalar;
}

float YamlNode::Number() const {
    const auto number = ParseNumber<float>(Scalar);
    if (!number) RefuseKind(*this, "a number");
    return *number;
}

int YamlNode::Integer() const {
    const auto number = ParseNumber<int>(Scalar);
    if (!number) RefuseKind(*this, "a whole number");
    return *number;
}

bool YamlNode::Flag() const {
    if (Scalar != "true" && Scalar != "false") RefuseKind(*this, "true or false");
    return Scalar == "true";
}

Vec2 YamlNode::Point() const {
    if (!IsList() || Children.size() != 2) RefuseKind(*this, "a pair of numbers");
    return {Children[0].Number(), Children[1].Number()};
}

// The result is the position in `names`, so the order of that list matters to the caller.
std::size_t YamlNode::OneOf(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, Scalar);
    if (found == names.end()) RefuseKind(*this, fmt::format("one of {}", fmt::join(names, ", ")));
    return found - names.begin();
}

const std::vector<YamlNode>& YamlNode::Elements() const {
    // A key with nothing after it counts as an empty list, the same as [].
    if (!IsList() && !IsNothing()) RefuseKind(*this, "a list");
    return Children;
}

const std::vector<YamlNode>& YamlNode::Entries() const {
    if (!IsMap() && !IsNothing()) RefuseKind(*this, "a map of keys and values");
    return Children;
}

// Null means that the key is absent; a key without a value still gives a node. The pointer holds
// until the children change.
const YamlNode* YamlNode::Find(std::string_view key) const {
    const auto found = std::ranges::find(Entries(), key, &YamlNode::Key);
    return found == Children.end() ? nullptr : &*found;
}

YamlNode* YamlNode::Find(std::string_view key) {
    // `as_const` picks the overload above instead of calling this one again. The cast only gives
    // back the access that the caller already had.
    return const_cast<YamlNode*>(std::as_const(*this).Find(key));
}

const YamlNode& YamlNode::operator[](std::string_view key) const {
    const YamlNode* entry = Find(key);
    if (!entry) Refuse(Where, "'{}' is missing", key);
    return *entry;
}

// The fallback is for an absent key. One that is there but empty or of another kind is refused, so
// a slip in an asset is not hidden by the default.
std::string YamlNode::TextOr(std::string_view key, std::string_view otherwise) const {
    const YamlNode* entry = Find(key);
    return entry ? entry->Text() : std::string(otherwise);
}

float YamlNode::NumberOr(std::string_view key, float otherwise) const {
    const YamlNode* entry = Find(key);
    return entry ? entry->Number() : otherwise;
}

bool YamlNode::FlagOr(std::string_view key, bool otherwise) const {
    const YamlNode* entry = Find(key);
    return entry ? entry->Flag() : otherwise;
}

Vec2 YamlNode::PointOr(std::string_view key, Vec2 otherwise) const {
    const YamlNode* entry = Find(key);
    return entry ? entry->Point() : otherwise;
}

// The span looks into this node's own children and must not outlive them.
std::span<const YamlNode> YamlNode::ElementsOf(std::string_view key) const {
    const YamlNode* entry = Find(key);
    return entry ? entry->Elements() : std::span<const YamlNode>();
}

// Checks this level alone; nested maps need a call of their own.
void YamlNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const YamlNode& entry : Entries()) {
        if (std::ranges::count(keys, entry.Key) == 0) {
            Refuse(entry.Where, "unknown key '{}'; known are {}", entry.Key, fmt::join(keys, ", "));
        }
    }
}

YamlNode YamlNode::Take(std::string_view key) {
    YamlNode* entry = Find(key);
    // The empty result carries this node's line, so a later complaint about it still points into
    // the file.
    if (!entry) return {.Where = Where};
    YamlNode taken = std::move(*entry);
    // Erasing keeps the order of the remaining entries but moves the later ones, so pointers from
    // an earlier `Find` no longer hold.
    Children.erase(Children.begin() + (entry - Children.data()));
    return taken;
}

nlohmann::ordered_json YamlNode::ToJson() const {
    if (IsNothing()) return nullptr;
    if (IsScalar()) return ScalarToJson(*this);
    // The ordered kind keeps keys as the source has them instead of sorting them.
    auto json = IsList() ? nlohmann::ordered_json::array() : nlohmann::ordered_json::object();
    for (const YamlNode& child : Children) {
        if (IsList()) {
            json.push_back(child.ToJson());
        } else {
            json[child.Key] = child.ToJson();
        }
    }
    return json;
}

}  // namespace quelora
