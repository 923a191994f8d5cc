#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "common/crypto/hex_convert.h"
#include "common/text/collation.h"
#include "network/http/name_value_collection.h"

namespace Wallkeep::Network {

/// In linguistic order: "a" comes before "B".
using SortedParams = std::map<std::string, std::string, CultureLess>;

/// Texts of the form "a=1&b=2". Keys are never encoded or decoded, and an empty function leaves the
/// values as they are.
namespace WebParams {

using ValueCodec = std::function<std::string(std::string_view)>;

std::string Make(const SortedParams& keyValues, bool encodeValue);
std::string Make(const SortedParams& keyValues, const ValueCodec& valueEncode);

/// Trims keys and values, skips a piece without "=", drops what follows a second one, and keeps the
/// last of repeated keys.
SortedParams Parse(std::string_view text, bool decodeValue);
SortedParams Parse(std::string_view text, const ValueCodec& valueDecode);

} // namespace WebParams

namespace UrlHelper {

/// Percent-encodes every UTF-8 byte but the letters, the digits and "-_.~".
std::string UrlEncode(std::string_view value, CaseOption option);

/// As an HTML form does: a blank is "+", and "-_.!*()" stay.
std::string FormEncode(std::string_view value);
/// A "%" without two hexadecimal digits stays as it is.
std::string FormDecode(std::string_view value);

} // namespace UrlHelper

namespace NameValueCollectionExtensions {

/// An empty filter takes every pair.
SortedParams ToSortedDictionary(
    const NameValueCollection& collection,
    const std::function<bool(const std::string& name, const std::string& value)>& filter = {});

} // namespace NameValueCollectionExtensions

} // namespace Wallkeep::Network
