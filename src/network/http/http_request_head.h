#pragma once

#include <string>

#include "network/http/name_value_collection.h"

namespace Wallkeep::Network {

/// The request line and the headers, as a server received them.
struct HttpRequestHead {
    std::string Method;
    std::string Target;
    NameValueCollection Headers;
};

} // namespace Wallkeep::Network
