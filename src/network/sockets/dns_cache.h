#pragma once

#include <functional>
#include <optional>
#include <string>

#include "network/sockets/ip_end_point.h"

namespace Wallkeep::Network {

/// The addresses that the clients have resolved, by exact host name. Entries never expire. Any
/// thread may use it.
namespace DnsCache {

std::optional<IPAddresses> TryGetHostAddresses(const std::string& host);
void SetHostAddresses(const std::string& host, IPAddresses addresses);
void Clear();

} // namespace DnsCache

/// Asks the system's resolver, past the cache. An unknown host has no address.
IPAddresses ResolveHost(const std::string& host);

/// Answers a literal at once, and a name on a thread of its own: a look-up cannot be interrupted.
void ResolveHostAsync(const std::string& host, std::function<void(IPAddresses)> completed);

} // namespace Wallkeep::Network
