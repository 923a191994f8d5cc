#include "network/json_rpc/json_rpc_client.h"

#include "common/core/logger.h"
#include "network/http/web_client.h"
#include "network/json_rpc/json_rpc_codes.h"

namespace Wallkeep::Network {

namespace {

struct PendingCall {
    void operator()(bool success, const std::string& body) const {
        if (!success) {
            Fail(JsonRpcCodes::InternalError);
            return;
        }
        try {
            Read(Json::Parse(body));
        } catch (...) {
            Logger::Instance().LogException(std::current_exception());
            Fail(JsonRpcCodes::ParseError);
        }
    }

    void Read(const Json& answer) const {
        if (!answer.IsObject()) {
            throw InvalidDataException("The answer is not a JSON object.");
        }
        const Json* result = answer.Find("result");
        if (const Json* error = answer.Find("error")) {
            // A server may leave the text out; the code alone still tells the caller what failed.
            const Json* message = error->Find("message");
            const bool hasMessage = message && !message->IsNull();
            Fail(error->At("code").As<int>(), hasMessage ? message->As<std::string>() : "");
        } else if (!result) {
            Fail(JsonRpcCodes::ParseError);
        } else if (OnSuccess) {
            OnSuccess(*result);
        }
    }

    void Fail(int code) const { Fail(code, JsonRpcCodes::ToString(code)); }

    void Fail(int code, std::string_view message) const {
        if (OnFailure) {
            OnFailure(code, message);
        }
    }

    JsonRpcClient::Succeeded OnSuccess;
    JsonRpcClient::Failed OnFailure;
};

} // namespace

JsonRpcClient::JsonRpcClient(std::string url, std::string version)
    : _url(std::move(url)), _version(std::move(version)) {}

void JsonRpcClient::Call(Json id, std::string_view method, Json args, Succeeded successed,
                         Failed failed) const {
    const Json request = Json::Object({{"method", method},
                                       {"params", std::move(args)},
                                       {"id", std::move(id)},
                                       {"jsonrpc", _version}});
    WebClient::Post({.Url = _url,
                     .RequestData = request.ToString(),
                     .ContentType = std::string(WebRequest::JSON_CONTENT_TYPE)},
                    PendingCall{std::move(successed), std::move(failed)});
}

} // namespace Wallkeep::Network
