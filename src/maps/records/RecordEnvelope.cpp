/*
 * Wraps a text as the single string object of a binary stream, and unwraps it only if nothing else
 * stands between header and end.
 */
#include "maps/records/RecordEnvelope.h"

#include "maps/records/Nrbf.h"

namespace quelora {

using enum Nrbf::RecordType;

std::string RecordEnvelope::WriteStringStream(std::string_view text) {
    Nrbf::Writer stream;
    stream.Header().Begin(BinaryObjectString).Int32(Nrbf::ROOT_ID).String(text).Begin(MessageEnd);
    return std::move(stream.Bytes);
}

Result<std::string> RecordEnvelope::ReadStringStream(std::string_view bytes) {
    Nrbf::Reader stream(bytes);
    const std::int32_t rootId = stream.Header();
    stream.Expect(BinaryObjectString);
    // The root id may be any number, provided that the string carries the same one.
    stream.Require(stream.Int32() == rootId);
    const std::string_view text = stream.String();
    stream.Expect(MessageEnd);
    if (stream.Failed()) return Failure("the stream does not hold one string");
    return std::string(text);
}

}  // namespace quelora
