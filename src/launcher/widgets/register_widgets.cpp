/*
 * Enters the widgets of this folder in a type module, each as a `Component` under a fixed string
 * name.
 */
#include "launcher/widgets/register_widgets.h"

#include "base/type_registry.h"
#include "launcher/widgets/flicker_color.h"
#include "launcher/widgets/fx_sound.h"
#include "launcher/widgets/line_renderer_uv_anim.h"
#include "launcher/widgets/timer_wrapper.h"
#include "launcher/widgets/toggle_decorators.h"
#include "launcher/widgets/toggle_text.h"
#include "launcher/widgets/ui_os_switch.h"

namespace Wallkeep::GameMain {

// The names are spelled out and independent of the C++ ones: they begin with "GameMain" and leave
// out the outer namespace. `ToggleDecorator` has no entry because it is abstract; its four
// concrete subclasses are entered instead.
void RegisterWidgets(TypeModule& types) {
    using Engine::Component;
    types.Add<FlickerColor, Component>("GameMain.FlickerColor");
    types.Add<FXSound, Component>("GameMain.FXSound");
    types.Add<LineRendererUVAnim, Component>("GameMain.LineRendererUVAnim");
    types.Add<TimerWrapper, Component>("GameMain.TimerWrapper");
    types.Add<ToggleEx, Component>("GameMain.ToggleEx");
    types.Add<ToggleEx2, Component>("GameMain.ToggleEx2");
    types.Add<ToggleEx3, Component>("GameMain.ToggleEx3");
    types.Add<ToggleEx4, Component>("GameMain.ToggleEx4");
    types.Add<ToggleText, Component>("GameMain.ToggleText");
    types.Add<UIOSSwitch, Component>("GameMain.UIOSSwitch");
}

} // namespace Wallkeep::GameMain
