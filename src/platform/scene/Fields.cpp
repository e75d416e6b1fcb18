/*
 * Reads template values into described fields by name, and copies those fields between objects.
 * Each field holds an untyped pointer with functions that know its type, so reading and copying
 * share one list. Fields that the data does not name keep what they had.
 */
#include "platform/scene/Fields.h"

#include <algorithm>
#include <charconv>

namespace quelora {

Referable* Copies::Of(const Referable* original) const {
    const auto found = std::ranges::find_if(_pairs, [&](const auto& pair) { return pair.first == original; });
    return found == _pairs.end() ? nullptr : found->second;
}

void Fields::Read(const DataNode& node, const SceneObject* owner) {
    for (const auto& [name, value] : node.Members()) Read(name, value, owner);
}

void Fields::Read(std::string_view name, const DataNode& value, const SceneObject* owner) {
    const auto field = std::ranges::find(_fields, name, &Field::Name);
    if (field == _fields.end()) return value.Fail("unknown field " + std::string(name));
    field->Read(value, field->Value, owner);
}

void Fields::CopyFrom(const Fields& source, const Copies& copies) {
    // Fields pair up by position, so both lists must come from the same `Describe` in the same
    // order.
    for (size_t i = 0; i < _fields.size(); ++i) _fields[i].Copy(_fields[i].Value, source._fields[i].Value, copies);
}

void detail::ReadPlain(const DataNode& node, bool& value) {
    value = node.AsBool();
}

void detail::ReadPlain(const DataNode& node, int& value) {
    value = node.AsInt();
}

void detail::ReadPlain(const DataNode& node, float& value) {
    value = node.AsFloat();
}

void detail::ReadPlain(const DataNode& node, std::string& value) {
    value = node.AsString();
}

void detail::ReadPlain(const DataNode& node, Vec2& value) {
    if (node.IsNumber()) {
        value = Vec2(node.AsFloat());
        return;
    }
    const auto [x, y] = ReadAs<std::array<float, 2>>(node);
    value = {x, y};
}

void detail::ReadPlain(const DataNode& node, Color& value) {
    std::string text = node.AsString();
    // Without alpha the colour is opaque: "#3b2a26" becomes "#3b2a26ff".
    if (text.size() == std::string_view("#rrggbb").size()) text += "ff";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12g456" ends early and is
    // refused.
    if (text.size() != std::string_view("#rrggbbaa").size() || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) {
        return node.Fail("expected a colour such as \"#3b2a26\"");
    }
    // For 0x3b2a26ff the shift leaves 0x3b2a26, and 255 / 255 gives alpha 1.
    value = Color::FromRgb(rgba >> 8).WithAlpha(static_cast<float>(rgba & 0xff) / 255);
}

SceneObject* detail::ReadNodePath(const DataNode& node, const SceneObject* owner) {
    const std::string path = node.AsString();
    // An empty path clears the reference. A path that starts with a slash is searched from the
    // topmost ancestor, others from `owner`.
    if (path.empty()) return nullptr;
    while (owner && owner->Parent() && path[0] == '/') owner = owner->Parent();
    SceneObject* found = owner ? owner->Find(path) : nullptr;
    if (!found) node.Fail("there is no node " + path);
    return found;
}

}  // namespace quelora
