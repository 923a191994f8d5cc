#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Wallkeep::Network {

/// A character set of HTTP bodies. The default one is UTF-8. What it cannot read or write becomes
/// a replacement character.
class TextEncoding {
public:
    TextEncoding() = default;

    /// By any of its registered names, such as "gbk" or "latin1".
    static std::optional<TextEncoding> Find(std::string_view charset);
    /// By the charset parameter of a Content-Type header; UTF-8 when that is missing or unknown.
    static TextEncoding FromContentType(std::string_view contentType);

    std::string Decode(std::string_view bytes) const;
    std::string Encode(std::string_view text) const;

    bool operator==(const TextEncoding&) const = default;

private:
    explicit TextEncoding(std::string converter) : _converter(std::move(converter)) {}

    std::string _converter = "UTF-8";
};

} // namespace Wallkeep::Network
