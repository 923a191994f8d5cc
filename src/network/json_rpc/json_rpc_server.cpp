#include "network/json_rpc/json_rpc_server.h"

#include "base/format.h"
#include "common/core/logger.h"
#include "network/json_rpc/json_rpc_codes.h"

namespace Wallkeep::Network {

namespace {

Json MakeError(int code) {
    return Json::Object(
        {{"error", Json::Object({{"code", code}, {"message", JsonRpcCodes::ToString(code)}})}});
}

Json MemberOrNull(const Json& object, std::string_view name) {
    const Json* member = object.Find(name);
    return member ? *member : Json();
}

} // namespace

void JsonRpcContext::SetResultResponse(Json result) {
    _response = Json::Object({{"result", std::move(result)}});
}

void JsonRpcContext::SetErrorResponse(int code) {
    _response = MakeError(code);
}

JsonRpcServer::JsonRpcServer(std::string version) : _version(std::move(version)) {}

void JsonRpcServer::RegisterMethodHandler(const std::string& method, Handler handler) {
    if (!_handlers.emplace(method, std::move(handler)).second) {
        throw ArgumentException(Format("The method {0} already has a handler.", method));
    }
}

void JsonRpcServer::UnregisterMethodHandler(const std::string& method) {
    _handlers.erase(method);
}

std::string JsonRpcServer::Call(std::string_view requestJson) const {
    Json response;
    try {
        response = Answer(Json::Parse(requestJson));
    } catch (...) {
        Logger::Instance().LogException(std::current_exception());
        response = MakeError(JsonRpcCodes::ParseError);
    }
    response.Set("jsonrpc", _version);
    return response.ToString(JsonStyle::Indented);
}

Json JsonRpcServer::Answer(const Json& request) const {
    JsonRpcContext context;
    if (const auto found = _handlers.find(request.At("method").As<std::string>());
        found != _handlers.end()) {
        context.Args = MemberOrNull(request, "params");
        // A copy, because a handler may unregister itself.
        const Handler handler = found->second;
        handler(context);
    } else {
        context.SetErrorResponse(JsonRpcCodes::MethodNotFound);
    }
    if (context.GetResponse().IsNull()) {
        context.SetResultResponse(nullptr);
    }
    Json response = context.GetResponse();
    response.Set("id", MemberOrNull(request, "id"));
    return response;
}

} // namespace Wallkeep::Network
