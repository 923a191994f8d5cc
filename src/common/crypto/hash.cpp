/*
 * Computes plain and keyed digests with OpenSSL and renders the raw bytes as hexadecimal or
 * Base64. Two helpers do the hashing and size their buffers from the algorithm; the public
 * functions choose the algorithm and the output form. Text is hashed as the bytes it holds.
 */
#include "common/crypto/hash.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "base/base64.h"
#include "common/crypto/cryptographic_exception.h"

namespace Wallkeep::inline Common2 {

namespace {

Bytes Digest(const EVP_MD* algorithm, ByteSpan data) {
    // The buffer has the algorithm's exact size, 16 bytes for MD5 and 32 for SHA-256, so the
    // written length need not be asked for.
    Bytes digest(EVP_MD_get_size(algorithm));
    if (EVP_Digest(data.data(), data.size(), digest.data(), nullptr, algorithm, nullptr) != 1) {
        throw CryptographicException("The digest is not available.");
    }
    return digest;
}

Bytes Hmac(const EVP_MD* algorithm, std::string_view data, std::string_view key) {
    Bytes mac(EVP_MD_get_size(algorithm));
    // To OpenSSL a null key is no key, rather than an empty one.
    if (!HMAC(algorithm, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
              AsBytes(data).data(), data.size(), mac.data(), nullptr)) {
        throw CryptographicException("The keyed digest is not available.");
    }
    return mac;
}

} // namespace

std::string Hash::Md5(ByteSpan data, CaseOption option) {
    return HexConvert::ToString(Digest(EVP_md5(), data), option);
}

std::string Hash::Md5(std::string_view data, CaseOption option) {
    return Md5(AsBytes(data), option);
}

std::string Hash::Md5Short(std::string_view data, CaseOption option) {
    // Skips 8 digits at each end, which leaves bytes 4 to 11 of the 16-byte digest.
    return Md5(data, option).substr(8, 16);
}

std::string Hash::Sha256(std::string_view data, CaseOption option) {
    return HexConvert::ToString(Digest(EVP_sha256(), AsBytes(data)), option);
}

std::string Hash::HmacSha1(std::string_view data, std::string_view key) {
    // The 20 bytes of the MAC become 28 characters here, against 40 in `HmacSha1Hex`.
    return Base64::Encode(Hmac(EVP_sha1(), data, key));
}

std::string Hash::HmacSha256(std::string_view data, std::string_view key) {
    return Base64::Encode(Hmac(EVP_sha256(), data, key));
}

std::string Hash::HmacSha1Hex(std::string_view data, std::string_view key) {
    return HexConvert::ToString(Hmac(EVP_sha1(), data, key), CaseOption::Lower);
}

std::string Hash::HmacSha256Hex(std::string_view data, std::string_view key) {
    return HexConvert::ToString(Hmac(EVP_sha256(), data, key), CaseOption::Lower);
}

} // namespace Wallkeep::inline Common2
