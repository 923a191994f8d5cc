#pragma once

#include <string>
#include <string_view>

namespace Wallkeep::Network {

/// The parts of an absolute URL that a connection needs.
struct Url {
    static constexpr int NoPort = -1;

    /// Accepts any scheme. A malformed URL throws `FormatException`.
    static Url Parse(std::string_view text);

    /// The host, and the port if there is one, as a URL or a Host header has them.
    std::string GetAuthority() const;
    // Neither is decoded.
    std::string_view GetPath() const;
    std::string_view GetQuery() const;

    /// In lower case.
    std::string Scheme;
    /// An IPv6 literal comes without its brackets.
    std::string Host;
    /// No scheme's default is filled in.
    int Port = NoPort;
    /// At least "/".
    std::string PathAndQuery;
};

} // namespace Wallkeep::Network
