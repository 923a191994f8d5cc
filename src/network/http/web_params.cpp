#include "network/http/web_params.h"

#include <charconv>

#include "base/text.h"
#include "common/text/rfc3986_encoder.h"

namespace Wallkeep::Network {

std::string WebParams::Make(const SortedParams& keyValues, bool encodeValue) {
    return Make(keyValues, encodeValue ? ValueCodec(UrlHelper::FormEncode) : ValueCodec());
}

std::string WebParams::Make(const SortedParams& keyValues, const ValueCodec& valueEncode) {
    std::string text;
    for (const auto& [key, value] : keyValues) {
        text += (text.empty() ? "" : "&") + key + "=" + (valueEncode ? valueEncode(value) : value);
    }
    return text;
}

SortedParams WebParams::Parse(std::string_view text, bool decodeValue) {
    return Parse(text, decodeValue ? ValueCodec(UrlHelper::FormDecode) : ValueCodec());
}

SortedParams WebParams::Parse(std::string_view text, const ValueCodec& valueDecode) {
    SortedParams params;
    for (const std::string_view piece : Split(text, '&')) {
        if (const auto sides = Split(piece, '='); sides.size() >= 2) {
            const std::string_view value = Trim(sides[1]);
            params[std::string(Trim(sides[0]))] =
                valueDecode ? valueDecode(value) : std::string(value);
        }
    }
    return params;
}

std::string UrlHelper::UrlEncode(std::string_view value, CaseOption option) {
    return RFC3986Encoder::Encode(value, option);
}

std::string UrlHelper::FormEncode(std::string_view value) {
    constexpr std::pair<std::string_view, std::string_view> Differences[] = {
        {"%20", "+"}, {"%21", "!"}, {"%2A", "*"}, {"%28", "("}, {"%29", ")"}, {"~", "%7E"}};
    std::string text = UrlEncode(value, CaseOption::Upper);
    for (const auto& [inUrl, inForm] : Differences) {
        text = ReplaceAll(text, inUrl, inForm);
    }
    return text;
}

std::string UrlHelper::FormDecode(std::string_view value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const char* const digits = value.data() + i + 1;
        unsigned char byte = 0;
        if (value[i] == '%' && i + 2 < value.size() &&
            std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            text += static_cast<char>(byte);
            i += 2;
        } else {
            text += value[i] == '+' ? ' ' : value[i];
        }
    }
    return text;
}

SortedParams NameValueCollectionExtensions::ToSortedDictionary(
    const NameValueCollection& collection,
    const std::function<bool(const std::string&, const std::string&)>& filter) {
    SortedParams params;
    for (const NameValueCollection::Entry& entry : collection) {
        if (std::string value = entry.GetValue(); !filter || filter(entry.Name, value)) {
            params.emplace(entry.Name, std::move(value));
        }
    }
    return params;
}

} // namespace Wallkeep::Network
