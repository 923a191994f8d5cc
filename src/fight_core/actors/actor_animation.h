#pragma once

#include <string_view>
#include <vector>

#include "base/subscription.h"
#include "fight_core/entities/entity_component.h"
#include "fight_core/fwd.h"

namespace Wallkeep::Engine {
class ClipPlayer;
}

namespace Wallkeep::AppCore {

/// Plays the clips for an actor's states and wind-ups on the clip player among its children. The
/// actor does not attach it: a view does, and hands it to `Actor::SetAnimation`.
class ActorAnimation final : public EntityComponent<Actor> {
public:
    static constexpr std::string_view AnimationBorn = "Born";
    static constexpr std::string_view AnimationDied = "Die";
    static constexpr std::string_view AnimationWalk = "Walk";
    static constexpr std::string_view AnimationStand = "Idle";
    static constexpr std::string_view AnimationEasy = "Idle";

    void Init(Actor& actor) override;
    void Destroy() override;

private:
    void CrossFade(std::string_view clip);
    void PlayStateClip();
    void PlayFireAction(const Skill& skill);
    void CancelFireAction(const Skill& skill);
    void RefreshWalkSpeed();

    Ref<Engine::ClipPlayer> _animation;
    std::vector<Subscription> _subscriptions;
};

} // namespace Wallkeep::AppCore
