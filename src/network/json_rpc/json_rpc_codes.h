#pragma once

#include <string_view>

namespace Wallkeep::Network::JsonRpcCodes {

inline constexpr int ParseError = -32700;
inline constexpr int InvalidRequest = -32600;
inline constexpr int MethodNotFound = -32601;
inline constexpr int InvalidParams = -32602;
inline constexpr int InternalError = -32603;

/// Empty for any other code.
constexpr std::string_view ToString(int code) {
    switch (code) {
        case ParseError:
            return "Parse error";
        case InvalidRequest:
            return "Invalid request";
        case MethodNotFound:
            return "Method not found";
        case InvalidParams:
            return "Invalid params";
        case InternalError:
            return "Internal error";
        default:
            return {};
    }
}

} // namespace Wallkeep::Network::JsonRpcCodes
