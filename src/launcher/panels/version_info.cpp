#include "launcher/panels/version_info.h"

#include "base/format.h"
#include "launcher/app/app_version.h"
#include "launcher/live/live_controller.h"
#include "launcher/live/package_id.h"
#include "platform/engine/scene_template.h"
#include "platform/engine/wait.h"

namespace Wallkeep::GameMain {

namespace {

/// By then the launcher has started the live controller.
constexpr int FramesBeforeRefresh = 3;

} // namespace

void VersionInfo::DescribeFields(FieldTable<VersionInfo>& fields) {
    WALLKEEP_FIELD(fields, _text);
}

void VersionInfo::RefreshVer() {
    _text->Content.clear();
    const LiveConfig* config = LiveController::Instance().GetConfig();
    const ClientConfig* clientConfig = LiveController::Instance().GetClientConfig();
    if (config && clientConfig) {
        _text->Content = Format(clientConfig->InReview ? "P{0}: v{1} (R)" : "P{0}: v{1}",
                                PackageId::Make(config->PlatformId, config->ChannelId.value_or("")),
                                AppVersion::Instance().GetVersion());
    }
}

void VersionInfo::DoEnable() {
    _answers = LiveController::Instance().OnRequestSuccess.Subscribe(
        [this](ILiveController&) { RefreshVer(); });
}

Task<> VersionInfo::RefreshSoon() {
    for (int frame = 0; frame < FramesBeforeRefresh; ++frame) {
        co_await Engine::NextFrame(this);
    }
    RefreshVer();
}

} // namespace Wallkeep::GameMain
