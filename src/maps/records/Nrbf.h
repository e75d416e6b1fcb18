#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The few elements of the published MS-NRBF format that envelopes and progress files are made of.
namespace quelora::Nrbf {

enum class RecordType : std::uint8_t {
    Header = 0x00,
    SystemClassWithMembersAndTypes = 0x04,
    BinaryObjectString = 0x06,
    MemberReference = 0x09,
    ObjectNull = 0x0A,
    MessageEnd = 0x0B,
    ObjectNullMultiple256 = 0x0D,
    ObjectNullMultiple = 0x0E,
    ArraySingleString = 0x11,
};

inline constexpr std::int32_t ROOT_ID = 1;

class Writer {
public:
    /// Starts a stream whose root object is `ROOT_ID`.
    Writer& Header();
    Writer& Begin(RecordType type) { return Byte(static_cast<std::uint8_t>(type)); }
    Writer& Byte(std::uint8_t value);
    Writer& Int32(std::int32_t value);
    Writer& String(std::string_view text);

    std::string Bytes;
};

/// After the first thing that is wrong or missing the reader stays failed and gives only zeros and empty strings, so
/// its user can read straight on and ask once.
class Reader {
public:
    explicit Reader(std::string_view bytes) : _rest(bytes) {}

    /// Gives the id of the root object.
    std::int32_t Header();
    /// Steps over the start of the next record if it is of that type.
    bool Accept(RecordType type);
    void Expect(RecordType type) { Require(Accept(type)); }
    std::uint8_t Byte();
    std::int32_t Int32();
    /// Strings and bytes are views into the stream: no length is allocated for.
    std::string_view String();
    std::string_view Take(std::size_t count);

    void Require(bool condition);
    bool Failed() const { return _failed; }

private:
    std::string_view _rest;
    bool _failed = false;
};

}  // namespace quelora::Nrbf
