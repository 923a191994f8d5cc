/*
 * Sets up an OpenSSL cipher context from key, mode and vector, then streams data through it with
 * OpenSSL's own padding turned off. The context carries the chaining state from one call to the
 * next, so the order of calls matters and a new message needs a new transform. Failures of OpenSSL
 * become `CryptographicException`, with its error queue emptied.
 */
#include "common/crypto/aes_transform.h"

#include <openssl/core_names.h>
#include <openssl/err.h>
#include <openssl/evp.h>

#include <algorithm>
#include <array>

#include "base/format.h"
#include "common/pools/byte_array_pool.h"

namespace Wallkeep::inline Common2 {

namespace {

void Check(bool succeeded) {
    if (!succeeded) {
        // What stays in this thread's error queue would be blamed on its next TLS call.
        ERR_clear_error();
        throw CryptographicException("The cipher refused its input.");
    }
}

std::string_view NameOf(CipherMode mode) {
    switch (mode) {
        case CipherMode::CBC:
            return "CBC";
        case CipherMode::ECB:
            return "ECB";
        case CipherMode::OFB:
            return "OFB";
        case CipherMode::CFB:
            return "CFB";
        case CipherMode::CTS:
            return "CBC-CTS";
    }
    throw CryptographicException("Unknown cipher mode.");
}

void CheckKeyAndVector(ByteSpan key, CipherMode mode, ByteSpan iv) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) {
        throw CryptographicException("An AES key has 16, 24 or 32 bytes.");
    }
    // ECB may be given a vector, which must then have the right length, though the constructor
    // does not pass it on.
    if (iv.empty() && mode != CipherMode::ECB) {
        throw ArgumentException("This cipher mode needs an initialisation vector.");
    }
    if (!iv.empty() && iv.size() != AesTransform::BlockSize) {
        throw CryptographicException("An initialisation vector has 16 bytes.");
    }
}

} // namespace

AesTransform::AesTransform(CipherDirection direction, ByteSpan key, CipherMode mode, ByteSpan iv)
    : _context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free) {
    CheckKeyAndVector(key, mode, iv);
    // A 32-byte key with CBC gives "AES-256-CBC".
    const std::string name = Format("AES-{0}-{1}", key.size() * 8, NameOf(mode));
    // Released when the constructor ends; the context keeps its own reference to the cipher.
    const std::unique_ptr<EVP_CIPHER, void (*)(EVP_CIPHER*)> cipher(
        EVP_CIPHER_fetch(nullptr, name.c_str(), nullptr), &EVP_CIPHER_free);
    Check(_context && cipher);

    char stealing[] = OSSL_CIPHER_CTS_MODE_CS3;
    // The size of 0 makes OpenSSL measure the string itself. The array only points at `stealing`,
    // so both must live until the initialisation returns.
    const OSSL_PARAM parameters[] = {
        OSSL_PARAM_construct_utf8_string(OSSL_CIPHER_PARAM_CTS_MODE, stealing, 0),
        OSSL_PARAM_construct_end()};
    Check(EVP_CipherInit_ex2(_context.get(), cipher.get(), key.data(),
                             mode == CipherMode::ECB ? nullptr : iv.data(),
                             direction == CipherDirection::Encrypt,
                             mode == CipherMode::CTS ? parameters : nullptr) == 1);
    // With padding on, OpenSSL would hold back the last block when decrypting and wait for a final
    // call, which `TransformBlock` does not make.
    Check(EVP_CIPHER_CTX_set_padding(_context.get(), 0) == 1);
}

void AesTransform::TransformBlock(ByteSpan input, MutableByteSpan output) {
    CheckRange(output.size(), 0, std::ssize(input));
    // `TransformFinalBlockByPool` relies on this when its input is shorter than a block and the
    // first call has nothing to do.
    if (input.empty()) {
        return;
    }
    // OpenSSL reports CBC for the stealing cipher too, so only the flag tells the two apart.
    const int mode = EVP_CIPHER_CTX_get_mode(_context.get());
    const bool steals =
        (EVP_CIPHER_get_flags(EVP_CIPHER_CTX_get0_cipher(_context.get())) & EVP_CIPH_FLAG_CTS) != 0;
    const bool needsWholeBlocks =
        mode == EVP_CIPH_ECB_MODE || (mode == EVP_CIPH_CBC_MODE && !steals);
    if (needsWholeBlocks && input.size() % BlockSize != 0) {
        throw CryptographicException("The input is not a whole number of blocks.");
    }
    int written = 0;
    // Success alone is not enough: bytes that OpenSSL had buffered would be missing from the
    // output, so the count must match too.
    Check(EVP_CipherUpdate(_context.get(), output.data(), &written, input.data(),
                           static_cast<int>(input.size())) == 1 &&
          written == std::ssize(input));
}

ByteSegment TransformFinalBlockByPool(AesTransform& transform, ByteSpan input) {
    // For 20 bytes the tail is 4, the blocks are 16 and the segment is 32.
    const ByteSpan tail = input.last(input.size() % AesTransform::BlockSize);
    const ByteSpan blocks = input.first(input.size() - tail.size());
    const std::size_t size = blocks.size() + (tail.empty() ? 0 : AesTransform::BlockSize);

    SegmentLease output(ByteArrayPool::Instance().RentSegment(static_cast<int>(size)));
    transform.TransformBlock(blocks, *output);
    if (!tail.empty()) {
        // Starts as zeros, so the bytes after the copied tail are the fill. This second call
        // continues the chaining of the first.
        std::array<std::uint8_t, AesTransform::BlockSize> filled{};
        std::ranges::copy(tail, filled.begin());
        transform.TransformBlock(filled, MutableByteSpan(*output).subspan(blocks.size()));
    }
    return output.Release();
}

} // namespace Wallkeep::inline Common2
