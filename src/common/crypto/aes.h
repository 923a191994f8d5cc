#pragma once

#include <string>
#include <string_view>

#include "common/crypto/aes_transform.h"

namespace Wallkeep::inline Common2 {

/// Decrypting leaves `Zeros` in place, since they cannot be told from the message's own.
enum class PaddingMode { None = 1, PKCS7, Zeros, ANSIX923, ISO10126 };

/// A whole message in one call; see `AesTransform` for keys and vectors. Padding that does not
/// check out throws `CryptographicException`.
namespace Aes {

Bytes Encrypt(ByteSpan plain, ByteSpan key, CipherMode mode, PaddingMode padding, ByteSpan iv = {});
Bytes Decrypt(ByteSpan cipher, ByteSpan key, CipherMode mode, PaddingMode padding,
              ByteSpan iv = {});

// The ciphertext is Base64; the key and the vector are the bytes of their texts.
std::string Encrypt(std::string_view plain, std::string_view key, CipherMode mode,
                    PaddingMode padding, std::string_view iv = {});
std::string Decrypt(std::string_view cipher, std::string_view key, CipherMode mode,
                    PaddingMode padding, std::string_view iv = {});

} // namespace Aes

} // namespace Wallkeep::inline Common2
