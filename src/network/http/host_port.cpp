#include "network/http/host_port.h"

#include "base/format.h"
#include "base/text.h"

namespace Wallkeep::Network::HostPort {

std::optional<Parsed> Parse(std::string_view hostPort) {
    const std::size_t colon = hostPort.rfind(':');
    if (colon == 0 || colon == hostPort.npos) {
        return std::nullopt;
    }
    const auto port = TryParse<int>(hostPort.substr(colon + 1));
    return port ? std::optional(Parsed{std::string(hostPort.substr(0, colon)), *port})
                : std::nullopt;
}

std::string Make(std::string_view host, int port) {
    return host.empty() ? std::string() : Format("{0}:{1}", host, port);
}

std::string Make(const std::optional<IPEndPoint>& endPoint) {
    return endPoint ? Make(endPoint->Address.Unmap().ToString(), endPoint->Port) : std::string();
}

} // namespace Wallkeep::Network::HostPort
