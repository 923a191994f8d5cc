#pragma once

#include "launcher/widgets/flicker_color.h"
#include "presentation/health/treat_text.h"
#include "presentation/view_layer/actor_view_component.h"

namespace Wallkeep::Presentation {

/// Shows the city wall's treatments. Its damage is the interface's to show.
class CityWallHealth final : public ActorViewComponent {
public:
    /// That of the wall's view, or null. Nothing here starts it.
    GameMain::FlickerColor* GetFlickerColor() const { return _plickerColor.Get(); }

private:
    void DoBind(Actor& actor) override;
    void DoViewReady(SceneObject& view) override;
    void DoViewLeave() override { _plickerColor = nullptr; }

    Ref<GameMain::FlickerColor> _plickerColor;
    TreatText _treatText;
};

} // namespace Wallkeep::Presentation
