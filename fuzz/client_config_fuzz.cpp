// The input is the live-operations server's answer.
#include "base/json.h"
#include "fuzz/fuzzer.h"
#include "launcher/live/client_config.h"

namespace Wallkeep {

void Fuzz(ByteSpan input) {
    Json tree;
    if (!Accepts([&] { tree = Json::Parse(AsText(input)); })) {
        return;
    }
    // Outside Accepts, so a refusal of our own output is a finding too.
    Check(Json::Parse(tree.ToString()) == tree, "a document reads back as written");

    std::shared_ptr<GameMain::ClientConfig> config;
    // A document can be accepted and still leave the pointer null, so the getters wait for both.
    if (Accepts([&] { tree.ReadInto(config, {.IgnoreCase = true}); }) && config) {
        config->GetControlSwitchState("IsVerticalScreen");
        config->GetExtraParam("Channel");
    }
}

} // namespace Wallkeep
