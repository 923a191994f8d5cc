/*
 * Holds one process-wide platform value that the host can replace; the editor check reads it on
 * each call, so it follows later changes.
 */
#include "platform/engine/platform.h"

#include "base/process_state.h"

namespace Wallkeep::Engine {

namespace {

struct PlatformSetting {
    Platform Value = Platform::Android;
};

} // namespace

Platform GetPlatform() {
    return ProcessWide<PlatformSetting>::Get().Value;
}

void SetPlatform(Platform platform) {
    ProcessWide<PlatformSetting>::Get().Value = platform;
}

bool IsEditor() {
    return GetPlatform() == Platform::WindowsEditor;
}

} // namespace Wallkeep::Engine
