/*
 * Gives cautious access to a parsed JSON document. A node is a raw pointer to one value plus a
 * share in the document that owns it, so a node of any depth keeps the whole document alive.
 * Lookups that find nothing give an absent node, which converts to an empty value without a
 * message; a present value of the wrong kind is logged. Only then is the place of the value worked
 * out, by searching the document for it.
 */
#include "platform/storage/DataNode.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/base/Log.h"
#include "platform/storage/Resources.h"

namespace quelora {
namespace {

using Json = nlohmann::ordered_json;

// Compares addresses, not contents, because equal values can occur in many places. The path grows
// on the way down: the second item of "children" in the root is found at "/children/1".
std::optional<Json::json_pointer> PointerTo(const Json* target, const Json& value, const Json::json_pointer& at) {
    if (&value == target) return at;
    if (!value.is_structured()) return std::nullopt;
    for (const auto& item : value.items()) {
        if (auto found = PointerTo(target, item.value(), at / item.key())) return found;
    }
    return std::nullopt;
}

}  // namespace

struct DataNode::Document {
    std::string ResourcePath;
    Json Root;
};

DataNode::DataNode(std::shared_ptr<const Document> document, const Json* value)
    : _document(std::move(document)), _value(value) {}

DataNode DataNode::Parse(std::string_view text, std::string resourcePath) {
    auto document = std::make_shared<Document>(Document{std::move(resourcePath), Json::parse(text, nullptr, false)});
    if (document->Root.is_discarded()) return {};
    // The address is taken only now that the document has its final place on the heap; nodes see
    // it as const, so pointers into it stay valid.
    return {document, &document->Root};
}

bool DataNode::IsString() const {
    return _value && _value->is_string();
}

bool DataNode::IsNumber() const {
    return _value && _value->is_number();
}

bool DataNode::IsList() const {
    return _value && _value->is_array();
}

bool DataNode::IsMap() const {
    return _value && _value->is_object();
}

DataNode DataNode::operator[](std::string_view key) const {
    if (!IsMap()) return {};
    const auto found = _value->find(std::string(key));
    return found == _value->end() ? DataNode() : DataNode(_document, &*found);
}

std::vector<DataNode> DataNode::Items() const {
    std::vector<DataNode> items;
    // Absent and null both count as an empty list without a message; any other kind is reported.
    if (!_value || _value->is_null() || !Expect(IsList(), "a list")) return items;
    items.reserve(_value->size());
    for (const Json& item : *_value) items.push_back({_document, &item});
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
    std::vector<std::pair<std::string, DataNode>> members;
    if (!_value || _value->is_null() || !Expect(IsMap(), "a map")) return members;
    members.reserve(_value->size());
    // The JSON type is the ordered one, so members come in the order in which they were written.
    for (const auto& item : _value->items()) members.emplace_back(item.key(), DataNode(_document, &item.value()));
    return members;
}

std::string DataNode::AsString() const {
    if (IsString()) return _value->get<std::string>();
    if (!_value || _value->is_null()) return {};
    return Expect(_value->is_primitive(), "a text") ? _value->dump() : std::string();
}

float DataNode::AsFloat() const {
    // The check has to come first, since the library throws when a value of another kind is
    // converted to a number.
    return Expect(IsNumber(), "a number") ? _value->get<float>() : 0;
}

int DataNode::AsInt() const {
    return Expect(IsNumber(), "a number") ? _value->get<int>() : 0;
}

bool DataNode::AsBool() const {
    return Expect(_value && _value->is_boolean(), "true or false") && _value->get<bool>();
}

void DataNode::Fail(std::string_view message) const {
    Log::Error("{}: {}", Where(), message);
}

bool DataNode::Expect(bool holds, std::string_view kind) const {
    if (!holds && _value) Fail(fmt::format("expected {}", kind));
    return holds;
}

// The bake keeps the source lines in a file of their own, so they cost nothing until there is a mistake.
std::string DataNode::Where() const {
    if (!_document) return "missing data";
    const DataNode sources = Resources::LoadData(".sources/" + _document->ResourcePath);
    // Climbs until some level has a known line: "/children/1/size", then "/children/1",
    // "/children" and last the root. The root is looked up before the loop gives up, and it cannot
    // be popped any further.
    for (auto pointer = *PointerTo(_value, _document->Root, Json::json_pointer());; pointer.pop_back()) {
        if (const DataNode line = sources[pointer.to_string()]) return line.AsString();
        if (pointer.empty()) return _document->ResourcePath;
    }
}

}  // namespace quelora
