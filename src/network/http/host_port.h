#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "network/sockets/ip_end_point.h"

/// Texts of the form "host:port".
namespace Wallkeep::Network::HostPort {

struct Parsed {
    std::string Host;
    int Port = 0;

    bool operator==(const Parsed&) const = default;
};

/// Splits at the last colon. None without a host before it, or without a number after it.
std::optional<Parsed> Parse(std::string_view hostPort);

/// Empty without a host.
std::string Make(std::string_view host, int port);
/// Empty without an end point. An IPv4-mapped address is written in its IPv4 form.
std::string Make(const std::optional<IPEndPoint>& endPoint);

} // namespace Wallkeep::Network::HostPort
