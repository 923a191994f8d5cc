/*
 * Converts IP addresses and end points between text, raw octets in network order and the socket
 * API's structures. `IPAddress` handles text and the IPv4-mapped form; `IPEndPoint` adds a port,
 * which it keeps in host order and swaps on the way in and out. The `ScopeId` survives the
 * conversion to and from native structures, but not the one to text.
 */
#include "network/sockets/ip_end_point.h"

#include <algorithm>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>

#include "base/exception.h"
#include "base/format.h"

namespace Wallkeep::Network {

namespace {

constexpr std::array<std::uint8_t, 12> MappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF};

} // namespace

std::optional<IPAddress> IPAddress::TryParse(std::string_view text) {
    IPAddress address{.IsV6 = text.find(':') != std::string_view::npos};
    const int family = address.IsV6 ? AF_INET6 : AF_INET;
    if (inet_pton(family, std::string(text).c_str(), address.Octets.data()) != 1) {
        return std::nullopt;
    }
    return address;
}

IPAddress IPAddress::Parse(std::string_view text) {
    if (const auto address = TryParse(text)) {
        return *address;
    }
    throw FormatException(Format("\"{0}\" is not an IP address.", text));
}

IPAddress IPAddress::MapToV6() const {
    if (IsV6) {
        return *this;
    }
    IPAddress mapped{.IsV6 = true};
    std::copy_n(Octets.begin(), 4, std::ranges::copy(MappedPrefix, mapped.Octets.begin()).out);
    return mapped;
}

IPAddress IPAddress::Unmap() const {
    if (!IsV6 || !std::equal(MappedPrefix.begin(), MappedPrefix.end(), Octets.begin())) {
        return *this;
    }
    IPAddress unmapped;
    std::copy_n(Octets.begin() + MappedPrefix.size(), 4, unmapped.Octets.begin());
    return unmapped;
}

std::string IPAddress::ToString() const {
    char text[INET6_ADDRSTRLEN] = {};
    inet_ntop(IsV6 ? AF_INET6 : AF_INET, Octets.data(), text, sizeof(text));
    return text;
}

IPEndPoint IPEndPoint::FromNative(const sockaddr& address) {
    IPEndPoint endPoint;
    if (address.sa_family == AF_INET6) {
        sockaddr_in6 native;
        // A copy, not a cast: reading the memory through another structure's type could break the
        // aliasing rules. The caller's memory must hold a full `sockaddr_in6`.
        std::memcpy(&native, &address, sizeof(native));
        std::memcpy(endPoint.Address.Octets.data(), &native.sin6_addr, sizeof(native.sin6_addr));
        endPoint.Address.IsV6 = true;
        endPoint.Address.ScopeId = native.sin6_scope_id;
        endPoint.Port = ntohs(native.sin6_port);
    } else {
        sockaddr_in native;
        std::memcpy(&native, &address, sizeof(native));
        std::memcpy(endPoint.Address.Octets.data(), &native.sin_addr, sizeof(native.sin_addr));
        endPoint.Port = ntohs(native.sin_port);
    }
    return endPoint;
}

std::size_t IPEndPoint::ToNative(sockaddr* address) const {
    // Checked before the cast below, which would turn 65536 into port 0.
    if (Port < 0 || Port > UINT16_MAX) {
        throw ArgumentOutOfRangeException(Format("{0} is not a port.", Port));
    }
    const std::uint16_t port = htons(static_cast<std::uint16_t>(Port));
    if (Address.IsV6) {
        sockaddr_in6 native{
            .sin6_family = AF_INET6, .sin6_port = port, .sin6_scope_id = Address.ScopeId};
        std::memcpy(&native.sin6_addr, Address.Octets.data(), sizeof(native.sin6_addr));
        std::memcpy(address, &native, sizeof(native));
        return sizeof(native);
    }
    sockaddr_in native{.sin_family = AF_INET, .sin_port = port};
    std::memcpy(&native.sin_addr, Address.Octets.data(), sizeof(native.sin_addr));
    std::memcpy(address, &native, sizeof(native));
    return sizeof(native);
}

std::string IPEndPoint::ToString() const {
    // Brackets keep the address's own colons apart from the one before the port.
    return Format(Address.IsV6 ? "[{0}]:{1}" : "{0}:{1}", Address, Port);
}

} // namespace Wallkeep::Network
