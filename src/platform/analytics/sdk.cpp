#include "platform/analytics/sdk.h"

#include "base/checks.h"
#include "base/process_state.h"
#include "platform/analytics/recording_sdk.h"

namespace Wallkeep::Analytics {

namespace {

struct Installed {
    std::shared_ptr<ISdk> Sdk = std::make_shared<RecordingSdk>();
};

} // namespace

ISdk& GetSdk() {
    return Require(ProcessWide<Installed>::Get().Sdk, "The analytics SDK");
}

void InstallSdk(std::shared_ptr<ISdk> sdk) {
    ProcessWide<Installed>::Get().Sdk = std::move(sdk);
}

} // namespace Wallkeep::Analytics
