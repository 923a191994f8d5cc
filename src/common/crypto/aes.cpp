/*
 * Encrypts or decrypts a whole message by wrapping padding around `AesTransform`, which adds none
 * itself. Encryption pads a copy of the message and then transforms it; decryption transforms
 * first and then checks and strips the padding. The text overloads convert to and from Base64 and
 * hand the work to the byte overloads.
 */
#include "common/crypto/aes.h"

#include <openssl/rand.h>

#include <algorithm>

#include "base/base64.h"

namespace Wallkeep::inline Common2 {

namespace {

constexpr std::size_t BlockSize = AesTransform::BlockSize;

/// The rules whose last byte says how many were added.
bool IsCounted(PaddingMode padding) {
    return padding != PaddingMode::None && padding != PaddingMode::Zeros;
}

void Pad(Bytes& message, PaddingMode padding) {
    // Runs from 1 to 16, never 0: 20 bytes need 12 more, and 32 bytes get a full extra block. The
    // counted rules need that block, because otherwise the last byte of the message would be read
    // as a count. `Zeros` adds nothing to a message that is already whole.
    const auto count = static_cast<std::uint8_t>(BlockSize - message.size() % BlockSize);
    if (padding == PaddingMode::None || (padding == PaddingMode::Zeros && count == BlockSize)) {
        return;
    }
    message.insert(message.end(), count, padding == PaddingMode::PKCS7 ? count : 0);
    if (padding == PaddingMode::ISO10126 &&
        RAND_bytes(MutableByteSpan(message).last(count).data(), count) != 1) {
        throw CryptographicException("No random bytes are available.");
    }
    // ANSIX923 and ISO10126 have zeros or random bytes here so far; for PKCS7 this changes
    // nothing.
    if (IsCounted(padding)) {
        message.back() = count;
    }
}

bool HasValidPadding(ByteSpan message, PaddingMode padding) {
    if (message.empty() || message.size() % BlockSize != 0) {
        return false;
    }
    // Read only after the length test, which also ensures that a count of up to 16 stays inside
    // the message.
    const std::uint8_t count = message.back();
    if (count == 0 || count > BlockSize) {
        return false;
    }
    const std::uint8_t filler = padding == PaddingMode::PKCS7 ? count : 0;
    // ISO10126 filler is random, so only its count can be checked. For the others, a count of 4
    // means that the three bytes before the last must be 4 (PKCS7) or 0 (ANSIX923).
    return padding == PaddingMode::ISO10126 ||
           std::ranges::count(message.last(count).first(count - 1), filler) == count - 1;
}

void Unpad(Bytes& message, PaddingMode padding) {
    if (!IsCounted(padding)) {
        return;
    }
    if (!HasValidPadding(message, padding)) {
        throw CryptographicException("The padding is invalid.");
    }
    message.resize(message.size() - message.back());
}

} // namespace

Bytes Aes::Encrypt(ByteSpan plain, ByteSpan key, CipherMode mode, PaddingMode padding,
                   ByteSpan iv) {
    Bytes padded = CopyBytes(plain);
    Pad(padded, padding);
    Bytes cipher(padded.size());
    AesTransform(CipherDirection::Encrypt, key, mode, iv).TransformBlock(padded, cipher);
    return cipher;
}

Bytes Aes::Decrypt(ByteSpan cipher, ByteSpan key, CipherMode mode, PaddingMode padding,
                   ByteSpan iv) {
    // The ciphertext length is enough, since the transform writes as many bytes as it reads;
    // `Unpad` then shortens the result.
    Bytes plain(cipher.size());
    AesTransform(CipherDirection::Decrypt, key, mode, iv).TransformBlock(cipher, plain);
    Unpad(plain, padding);
    return plain;
}

std::string Aes::Encrypt(std::string_view plain, std::string_view key, CipherMode mode,
                         PaddingMode padding, std::string_view iv) {
    return Base64::Encode(Encrypt(AsBytes(plain), AsBytes(key), mode, padding, AsBytes(iv)));
}

std::string Aes::Decrypt(std::string_view cipher, std::string_view key, CipherMode mode,
                         PaddingMode padding, std::string_view iv) {
    const Bytes plain = Decrypt(Base64::Decode(cipher), AsBytes(key), mode, padding, AsBytes(iv));
    return std::string(AsText(plain));
}

} // namespace Wallkeep::inline Common2
