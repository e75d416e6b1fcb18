#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>
#include <span>
#include <utility>

#include "maps/records/RecordEnvelope.h"

namespace quelora {
namespace {

/// With `float` as its real type the parser rounds once, and refuses what would not be finite.
using Json = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

constexpr std::size_t MAX_DEPTH = 32;

/// The escape of a UTF-16 code unit: a backslash, "u" and four hexadecimal digits.
constexpr std::size_t ESCAPE_LENGTH = 6;
constexpr char REPLACEMENT[] = "FFFD";

enum class Surrogate { None, High, Low };

Surrogate SurrogateEscapedAt(std::string_view json, std::size_t at) {
    if (at + ESCAPE_LENGTH > json.size() || json[at] != '\\' || json[at + 1] != 'u') return Surrogate::None;
    unsigned unit = 0;
    const char* digits = json.data() + at + 2;
    const auto [end, problem] = std::from_chars(digits, digits + 4, unit, 16);
    if (problem != std::errc() || end != digits + 4 || unit < 0xD800 || unit > 0xDFFF) return Surrogate::None;
    return unit < 0xDC00 ? Surrogate::High : Surrogate::Low;
}

/// Half of a UTF-16 pair may be escaped on its own, which no UTF-8 text can hold. The parser would refuse the whole
/// record for it; it reads as U+FFFD instead, which the writer too puts in place of what UTF-8 cannot spell. A text
/// without one is not copied.
std::string_view ReplaceLoneSurrogates(std::string_view json, std::string& copy) {
    for (std::size_t at = json.find('\\'); at < json.size(); at = json.find('\\', at)) {
        const Surrogate unit = SurrogateEscapedAt(json, at);
        if (unit == Surrogate::None) {
            // Also steps over an escaped backslash, so that what follows it is not taken for an escape.
            at += 2;
        } else if (unit == Surrogate::High && SurrogateEscapedAt(json, at + ESCAPE_LENGTH) == Surrogate::Low) {
            at += 2 * ESCAPE_LENGTH;
        } else {
            if (json.data() != copy.data()) {
                copy = json;
                json = copy;
            }
            copy.replace(at + 2, 4, REPLACEMENT);
            at += ESCAPE_LENGTH;
        }
    }
    return json;
}

/// Takes the parser's events and puts each value straight into its field, so no tree is built for a text from outside.
class JsonReader final : public nlohmann::json_sax<Json> {
public:
    explicit JsonReader(const RecordSlot& root) : _next(root) {}

    bool null() override { return IsIgnored(TakeSlot()); }
    bool binary(binary_t&) override { return false; }
    bool boolean(bool value) override { return Store(TakeSlot(), value); }
    bool string(std::string& value) override { return Store(TakeSlot(), value); }
    bool number_float(float value, const std::string&) override { return Store(TakeSlot(), value); }
    bool number_integer(std::int64_t value) override { return StoreWhole(value); }
    bool number_unsigned(std::uint64_t value) override { return StoreWhole(value); }

    bool start_array(std::size_t) override {
        const RecordSlot slot = TakeSlot();
        const auto* list = std::get_if<RecordSlot::List>(&slot.Target);
        if (list) list->Resize(list->Value, 0);
        return (list || IsIgnored(slot)) && Enter(slot);
    }

    bool start_object(std::size_t) override {
        const RecordSlot slot = TakeSlot();
        const auto* record = std::get_if<RecordSlot::Record>(&slot.Target);
        if (!(record || IsIgnored(slot)) || !Enter(slot)) return false;
        if (record) record->ListFields(record->Value, _fields);
        return true;
    }

    bool key(std::string& name) override {
        const auto fields = std::span(_fields.All).subspan(_open.back().FirstField);
        const auto field = std::ranges::find(fields, name, &RecordFields::Field::Key);
        if (field != fields.end()) _next = field->Slot;
        return true;
    }

    bool end_array() override { return Leave(); }
    bool end_object() override { return Leave(); }

    bool parse_error(std::size_t, const std::string&, const Json::exception&) override {
        return Fail("the text is not JSON");
    }

    std::string Problem;

private:
    struct OpenValue {
        RecordSlot Slot;
        std::size_t FirstField;
    };

    /// Where the value that begins now belongs.
    RecordSlot TakeSlot() {
        const auto* list = _open.empty() ? nullptr : std::get_if<RecordSlot::List>(&_open.back().Slot.Target);
        if (!list) return std::exchange(_next, {});
        if (++_elements > RecordEnvelope::MAX_ELEMENTS) {
            Fail("the lists are too long");
            return {};
        }
        const std::size_t size = list->Size(list->Value);
        list->Resize(list->Value, size + 1);
        return list->At(list->Value, size);
    }

    /// What is left when a value does not go into its slot: either no field wants it, or the reading fails.
    bool IsIgnored(const RecordSlot& slot) {
        if (!std::holds_alternative<std::monostate>(slot.Target)) return Fail("a value does not fit its field");
        return Problem.empty();
    }

    template <class T>
    bool Store(const RecordSlot& slot, const T& value) {
        T* const* field = std::get_if<T*>(&slot.Target);
        if (field) **field = value;
        return field || IsIgnored(slot);
    }

    bool StoreWhole(auto value) {
        const RecordSlot slot = TakeSlot();
        const auto* number = std::get_if<RecordSlot::Integer>(&slot.Target);
        if (!number || !std::in_range<int>(value)) return Store(slot, static_cast<float>(value));
        number->Set(number->Value, static_cast<int>(value));
        return true;
    }

    bool Enter(const RecordSlot& slot) {
        if (_open.size() == MAX_DEPTH) return Fail("the text is nested too deeply");
        _open.push_back({slot, _fields.All.size()});
        return true;
    }

    bool Leave() {
        const OpenValue closed = _open.back();
        _open.pop_back();
        _fields.All.resize(closed.FirstField);
        const auto* record = std::get_if<RecordSlot::Record>(&closed.Slot.Target);
        const Result<> accepted = record ? record->AfterReading(record->Value) : Result<>();
        return accepted || Fail(accepted.error());
    }

    bool Fail(std::string problem) {
        Problem = std::move(problem);
        return false;
    }

    RecordSlot _next;
    std::vector<OpenValue> _open;
    /// The fields of all the records that are open, the innermost last.
    RecordFields _fields;
    std::size_t _elements = 0;
};

}  // namespace

Result<> RecordEnvelope::ReadJson(std::string_view json, const RecordSlot& root) {
    JsonReader reader(root);
    std::string copy;
    if (!Json::sax_parse(ReplaceLoneSurrogates(json, copy), &reader)) return Failure(reader.Problem);
    return {};
}

}  // namespace quelora
