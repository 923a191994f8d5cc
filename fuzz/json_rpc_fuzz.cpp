// The input is a request text.
#include "fuzz/fuzzer.h"
#include "network/json_rpc/json_rpc_server.h"

namespace Wallkeep {

void Fuzz(ByteSpan input) {
    using Network::JsonRpcContext;
    Network::JsonRpcServer server("2.0");
    server.RegisterMethodHandler("echo",
                                 [](JsonRpcContext& call) { call.SetResultResponse(call.Args); });
    server.RegisterMethodHandler("count", [](JsonRpcContext& call) {
        call.SetResultResponse(call.Args.As<std::vector<int>>().size());
    });

    // There is no Accepts here: bad requests and handlers that throw must still come back as text
    // that parses.
    const Json response = Json::Parse(server.Call(AsText(input)));
    // Each ! gives a bool, so != is an exclusive or, and having both members fails just as having
    // neither does.
    Check(!response.Find("result") != !response.Find("error"),
          "a response is either a result or an error");
}

} // namespace Wallkeep
