#include "common/crypto/base64.h"

#include <openssl/evp.h>

#include "base/exception.h"

namespace Wallkeep::inline Common2 {

std::string Base64::Encode(ByteSpan data) {
    // With room for the terminator that the encoder adds.
    Bytes text((data.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), data.data(), static_cast<int>(data.size()));
    return std::string(AsText(text).substr(0, length));
}

Bytes Base64::Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
    const std::size_t unpadded = digits.find_last_not_of('=') + 1;
    const std::size_t padding = digits.size() - unpadded;

    // The decoder itself takes '=' anywhere as a zero, and drops a '-' at the end.
    Bytes bytes(digits.size() / 4 * 3);
    if (digits.size() % 4 != 0 || padding > 2 || digits.find_first_of("=-") < unpadded ||
        EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size())) !=
            std::ssize(bytes)) {
        throw FormatException("The text is not Base64.");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

} // namespace Wallkeep::inline Common2
