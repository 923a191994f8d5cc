#include "launcher/register_types.h"

#include "base/type_registry.h"
#include "launcher/platforms/android_native.h"
#include "launcher/platforms/ios_native.h"
#include "launcher/platforms/u8_wx_mini_game_native.h"
#include "launcher/startup/register_startup.h"
#include "launcher/utils/game_main_ref_types.h"
#include "launcher/utils/infinite_loop_detector.h"
#include "launcher/widgets/register_widgets.h"

namespace Wallkeep::GameMain {

void RegisterTypes(TypeRegistry& registry) {
    TypeModule& types = registry.AddModule("GameMain");
    RegisterStartup(types);
    RegisterWidgets(types);

    using Engine::Component;
    types.Add<AndroidNative, Component>("GameMain.AndroidNative");
    types.Add<IOSNative, Component>("GameMain.IOSNative");
    types.Add<U8WXMiniGameNative, Component>("GameMain.U8WXMiniGameNative");
    types.Add<InfiniteLoopLauncher, Component>("GameMain.InfiniteLoopLauncher");
    types.Add<GameMainRefTypes, Component>("GameMain.GameMainRefTypes");
}

} // namespace Wallkeep::GameMain
