#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/characters/characters.h"
#include "tests/support/fight/count_draws.h"
#include "tests/support/fight/fight_test.h"

namespace Wallkeep::AppCore {

/// A fight in which a hero at the origin faces two wolves at z = 10 and z = 12. Everybody has 1000
/// blood. "Zap", "Zip" and "Zop" are harmless skills that reach 3 units, for buffs to cast.
class BuffTest : public FightTest {
public:
    using Texts = std::vector<std::string>;

    /// Starts a new fight with these three.
    void Restart();

    /// `kind` is a class name, and `fields` the members of its JSON object.
    void Define(std::string_view name, std::string_view kind, std::string_view fields = {});
    /// Defines a buff under the name of its kind, and adds it with the hero as attacker.
    Handle<Buff> Give(Actor& carrier, std::string_view kind, std::string_view fields = {});
    /// The same for a buff that casts "Zap" at every trigger.
    Handle<Buff> GiveZapping(Actor& carrier, std::string_view kind, std::string_view fields = {});

    /// Makes a wall at z = -5 the fight's city wall.
    Actor& BuildWall();
    /// An "Arrow" of the hero, from the origin to z = 20 in 2 s. It hits and does no harm.
    Dart& Shoot(std::string_view dart = "Arrow", int order = 1);
    /// Casts a special skill that lasts for this one cast.
    void Cast(Actor& caster, std::string_view skill, Actor& target);
    /// A plain physical hit by the hero. Tells how much blood it took.
    float Hit(Actor& target, float damage, DamageSource source = {});

    /// What buffs have cast since the last call, as "Zap at 10 hits 10 12": each number is a z.
    Texts TakeCasts() { return std::exchange(_casts, {}); }

    Actor* Hero = nullptr;
    Actor* Wolf = nullptr;
    Actor* FarWolf = nullptr;

protected:
    BuffTest();

private:
    void NoteCast(Actor& caster, Skill& skill, BreakOutResult breakOut);

    Texts _casts;
    std::vector<Subscription> _castWatches;
};

/// A member of a define: 10 attack force more.
inline const std::string TenMoreForce =
    R"("CharacterEffects": [{"Type": "AttackForce", "Value": 10}])";

/// After an evaluation.
inline float ValueOf(Actor& actor, Models::CharacterType type) {
    actor.GetCharacters().Evaluate();
    return actor.GetCharacters().GetValue(type);
}

inline float ForceOf(Actor& actor) {
    return ValueOf(actor, Models::CharacterType::AttackForce);
}

inline float BloodOf(const Actor& actor) {
    return actor.GetCharacters().GetCurrentBlood();
}

} // namespace Wallkeep::AppCore
