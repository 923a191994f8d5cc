#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sockaddr;

namespace Wallkeep::Network {

/// An IPv4 or IPv6 address. The default one is 0.0.0.0.
struct IPAddress {
    /// Reads a literal; a host name is not resolved.
    static std::optional<IPAddress> TryParse(std::string_view text);
    /// Throws `FormatException` where `TryParse` gives none.
    static IPAddress Parse(std::string_view text);

    /// An IPv4 address as ::ffff:a.b.c.d; an IPv6 address as it is.
    IPAddress MapToV6() const;
    /// ::ffff:a.b.c.d as a.b.c.d; every other address as it is.
    IPAddress Unmap() const;

    std::string ToString() const;

    auto operator<=>(const IPAddress&) const = default;

    bool IsV6 = false;
    /// In network order. IPv4 uses the first four.
    std::array<std::uint8_t, 16> Octets{};
    /// The interface of a link-local IPv6 address.
    std::uint32_t ScopeId = 0;
};

using IPAddresses = std::vector<IPAddress>;

struct IPEndPoint {
    /// `address` is of the IPv4 or the IPv6 family.
    static IPEndPoint FromNative(const sockaddr& address);
    /// Writes to room enough for either family, and returns the length used. A port outside 0 to
    /// 65535 throws `ArgumentOutOfRangeException`.
    std::size_t ToNative(sockaddr* address) const;

    /// As the end-point class of a socket library.
    template <class EndPoint>
    EndPoint As() const {
        EndPoint native;
        native.resize(ToNative(native.data()));
        return native;
    }

    /// "127.0.0.1:80" or "[::1]:80".
    std::string ToString() const;

    auto operator<=>(const IPEndPoint&) const = default;

    IPAddress Address;
    int Port = 0;
};

} // namespace Wallkeep::Network
