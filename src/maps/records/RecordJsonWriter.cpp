#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "maps/records/RecordEnvelope.h"

namespace quelora {
namespace {

/// Writes the text straight from the record: building a tree first would take several frames for a large map.
class JsonWriter {
public:
    void Write(const RecordSlot& slot) {
        std::visit([this](const auto& target) { WriteValue(target); }, slot.Target);
    }

    std::string Text;

private:
    void WriteValue(std::monostate) { Text += "null"; }
    void WriteValue(const bool* value) { Text += *value ? "true" : "false"; }
    void WriteValue(const RecordSlot::Integer& number) { Text += fmt::format_int(number.Get(number.Value)).c_str(); }

    void WriteValue(const float* value) {
        // JSON cannot spell a number that is not finite, and one such must not cost the whole record. A "-0"
        // would be read back as 0, so it is written so.
        fmt::format_to(std::back_inserter(Text), "{}", std::isfinite(*value) && *value != 0 ? *value : 0.0f);
    }

    void WriteValue(const std::string* value) {
        Text += nlohmann::json(*value).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }

    void WriteValue(const RecordSlot::List& list) {
        Text += '[';
        for (std::size_t i = 0, size = list.Size(list.Value); i < size; ++i) {
            if (i > 0) Text += ',';
            Write(list.At(list.Value, i));
        }
        Text += ']';
    }

    void WriteValue(const RecordSlot::Record& record) {
        record.BeforeWriting(record.Value);
        const std::size_t first = _fields.All.size();
        record.ListFields(record.Value, _fields);
        Text += '{';
        for (std::size_t i = first; i < _fields.All.size(); ++i) {
            // A copy, because a nested record makes the list grow.
            const RecordFields::Field field = _fields.All[i];
            Text.append(i > first ? ",\"" : "\"").append(field.Key).append("\":");
            Write(field.Slot);
        }
        Text += '}';
        _fields.All.resize(first);
    }

    /// The fields of all the records that are open, the innermost last.
    RecordFields _fields;
};

}  // namespace

std::string RecordEnvelope::WriteJson(const RecordSlot& root) {
    JsonWriter writer;
    writer.Write(root);
    return std::move(writer.Text);
}

}  // namespace quelora
