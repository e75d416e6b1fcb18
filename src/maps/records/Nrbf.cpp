/*
 * Writes and reads record types, 32-bit integers and strings as raw bytes. The writer appends to
 * `Bytes` and returns itself, so calls chain; the reader eats its view from the front, so things
 * must be read in the order in which they were written. Failures pass through `Require`, which
 * empties the view.
 */
#include "maps/records/Nrbf.h"

namespace quelora::Nrbf {
namespace {

constexpr std::int32_t NO_HEADER_ID = -1;
constexpr std::int32_t MAJOR_VERSION = 1;
constexpr std::int32_t MINOR_VERSION = 0;

constexpr int BYTE_BITS = 8;
constexpr int INT_BITS = 32;

// A string's length is stored seven bits to a byte, the lowest first; the eighth says that more follow.
constexpr int LENGTH_BITS = 7;
constexpr std::uint8_t MORE_FOLLOWS = 0x80;

}  // namespace

Writer& Writer::Header() {
    return Begin(RecordType::Header).Int32(ROOT_ID).Int32(NO_HEADER_ID).Int32(MAJOR_VERSION).Int32(MINOR_VERSION);
}

Writer& Writer::Byte(std::uint8_t value) {
    Bytes += static_cast<char>(value);
    return *this;
}

Writer& Writer::Int32(std::int32_t value) {
    for (int shift = 0; shift < INT_BITS; shift += BYTE_BITS) Byte(static_cast<std::uint8_t>(value >> shift));
    return *this;
}

Writer& Writer::String(std::string_view text) {
    std::size_t length = text.size();
    // A length of 300 is written as AC 02: its low seven bits, 44, with the marker bit, then 300
    // >> 7 = 2.
    for (; length >= MORE_FOLLOWS; length >>= LENGTH_BITS) Byte(static_cast<std::uint8_t>(length | MORE_FOLLOWS));
    Byte(static_cast<std::uint8_t>(length));
    Bytes += text;
    return *this;
}

std::int32_t Reader::Header() {
    Expect(RecordType::Header);
    const std::int32_t rootId = Int32();
    Take(sizeof NO_HEADER_ID);
    // A higher major version fails the reader; the minor version is skipped unchecked.
    Require(Int32() <= MAJOR_VERSION);
    Take(sizeof MINOR_VERSION);
    return rootId;
}

bool Reader::Accept(RecordType type) {
    // On a mismatch the type byte stays unread, so the caller can try another type.
    if (!_rest.starts_with(static_cast<char>(type))) return false;
    _rest.remove_prefix(1);
    return true;
}

std::uint8_t Reader::Byte() {
    const std::string_view byte = Take(1);
    return byte.empty() ? 0 : byte.front();
}

std::int32_t Reader::Int32() {
    std::uint32_t value = 0;
    for (int shift = 0; shift < INT_BITS; shift += BYTE_BITS) value |= std::uint32_t{Byte()} << shift;
    return static_cast<std::int32_t>(value);
}

std::string_view Reader::String() {
    std::uint64_t length = 0;
    // Five groups at most, for shifts 0 to 28; a fifth byte that still announces more fails the
    // reader.
    for (int shift = 0; shift < INT_BITS; shift += LENGTH_BITS) {
        const std::uint64_t group = Byte();
        length |= (group % MORE_FOLLOWS) << shift;
        if (group < MORE_FOLLOWS) return Take(length);
    }
    Require(false);
    return {};
}

std::string_view Reader::Take(std::size_t count) {
    Require(count <= _rest.size());
    // After a failed `Require` the rest is empty, so the result is an empty view and not a partial
    // one.
    const std::string_view taken = _rest.substr(0, count);
    _rest.remove_prefix(taken.size());
    return taken;
}

void Reader::Require(bool condition) {
    if (condition) return;
    _failed = true;
    _rest = {};
}

}  // namespace quelora::Nrbf
