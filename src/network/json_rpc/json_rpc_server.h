#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/json.h"

namespace Wallkeep::Network {

/// One call, as its handler sees it. The last response set wins, and none means a null result.
class JsonRpcContext {
public:
    void SetResultResponse(Json result);
    /// The message is always the code's standard text.
    void SetErrorResponse(int code);

    /// Null until one is set.
    const Json& GetResponse() const { return _response; }

    /// The request's "params"; null when it has none.
    Json Args;

private:
    Json _response;
};

/// Turns a request text into a response text, and leaves the transport to its caller. It takes no
/// lock.
class JsonRpcServer {
public:
    using Handler = std::function<void(JsonRpcContext&)>;

    explicit JsonRpcServer(std::string version);

    const std::string& GetVersion() const { return _version; }

    /// A name that is taken is an `ArgumentException`.
    void RegisterMethodHandler(const std::string& method, Handler handler);
    void UnregisterMethodHandler(const std::string& method);

    /// Every failure, a handler's too, is logged and answered as a parse error without an id.
    std::string Call(std::string_view requestJson) const;

private:
    Json Answer(const Json& request) const;

    std::string _version;
    std::map<std::string, Handler> _handlers;
};

} // namespace Wallkeep::Network
