#pragma once

#include <string_view>

#include "platform/engine/renderer.h"
#include "platform/tween/tween.h"
#include "presentation/health/health_display.h"
#include "presentation/health/treat_text.h"
#include "presentation/view_layer/actor_view_component.h"

namespace Wallkeep::Presentation {

/// Shows how a monster fares: its health, a floating text for each hit, the shake and flash of its
/// body when it is hurt, and its fall onto the field.
class MonsterHealth final : public ActorViewComponent {
public:
    // The body's shader fills it with a colour, to a degree from 0 to 1.
    static constexpr std::string_view FillColorProperty = "_FillColor";
    static constexpr std::string_view FillPhaseProperty = "_FillPhase";

private:
    void DoBind(Actor& actor) override;
    void DoViewReady(SceneObject& view) override;
    void DoViewLeave() override;

    void SkillDamagedBy(Actor& actor, Skill& skill, Actor& attacker, const DamageResult& result);
    void BuffDamagedBy(Actor& actor, Buff& buff, Actor& attacker, const DamageResult& result);

    /// Multiplies the define's intensity; 0 counts as 1. Neither restarts while it runs.
    void Shake(float intensity);
    void Flash();
    void FallInIfMarked();

    HealthDisplay _display;
    TreatText _treatText;
    Ref<Engine::Renderer> _roleRenderer;
    Engine::Tween _hurtShakeTweener;
    Engine::Tween _hurtColorTweener;
    Engine::Tween _falldownTweenerSeq;
};

} // namespace Wallkeep::Presentation
