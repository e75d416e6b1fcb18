/*
 * Turns a list of names into a binary stream and back, keeping the capacity and change count of
 * the list that the stream describes. Reading and writing share one class description, so both
 * follow the same layout: header, class, array of slots, end. The reader remembers a failure, so
 * `Decode` checks for one at the end and `ReadSlots` checks within its loop. Names fill the first
 * slots, and the rest up to the capacity are empty.
 */
#include "maps/records/ProgressList.h"

#include <algorithm>
#include <map>

#include "maps/records/Nrbf.h"

namespace quelora {
namespace {

using enum Nrbf::RecordType;

constexpr std::int32_t ARRAY_ID = Nrbf::ROOT_ID + 1;
constexpr std::int32_t FIRST_CAPACITY = 4;

// Room for a name for every object of the largest map. A reference repeats a name for five bytes, so the length of a
// name needs a bound of its own.
constexpr std::int32_t MAX_CAPACITY = 1 << 16;
// With 65,536 slots of at most 256 bytes, the copied names stay within 16 MiB, however often one
// is repeated by reference.
constexpr std::size_t MAX_NAME_BYTES = 256;

/// The name and the members of the one class that the stream may hold.
std::string ClassDescription() {
    constexpr std::uint8_t PRIMITIVE = 0, STRING_ARRAY = 6, INT32 = 8;
    constexpr std::int32_t MEMBER_COUNT = 3;
    Nrbf::Writer description;
    description.String(
        "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, "
        "PublicKeyToken=b77a5c561934e089]]");
    description.Int32(MEMBER_COUNT).String("_items").String("_size").String("_version");
    // One type for each member in the order above, then the primitive type of the two integers; a
    // string array needs no further detail.
    description.Byte(STRING_ARRAY).Byte(PRIMITIVE).Byte(PRIMITIVE).Byte(INT32).Byte(INT32);
    return description.Bytes;
}

// A run of empty slots takes one record: 1 is a plain null, 2 to 255 fit a one-byte count, and 256
// or more take a four-byte count. A full array writes nothing.
void WriteEmptySlots(Nrbf::Writer& stream, std::int32_t count) {
    if (count == 1) {
        stream.Begin(ObjectNull);
    } else if (count > UINT8_MAX) {
        stream.Begin(ObjectNullMultiple).Int32(count);
    } else if (count > 0) {
        stream.Begin(ObjectNullMultiple256).Byte(static_cast<std::uint8_t>(count));
    }
}

/// How many empty slots the next record stands for; 0 when it is of another kind.
std::int32_t ReadEmptySlots(Nrbf::Reader& stream) {
    if (stream.Accept(ObjectNull)) return 1;
    if (stream.Accept(ObjectNullMultiple256)) return stream.Byte();
    return stream.Accept(ObjectNullMultiple) ? stream.Int32() : 0;
}

// A reference must name a string read earlier in the same array. After a failed `Require` the
// lookup still runs and yields an empty name, which `Decode` discards with the list.
std::string_view ReadName(Nrbf::Reader& stream, std::map<std::int32_t, std::string_view>& namesById) {
    if (stream.Accept(MemberReference)) {
        const std::int32_t id = stream.Int32();
        stream.Require(namesById.contains(id));
        return namesById[id];
    }
    stream.Expect(BinaryObjectString);
    const std::int32_t id = stream.Int32();
    const std::string_view name = stream.String();
    stream.Require(name.size() <= MAX_NAME_BYTES);
    return namesById[id] = name;
}

std::vector<std::string> ReadSlots(Nrbf::Reader& stream, std::int32_t size, std::int32_t capacity) {
    stream.Require(size >= 0 && size <= capacity && capacity <= MAX_CAPACITY);
    std::vector<std::string> names;
    std::map<std::int32_t, std::string_view> namesById;
    for (std::int32_t slot = 0; slot < capacity && !stream.Failed();) {
        const std::int32_t empty = slot < size ? 0 : ReadEmptySlots(stream);
        // A run may not pass the end of the array: with capacity 8 and slot 5, at most 3 are
        // accepted. Negative counts are refused too, since `slot` must only grow.
        stream.Require(empty >= 0 && empty <= capacity - slot);
        if (stream.Failed()) break;
        if (empty == 0) names.emplace_back(ReadName(stream, namesById));
        slot += std::max(empty, 1);
    }
    // Slots past `size` may still hold strings; they are read to keep the stream in step, then
    // dropped here.
    if (!stream.Failed()) names.resize(size);
    return names;
}

}  // namespace

Result<ProgressList> ProgressList::Decode(std::string_view bytes) {
    Nrbf::Reader stream(bytes);
    ProgressList list;
    const std::int32_t rootId = stream.Header();
    // A null root gives an empty list with capacity 0, and only the end record may follow.
    const bool rootIsNull = stream.Accept(ObjectNull) || rootId == 0;
    if (!rootIsNull) {
        const std::string description = ClassDescription();
        stream.Expect(SystemClassWithMembersAndTypes);
        stream.Require(stream.Int32() == rootId);
        // Compared byte for byte, so another class, member order or member type is refused before
        // any member is read.
        stream.Require(stream.Take(description.size()) == description);
        stream.Expect(MemberReference);
        const std::int32_t arrayId = stream.Int32();
        const std::int32_t size = stream.Int32();
        list._version = stream.Int32();
        stream.Expect(ArraySingleString);
        stream.Require(stream.Int32() == arrayId);
        list._capacity = stream.Int32();
        list._names = ReadSlots(stream, size, list._capacity);
    }
    stream.Expect(MessageEnd);
    if (stream.Failed()) return Failure("the stream does not hold a list of strings");
    return list;
}

std::string ProgressList::Encode() const {
    const auto size = static_cast<std::int32_t>(_names.size());
    Nrbf::Writer stream;
    stream.Header().Begin(SystemClassWithMembersAndTypes).Int32(Nrbf::ROOT_ID).Bytes += ClassDescription();
    stream.Begin(MemberReference).Int32(ARRAY_ID).Int32(size).Int32(static_cast<std::int32_t>(_version));
    stream.Begin(ArraySingleString).Int32(ARRAY_ID).Int32(_capacity);
    std::int32_t id = ARRAY_ID;
    // Ids go on from the array's, so the first name gets `ARRAY_ID + 1` and none collides with the
    // root or the array.
    for (const std::string& name : _names) stream.Begin(BinaryObjectString).Int32(++id).String(name);
    WriteEmptySlots(stream, _capacity - size);
    return stream.Begin(MessageEnd).Bytes;
}

bool ProgressList::Add(const std::string& name) {
    if (std::ranges::find(_names, name) != _names.end()) return false;
    // Grows before the name goes in, so the size never exceeds the capacity: the first name makes
    // it 4, the fifth 8, which leaves three empty slots to write.
    if (std::ssize(_names) == _capacity) _capacity = _capacity == 0 ? FIRST_CAPACITY : _capacity * 2;
    _names.push_back(name);
    ++_version;
    return true;
}

}  // namespace quelora
