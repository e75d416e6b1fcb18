#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "maps/records/RecordFields.h"
#include "platform/base/Base64.h"
#include "platform/base/Result.h"

namespace quelora {

/// The form in which a record (see `RecordFields`) is stored and sent: its JSON text, as the one string of an MS-NRBF
/// stream, in Base64. Decoding gives a whole record or none; the reason is for developers.
class RecordEnvelope {
public:
    /// Of all the lists of one record together, the most that is read. Three bytes of text can ask for a whole element.
    static constexpr std::size_t MAX_ELEMENTS = 400'000;

    template <class Record>
    static std::string Encode(Record record) {
        return Base64::Encode(WriteStringStream(EncodeJson(std::move(record))));
    }

    template <class Record>
    static Result<Record> Decode(std::string_view text) {
        const auto bytes = Base64::Decode(text);
        if (!bytes) return Failure("the text is not Base64");
        return DecodeStream<Record>(*bytes);
    }

    template <class Record>
    static Result<Record> DecodeStream(std::string_view bytes) {
        return ReadStringStream(bytes).and_then(DecodeJson<Record>);
    }

    template <class Record>
    static std::string EncodeJson(Record record) {
        return WriteJson(RecordSlot::Of(record));
    }

    /// Absent keys keep their defaults and unknown keys are ignored.
    template <class Record>
    static Result<Record> DecodeJson(std::string_view json) {
        Record record;
        if (auto read = ReadJson(json, RecordSlot::Of(record)); !read) return Failure(std::move(read.error()));
        return record;
    }

    static std::string WriteStringStream(std::string_view text);
    static Result<std::string> ReadStringStream(std::string_view bytes);

private:
    static std::string WriteJson(const RecordSlot& root);
    static Result<> ReadJson(std::string_view json, const RecordSlot& root);
};

}  // namespace quelora
