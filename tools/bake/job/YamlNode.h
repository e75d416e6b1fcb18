#pragma once

#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bake/job/Mistake.h"
#include "platform/base/Math.h"

namespace quelora {

/// A value of a YAML source that knows its line, also after it has been merged into another file's tree. Each reader
/// refuses a value of the wrong kind.
struct YamlNode {
    enum class Kinds { Nothing, Scalar, List, Map };

    Kinds Kind = Kinds::Nothing;
    SourceLine Where;
    /// The key that it stands under, in a map.
    std::string Key;
    std::string Scalar;
    bool Quoted = false;
    /// The elements of a list or the entries of a map, in the order of the file.
    std::vector<YamlNode> Children;

    static YamlNode Parse(const std::string& text, const std::string& file);

    bool IsNothing() const { return Kind == Kinds::Nothing; }
    bool IsScalar() const { return Kind == Kinds::Scalar; }
    bool IsList() const { return Kind == Kinds::List; }
    bool IsMap() const { return Kind == Kinds::Map; }

    const std::string& Text() const;
    float Number() const;
    int Integer() const;
    bool Flag() const;
    Vec2 Point() const;
    /// The position of the text among `names`.
    std::size_t OneOf(std::span<const std::string_view> names) const;
    /// Nothing counts as an empty list and as an empty map.
    const std::vector<YamlNode>& Elements() const;
    const std::vector<YamlNode>& Entries() const;

    const YamlNode* Find(std::string_view key) const;
    YamlNode* Find(std::string_view key);
    /// An entry that has to be there.
    const YamlNode& operator[](std::string_view key) const;
    std::string TextOr(std::string_view key, std::string_view otherwise) const;
    float NumberOr(std::string_view key, float otherwise) const;
    bool FlagOr(std::string_view key, bool otherwise) const;
    Vec2 PointOr(std::string_view key, Vec2 otherwise) const;
    std::span<const YamlNode> ElementsOf(std::string_view key) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    /// Removes an entry and returns it; nothing if it is not there.
    YamlNode Take(std::string_view key);

    /// Plain scalars become numbers and flags where they read as such.
    nlohmann::ordered_json ToJson() const;
};

}  // namespace quelora
