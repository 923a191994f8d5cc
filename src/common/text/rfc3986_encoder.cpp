/*
 * Builds the encoded text byte by byte, copying unreserved characters and escaping the rest.
 */
#include "common/text/rfc3986_encoder.h"

namespace Wallkeep::inline Common2 {

namespace {

bool IsUnreserved(char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

} // namespace

std::string RFC3986Encoder::Encode(std::string_view input, CaseOption option) {
    std::string encoded;
    for (const char c : input) {
        if (IsUnreserved(c)) {
            encoded += c;
        } else {
            // A character of several UTF-8 bytes becomes as many escapes: a space gives "%20", a
            // euro sign three escapes.
            encoded += '%' + HexConvert::ToString(AsBytes({&c, 1}), option);
        }
    }
    return encoded;
}

} // namespace Wallkeep::inline Common2
