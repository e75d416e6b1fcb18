/*
 * Encrypts and decrypts strings with OpenSSL, and makes digests, bytes from hexadecimal text and
 * random digits. Both directions share `RunCipher`, which works on raw bytes; encryption puts
 * Base64 after it and decryption takes it off before. No state is kept between calls.
 */
#include "platform/net/StringCrypto.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <climits>
#include <memory>
#include <vector>

#include "platform/base/Base64.h"

namespace quelora {
namespace {

// The values go to `EVP_CipherInit_ex` as they are, where 0 decrypts and 1 encrypts, so the order
// matters.
enum class Direction { Decrypt, Encrypt };

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Room(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

Result<std::string> RunCipher(Direction direction, std::string_view input, std::string_view key, std::string_view iv) {
    // OpenSSL gets bare pointers and reads 32 and 16 bytes from them, so shorter input would be
    // read past its end.
    if (key.size() < StringCrypto::KEY_BYTES || iv.size() != StringCrypto::IV_BYTES) {
        return Failure("the key or the initialisation vector has the wrong length");
    }
    // OpenSSL counts in `int`, and the output may be up to a block longer than the input.
    if (input.size() > INT_MAX - EVP_MAX_BLOCK_LENGTH) return Failure("the text is too long for the cipher");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    // Encrypting 20 bytes writes 16 in the update and 16 in the final step, 32 in all; the text is
    // cut to that sum at the end.
    std::string output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0, tail = 0;
    const bool worked =
        cipher &&
        EVP_CipherInit_ex(cipher.get(), EVP_aes_256_cbc(), nullptr, Bytes(key), Bytes(iv),
                          static_cast<int>(direction)) &&
        EVP_CipherUpdate(cipher.get(), Room(output), &body, Bytes(input), static_cast<int>(input.size())) &&
        EVP_CipherFinal_ex(cipher.get(), Room(output) + body, &tail);
    // Decryption also ends here when the input is not whole blocks or its padding does not fit.
    if (!worked) return Failure("the cipher refused the text");
    output.resize(static_cast<std::size_t>(body) + tail);
    return output;
}

}  // namespace

Result<std::string> StringCrypto::EncryptString(std::string_view plainText, std::string_view key, std::string_view iv) {
    return RunCipher(Direction::Encrypt, plainText, key, iv).map(Base64::Encode);
}

Result<std::string> StringCrypto::DecryptString(std::string_view cipherText, std::string_view key,
                                                std::string_view iv) {
    const auto bytes = Base64::Decode(cipherText);
    if (!bytes) return Failure("the text is not Base64");
    return RunCipher(Direction::Decrypt, *bytes, key, iv);
}

std::string StringCrypto::Sha256(std::string_view bytes) {
    // The digest is 32 raw bytes, not hexadecimal text.
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(Bytes(bytes), bytes.size(), Room(digest));
    return digest;
}

std::string StringCrypto::FromHex(const std::string& digits) {
    std::string bytes(digits.size() / 2, '\0');
    std::size_t count = 0;
    // The zero character means that nothing separates the pairs: `4a6F` gives the two bytes 0x4a
    // and 0x6f. An odd number of digits is refused.
    return OPENSSL_hexstr2buf_ex(Room(bytes), bytes.size(), &count, digits.c_str(), '\0') ? bytes : "";
}

Result<std::string> StringCrypto::RandomHex(std::size_t digits) {
    // Rounded up: 5 digits take 3 bytes, which spell 6 digits, and the last is cut off.
    std::vector<unsigned char> bytes((digits + 1) / 2);
    if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) return Failure("there is no source of chance");
    return fmt::format("{:02x}", fmt::join(bytes, "")).substr(0, digits);
}

}  // namespace quelora
