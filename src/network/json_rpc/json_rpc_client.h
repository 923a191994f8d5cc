#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/json.h"

namespace Wallkeep::Network {

/// Calls remote methods by HTTP POST. The answer's status, id and version are not checked.
class JsonRpcClient {
public:
    using Succeeded = std::function<void(const Json& result)>;
    using Failed = std::function<void(int code, std::string_view message)>;

    JsonRpcClient(std::string url, std::string version);

    const std::string& GetUrl() const { return _url; }
    const std::string& GetVersion() const { return _version; }

    /// `args` is an array of arguments, or one argument object. The callbacks may be empty, and run
    /// on the main thread; one that throws is logged and reported as a parse error.
    void Call(Json id, std::string_view method, Json args, Succeeded successed,
              Failed failed) const;

private:
    std::string _url;
    std::string _version;
};

} // namespace Wallkeep::Network
