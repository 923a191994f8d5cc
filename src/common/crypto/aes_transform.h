#pragma once

#include <cstddef>
#include <memory>

#include "base/bytes.h"
#include "common/crypto/cryptographic_exception.h"

struct evp_cipher_ctx_st;

namespace Wallkeep::inline Common2 {

/// CFB feeds back whole blocks. CTS is CBC that steals ciphertext and always swaps the last two
/// blocks (CS3).
enum class CipherMode { CBC = 1, ECB, OFB, CFB, CTS };

enum class CipherDirection { Decrypt, Encrypt };

/// AES over one message in one direction, without padding. It belongs to one thread.
class AesTransform {
public:
    static constexpr std::size_t BlockSize = 16;

    /// The key has 16, 24 or 32 bytes and the vector 16, or this throws `CryptographicException`.
    /// Only ECB does without a vector; the other modes throw `ArgumentException`.
    AesTransform(CipherDirection direction, ByteSpan key, CipherMode mode, ByteSpan iv = {});

    /// Writes as many bytes as it reads. ECB and CBC take whole blocks. CTS takes the whole message
    /// in one call, and at least a block of it.
    void TransformBlock(ByteSpan input, MutableByteSpan output);

private:
    std::unique_ptr<evp_cipher_ctx_st, void (*)(evp_cipher_ctx_st*)> _context;
};

/// Transforms the input, filled with zeros to whole blocks, into a segment that the caller returns
/// to the `ByteArrayPool`. Not for CTS.
ByteSegment TransformFinalBlockByPool(AesTransform& transform, ByteSpan input);

} // namespace Wallkeep::inline Common2
