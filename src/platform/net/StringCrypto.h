#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace quelora {

/// AES-256 in CBC mode with PKCS7 padding, and what goes with it. Bytes are held in strings.
class StringCrypto {
public:
    static constexpr std::size_t KEY_BYTES = 32;
    static constexpr std::size_t IV_BYTES = 16;

    /// Gives Base64. Of `key` the first 32 bytes are used.
    static Result<std::string> EncryptString(std::string_view plainText, std::string_view key, std::string_view iv);
    static Result<std::string> DecryptString(std::string_view cipherText, std::string_view key, std::string_view iv);

    static std::string Sha256(std::string_view bytes);
    /// The bytes that pairs of hexadecimal digits spell; none when the text is anything else.
    static std::string FromHex(const std::string& digits);
    /// Lower-case hexadecimal digits that nobody can predict, whatever the run's seed.
    static Result<std::string> RandomHex(std::size_t digits);
};

}  // namespace quelora
