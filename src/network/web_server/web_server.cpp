#include "network/web_server/web_server.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/core/run_logged.h"
#include "network/http/host_port.h"
#include "network/http/web_params.h"
#include "network/sockets/dns_cache.h"

namespace Wallkeep::Network {

namespace {

constexpr int DefaultPort = 80;

/// Whatever stands before the first slash is the port, and 0 unless it is a number.
std::pair<int, std::string_view> SplitPort(std::string_view localPath) {
    const std::size_t slash = localPath.find('/');
    if (slash == localPath.npos) {
        return {0, localPath};
    }
    return {TryParse<int>(localPath.substr(0, slash)).value_or(0), localPath.substr(slash)};
}

std::string MakePathKey(std::string_view localPath) {
    return ToLower(Trim(localPath));
}

/// A name that has addresses of both families stands for its IPv4 one.
IPEndPoint ResolveEndPoint(const std::string& hostPort) {
    auto [host, port] = HostPort::Parse(hostPort).value_or(HostPort::Parsed{hostPort, DefaultPort});
    if (host == "*" || host == "+") {
        return {IPAddress(), port};
    }
    if (host.starts_with('[') && host.ends_with(']')) {
        host = host.substr(1, host.size() - 2);
    }
    const IPAddresses addresses = ResolveHost(host);
    if (addresses.empty()) {
        throw IOException(Format("Cannot listen on {0}: the host is unknown.", hostPort));
    }
    return {*std::ranges::min_element(addresses, {}, &IPAddress::IsV6), port};
}

/// Leaves out what an earlier entry, or one for every interface, already listens on.
std::vector<IPEndPoint> ResolveEndPoints(const std::vector<std::string>& hostPorts) {
    std::vector<IPEndPoint> endPoints;
    for (const std::string& hostPort : hostPorts) {
        const IPEndPoint added = ResolveEndPoint(hostPort);
        const auto covers = [](const IPEndPoint& a, const IPEndPoint& b) {
            return a.Port != 0 && (a == b || (a == IPEndPoint{{}, b.Port} && !b.Address.IsV6));
        };
        if (std::ranges::none_of(endPoints, [&](auto& other) { return covers(other, added); })) {
            std::erase_if(endPoints, [&](auto& other) { return covers(added, other); });
            endPoints.push_back(added);
        }
    }
    return endPoints;
}

} // namespace

WebServer::~WebServer() {
    _lifeline->Cut();
    Stop();
}

void WebServer::RegisterHttpHandler(std::string_view localPath, HttpHandler handler) {
    const auto [port, path] = SplitPort(localPath);
    RegisterHttpHandler(port, path, std::move(handler));
}

void WebServer::RegisterHttpHandler(int localPort, std::string_view localPath,
                                    HttpHandler handler) {
    if (!handler) {
        return;
    }
    {
        const std::lock_guard lock(_lock);
        if (!_handlers.emplace(MakePathKey(localPath), Registration{localPort, std::move(handler)})
                 .second) {
            throw ArgumentException(Format("The path {0} already has a handler.", localPath));
        }
    }
    Logger::Instance().LogInfo("Web Server Handler: [{0}] {1}",
                               localPort == 0 ? "*" : std::to_string(localPort), localPath);
}

void WebServer::UnregisterHttpHandler(std::string_view localPath) {
    std::unique_lock lock(_lock);
    // What the handler owns is destroyed after the lock is released.
    const auto removed = _handlers.extract(MakePathKey(SplitPort(localPath).second));
    lock.unlock();
}

void WebServer::RegisterHttpHandlerByName(const std::string& name, HttpHandler handler) {
    RegisterHttpHandler(GetNamedPath(name), std::move(handler));
}

void WebServer::UnregisterHttpHandlerByName(const std::string& name) {
    UnregisterHttpHandler(GetNamedPath(name));
}

void WebServer::Start(const std::vector<std::string>& hostPorts,
                      const NamedPaths& namedLocalPaths) {
    if (!TryMarkStarted(namedLocalPaths)) {
        return;
    }
    std::vector<std::unique_ptr<TcpListener>> listeners;
    try {
        for (const IPEndPoint& endPoint : ResolveEndPoints(hostPorts)) {
            listeners.push_back(std::make_unique<TcpListener>(
                _thread.GetLoop(), endPoint,
                [this](std::unique_ptr<TcpSocket> socket) { Accept(std::move(socket)); }));
        }
    } catch (...) {
        listeners.clear();
        Stop();
        throw;
    }
    {
        const std::lock_guard lock(_lock);
        _listeners = std::move(listeners);
    }
    for (const std::string& hostPort : hostPorts) {
        Logger::Instance().LogInfo("Web Server Listening: {0}", Format("http://{0}/", hostPort));
    }
}

void WebServer::Stop() {
    // In this order, because each feeds the next.
    StopListening();
    CloseHttpConnections();
    DisconnectWebSockets();
}

std::vector<IPEndPoint> WebServer::GetLocalEndPoints() const {
    const std::lock_guard lock(_lock);
    std::vector<IPEndPoint> endPoints;
    for (const auto& listener : _listeners) {
        endPoints.push_back(listener->GetLocalEndPoint());
    }
    return endPoints;
}

const std::string& WebServer::GetNamedPath(const std::string& name) const {
    const auto found = NamedLocalPaths.find(name);
    if (found == NamedLocalPaths.end()) {
        throw KeyNotFoundException(Format("No path is named {0}.", name));
    }
    return found->second;
}

bool WebServer::TryMarkStarted(const NamedPaths& namedLocalPaths) {
    const std::lock_guard lock(_lock);
    if (_hasStarted) {
        return false;
    }
    for (const auto& [name, path] : namedLocalPaths) {
        if (NamedLocalPaths.contains(name)) {
            throw ArgumentException(Format("A path is already named {0}.", name));
        }
    }
    NamedLocalPaths.insert(namedLocalPaths.begin(), namedLocalPaths.end());
    _hasStarted = true;
    return true;
}

void WebServer::StopListening() {
    std::unique_lock lock(_lock);
    const auto listeners = std::exchange(_listeners, {});
    // A listener's destructor waits for the server's thread, which may want the lock.
    lock.unlock();
}

void WebServer::CloseHttpConnections() {
    std::unique_lock lock(_lock);
    const auto connections = std::exchange(_httpConnections, {});
    lock.unlock();
    _thread.GetLoop()->Dispatch([connections] {
        for (const auto& weak : connections) {
            if (const auto connection = weak.lock()) {
                connection->Close();
            }
        }
    });
    _thread.GetLoop()->WaitForPosted();
}

void WebServer::DisconnectWebSockets() {
    std::unique_lock lock(_lock);
    const auto connections = std::exchange(_connections, {});
    lock.unlock();
    // They drain side by side, so that peers which do not read cost the time only once.
    for (const auto& connection : connections) {
        connection->BeginClose();
    }
    for (const auto& connection : connections) {
        RunLogged([&] { connection->Disconnect(); });
    }
    _thread.GetLoop()->WaitForPosted();
}

void WebServer::Accept(std::unique_ptr<TcpSocket> socket) {
    // `Stop` closes the connection before the server goes, and a closed one calls no handler.
    const auto handle = [this](const std::shared_ptr<HttpConnection>& from, HttpRequest request) {
        if (request.IsWebSocketUpgrade) {
            HandleWebSocketRequest(from->TakeSocket(), std::move(request));
        } else {
            HandleHttpRequest(from, std::move(request));
        }
    };
    std::unique_lock lock(_lock);
    if (CountConnections() >= _limits.MaxConnections) {
        // The socket closes as it goes.
        return;
    }
    lock.unlock();
    const auto connection =
        HttpConnection::Start(_thread.GetLoop(), std::move(socket), handle, _limits.HeadTimeout);
    lock.lock();
    _httpConnections.push_back(connection);
}

std::size_t WebServer::CountConnections() {
    std::erase_if(_httpConnections, [](const auto& weak) { return weak.expired(); });
    return _httpConnections.size() + _connections.size();
}

void WebServer::HandleHttpRequest(const std::shared_ptr<HttpConnection>& connection,
                                  HttpRequest request) {
    if (const HttpHandler handler = FindHandler(request)) {
        handler.Serve(connection, std::move(request));
    } else {
        connection->Respond({404, "Not Found"});
    }
}

void WebServer::HandleWebSocketRequest(std::unique_ptr<TcpSocket> socket, HttpRequest request) {
    const auto connection =
        std::make_shared<WebSocketConnection>(*this, std::move(socket), std::move(request));
    connection->Accept();
    const std::lock_guard lock(_lock);
    _connections.insert(connection);
}

HttpHandler WebServer::FindHandler(const HttpRequest& request) const {
    // In a path, a plus sign is not a blank.
    const std::string key =
        ToLower(UrlHelper::FormDecode(ReplaceAll(request.Url.GetPath(), "+", "%2B")));
    const std::lock_guard lock(_lock);
    const auto found = _handlers.find(key);
    if (found == _handlers.end()) {
        return {};
    }
    const auto& [port, handler] = found->second;
    const bool answersHere =
        port <= 0 || (request.LocalEndPoint && request.LocalEndPoint->Port == port);
    return answersHere ? handler : HttpHandler();
}

void WebServer::Forget(const std::shared_ptr<WebSocketConnection>& connection) {
    const std::lock_guard lock(_lock);
    _connections.erase(connection);
}

} // namespace Wallkeep::Network
