/*
 * Looks up host names through the system and keeps a process-wide map of results behind one lock.
 * The two halves do not call each other: neither resolver reads or fills the cache, so a caller
 * must check it first and store the answer itself.
 */
#include "network/sockets/dns_cache.h"

#include <map>
#include <mutex>

#include <netdb.h>

#include "base/finally.h"
#include "base/process_state.h"
#include "base/worker_thread.h"
#include "common/core/run_logged.h"

namespace Wallkeep::Network {

namespace {

struct CachedHosts {
    std::mutex Lock;
    std::map<std::string, IPAddresses> HostAddresses;
};

} // namespace

IPAddresses ResolveHost(const std::string& host) {
    // One socket type, or each address would come once for every type.
    const addrinfo hints{.ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* first = nullptr;
    // Every failure gives an empty list, so a caller cannot tell an unknown host from a resolver
    // that is out of reach for the moment.
    if (getaddrinfo(host.c_str(), nullptr, &hints, &first) != 0) {
        return {};
    }
    const ScopeExit release([first] { freeaddrinfo(first); });
    IPAddresses addresses;
    for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
        addresses.push_back(IPEndPoint::FromNative(*entry->ai_addr).Address);
    }
    return addresses;
}

std::optional<IPAddresses> DnsCache::TryGetHostAddresses(const std::string& host) {
    auto& cache = ProcessWide<CachedHosts>::Get();
    const std::lock_guard lock(cache.Lock);
    const auto found = cache.HostAddresses.find(host);
    // The list is copied while the lock is held, so a later change leaves the caller's copy alone.
    // A stored empty list comes back as a list, not as nullopt.
    return found == cache.HostAddresses.end() ? std::nullopt : std::optional(found->second);
}

void DnsCache::SetHostAddresses(const std::string& host, IPAddresses addresses) {
    auto& cache = ProcessWide<CachedHosts>::Get();
    const std::lock_guard lock(cache.Lock);
    cache.HostAddresses[host] = std::move(addresses);
}

void DnsCache::Clear() {
    auto& cache = ProcessWide<CachedHosts>::Get();
    const std::lock_guard lock(cache.Lock);
    cache.HostAddresses.clear();
}

void ResolveHostAsync(const std::string& host, std::function<void(IPAddresses)> completed) {
    if (const auto literal = IPAddress::TryParse(host)) {
        // Runs on the caller's thread before this function returns, whereas a name is answered on
        // the worker's thread; `completed` must cope with both.
        completed({*literal});
        return;
    }
    WorkerThread([host, completed = std::move(completed)] {
        RunLogged([&] { completed(ResolveHost(host)); });
    }).Abandon();
}

} // namespace Wallkeep::Network
