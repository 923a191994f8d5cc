#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/subscription.h"
#include "fight_core/entities/entity_component.h"
#include "platform/engine/vector3.h"
#include "presentation/fwd.h"

namespace Wallkeep::Presentation {

/// Plays the effects, sounds and camera shakes that an actor's define and its skills name, for its
/// birth, its death, its casts and the hits that it takes.
class ActorEffects final : public AppCore::EntityComponent<Actor> {
public:
    void Init(Actor& entity) override;
    void Destroy() override;

    /// Gives a placeholder that frees itself after `autoFreeTime` seconds of logic time, or after
    /// the time that it was given in its first use. Null when the effect manager or the define's
    /// chance refuses, in the simulator, and while a unique effect of that path is showing.
    SceneObject* PlayEffect(std::string_view path, PlayEffectType effectType, Transform* parent,
                            Vector3 pos, bool rotateZeroInWorld, bool isUnique, float autoFreeTime);

    /// Does nothing without an `FXSound`.
    static void PlaySound(std::string_view path);

protected:
    void DoDestroy() override { Destroy(); }

private:
    const ActorDefine& GetDefine() const;
    bool Admits(std::string_view path, PlayEffectType effectType) const;
    Vector3 GetEffectScale(PlayEffectType effectType, const Transform* parent) const;

    void PlayBirth(Actor& actor);
    void PlayDeath(Actor& actor, Actor& attacker);
    void PlayFront(Actor& actor, Skill& skill);
    void PlayFire(Actor& actor, Skill& skill);
    void PlayHit(Actor& actor, Skill& skill, Actor& attacker, Vector3 hitPoint);

    std::vector<Subscription> _subscriptions;
    /// By path, each waiting for its effect's return to the pool, also beyond the actor's end.
    std::map<std::string, Subscription, std::less<>> _uniquePlayingEffects;
};

} // namespace Wallkeep::Presentation
