#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quelora {

/// One value of a baked template or data file. Asking for the wrong kind of value is a mistake in the asset: it is
/// logged as an error with the file and line it was written on, and yields an empty value.
class DataNode {
public:
    DataNode() = default;
    /// The root of the JSON `text` of the resource `resourcePath`; absent when it does not parse.
    static DataNode Parse(std::string_view text, std::string resourcePath);

    explicit operator bool() const { return _value != nullptr; }
    bool IsString() const;
    bool IsNumber() const;
    bool IsList() const;
    bool IsMap() const;

    /// The member `key`; absent when there is none.
    DataNode operator[](std::string_view key) const;
    std::vector<DataNode> Items() const;
    std::vector<std::pair<std::string, DataNode>> Members() const;

    /// A number or a truth value reads as its text.
    std::string AsString() const;
    float AsFloat() const;
    int AsInt() const;
    bool AsBool() const;

    /// Reports a mistake at this value.
    void Fail(std::string_view message) const;

private:
    struct Document;

    DataNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json* value);
    bool Expect(bool holds, std::string_view kind) const;
    std::string Where() const;

    std::shared_ptr<const Document> _document;
    const nlohmann::ordered_json* _value = nullptr;
};

}  // namespace quelora
