/*
 * Sets up a small fight and gives skill tests short ways to define and make skills in it. The
 * constructor loads the actors and a dart and spawns the hero. MakeSkill then turns a few JSON
 * fields into a define through DefineSkill and creates the skill for that hero. The fixture keeps
 * the skills and subscriptions made through it, and TearDown lets go of both before the base class
 * ends the fight.
 */
#pragma once

#include <string>
#include <vector>

#include "base/json.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/darts/dart.h"
#include "fight_core/skills/skill_kinds.h"
#include "tests/support/fight/fight_test.h"

namespace Wallkeep::AppCore {

/// A hero at the origin, facing +z, whose skills aim at the monsters within 30 units. Its darts
/// hang where they start, so that a test decides what they hit and when they end.
class SkillFixture : public FightTest {
protected:
    // Must match the Blood given to the actors below, since tests subtract damage from it.
    static constexpr float FullBlood = 100.0f;

    SkillFixture() {
        AddActors(R"({
            "Hero": {"Type": "Hero", "Radius": 0.5, "FirePoint": {"y": 1},
                     "BaseCharacters": {"Blood": 100, "CurrentBlood": 100, "Magic": 50,
                                        "AttackForce": 7, "WalkRate": 1, "BreakOut": 2}},
            "Wolf": {"Type": "Monster", "Radius": 0.5, "HitPoint": {"y": 2},
                     "RestrainDefenseFactorName": "Fur",
                     "BaseCharacters": {"Blood": 100, "CurrentBlood": 100}},
            "Ogre": {"Type": "Elite", "Radius": 2,
                     "BaseCharacters": {"Blood": 100, "CurrentBlood": 100}}})");
        AddDefines<DartDefine>(R"({"Bolt": {"EntityType": "AppCore.Darts.ForwardDart"}})");
        Hero = &Spawn("Hero");
    }

    /// `fields` are the members of a JSON object, and override the defaults.
    template <class Kind = ShortSkill>
    void DefineSkill(std::string_view name, const std::string& fields) {
        Json define = Json::Parse(R"({"UnionType": "NotSame", "TargetType": "Monster, Elite",
            "FireRange": 30, "Dart": "Bolt", "DartStartPositionMode": "Node"})");
        const Json overrides = Json::Parse("{" + fields + "}");
        // Set replaces a default of the same name: a test that passes a FireRange of 0 overrides
        // the 30 above.
        for (const auto& [key, value] : overrides.GetMembers()) {
            define.Set(key, value);
        }
        Json file = Json::Object();
        file.Set(name, define);
        AddDefines<SkillDefine, Kind>(file.ToString());
    }

    template <class Kind = ShortSkill>
    Skill& MakeSkill(const std::string& fields, SkillUsage usage = SkillUsage::Buff) {
        // The define must be in place before Create looks it up. The name is the same for each
        // skill, so a later call puts its own define there.
        DefineSkill<Kind>("Tested", fields);
        Skill& skill = Require(Skill::Create("Tested", nullptr, *Hero, usage), "The skill");
        _skills.emplace_back(&skill);
        return skill;
    }

    Actor& SpawnWolf(float x, float z) { return Spawn("Wolf", 1, {x, 0, z}); }

    // Boosts of one type add up and stay for the rest of the test, so later casts see them too.
    void Boost(Models::CharacterType type, float value) {
        Hero->GetCharacters().AddEffect(type, value, Models::CharacterEffectStyle::Absolute);
        // Evaluated at once, so that the next fire works with the new value.
        Hero->GetCharacters().Evaluate();
    }

    static float BloodOf(const Actor& actor) { return actor.GetCharacters().GetCurrentBlood(); }

    static std::vector<Actor*> TargetsOf(const Skill& skill) {
        std::vector<Actor*> actors;
        for (const SkillTarget* target : skill.GetTargets()) {
            // Keeps the order of the skill's own list, so a test can check the sorting as well as
            // the choice.
            actors.push_back(target->GetActor());
        }
        return actors;
    }

    /// Subscribes until the test ends.
    template <class AnyEvent, class Handler>
    void On(AnyEvent& event, Handler handler) {
        _subscriptions.push_back(event.Subscribe(std::move(handler)));
    }

    void TearDown() override {
        // The handlers go first: they may capture locals of the test body, which no longer exist
        // here, and destroying the skills may raise events.
        _subscriptions.clear();
        for (const Handle<Skill>& skill : _skills) {
            // The handle is empty when the test has destroyed the skill itself.
            if (skill) {
                skill->Destroy();
            }
        }
        FightTest::TearDown();
    }

    Actor* Hero = nullptr;

private:
    std::vector<Handle<Skill>> _skills;
    std::vector<Subscription> _subscriptions;
};

} // namespace Wallkeep::AppCore
