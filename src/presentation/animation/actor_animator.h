#pragma once

#include <string_view>

#include "common/timers/timer.h"
#include "presentation/view_layer/actor_view_component.h"

namespace Wallkeep::Presentation {

/// Shows an actor's state and skills as clips of the `AnimationPlayer` in its view, and does
/// nothing without one. Its timers run on engine time.
class ActorAnimator final : public ActorViewComponent {
public:
    static constexpr std::string_view AnimationBorn = "Born";
    static constexpr std::string_view AnimationDied = "Die";
    static constexpr std::string_view AnimationWalk = "Walk";
    static constexpr std::string_view AnimationStand = "Idle";
    static constexpr std::string_view AnimationEasy = "Idle";

    /// Plays the birth clip, if the player knows its length. By itself that clip plays only when
    /// the view becomes ready after the birth.
    void PlayBorn();

private:
    void DoBind(Actor& actor) override;
    void DoViewReady(SceneObject& view) override;
    void DoViewLeave() override;
    void DoUnbind() override;

    void PlayStateClip(ActorState state);
    void PlayAtNormalSpeed(std::string_view clip);
    void ApplyWalkSpeed();
    void RefreshWalkSpeed();
    void PlayFireAction(const Skill& skill);
    void CancelFireAction(const Skill& skill);
    void StandTimerTick();
    void WalkTimerTick();

    /// While there is one, so are both timers.
    Ref<AnimationPlayer> _animator;
    // Each brings the state's clip back after a timed one.
    OwnedTimer _standTimer;
    OwnedTimer _walkTimer;
    /// The actor has been born, and its birth clip has not had its turn.
    bool _borned = false;
};

} // namespace Wallkeep::Presentation
