/*
 * Converts bytes to Base64 and back with OpenSSL's block functions, which leave the buffer sizes
 * and the padding to the caller. Decoding drops white space, checks length and padding, and only
 * then hands the text over.
 */
#include "platform/base/Base64.h"

#include <openssl/evp.h>

#include <algorithm>

namespace quelora::Base64 {
namespace {

constexpr std::size_t GROUP_BYTES = 3;
constexpr std::size_t GROUP_CHARACTERS = 4;
constexpr std::size_t MAX_PADDING = 2;

bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

unsigned char* Raw(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::string Encode(std::string_view bytes) {
    // Each group of 3 bytes, even a partial one, takes 4 characters: 4 bytes give (4 + 2) / 3 * 4
    // = 8. The null that OpenSSL adds lands on the string's own terminator.
    std::string text((bytes.size() + GROUP_BYTES - 1) / GROUP_BYTES * GROUP_CHARACTERS, '\0');
    EVP_EncodeBlock(Raw(text), reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](char c) { return IsSkipped(c); });
    if (packed.size() % GROUP_CHARACTERS != 0) return std::nullopt;

    // OpenSSL takes an equals sign anywhere for six zero bits, so the padding is checked here.
    const std::size_t digits = std::min(packed.find('='), packed.size());
    const std::size_t padding = packed.size() - digits;
    if (padding > MAX_PADDING || packed.find_first_not_of('=', digits) != std::string::npos) return std::nullopt;

    std::string bytes(packed.size() / GROUP_CHARACTERS * GROUP_BYTES, '\0');
    const int written = EVP_DecodeBlock(Raw(bytes), Raw(packed), static_cast<int>(packed.size()));
    if (written != static_cast<int>(bytes.size())) return std::nullopt;
    // OpenSSL counts padding as zero bytes: `QUI=` decodes to 3, and cutting 1 leaves the real 2.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace quelora::Base64
