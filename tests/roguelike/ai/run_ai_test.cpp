/*
 * Drives the brains of walls, heroes, monsters and rushers in a small fight, and checks when they
 * cast, where they walk and how they end. A test spawns a caster, which may cast at birth, then
 * lets time pass with Step or places the actor by hand and calls Think. The names of its casts
 * gather in Fired, in order, and most checks compare that list, the actor's position or its state.
 * Targets must stand in the fight before a caster is born if its first casts are to find them.
 */
#include <string>
#include <vector>

#include "base/type_registry.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/skills/skill_kinds.h"
#include "roguelike/ai/death_rush_monster_ai.h"
#include "roguelike/ai/register_brains.h"
#include "roguelike/game_logic/union.h"
#include "tests/support/fight/fight_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using namespace AppCore;
using testing::ElementsAre;
using testing::IsEmpty;
using RushState = DeathRushMonsterAI::State;

/// The wall line is z = 2, and the field in view reaches to z = 12. Brains think only when told to.
class RunAITest : public FightTest {
protected:
    RunAITest() {
        // The brains are registered before the defines that name them by EntityType.
        RegisterBrains(TypeRegistry::Instance().AddModule("DuruderuzOdov"));
        AddDefines<AIDefine>(R"({
            "WallBrain": {"EntityType": "DuruderuzOdov.AI.CityWallAI"},
            "HeroBrain": {"EntityType": "DuruderuzOdov.AI.HeroAI"},
            "MonsterBrain": {"EntityType": "DuruderuzOdov.AI.MonsterAI"},
            "RushBrain": {"EntityType": "DuruderuzOdov.AI.DeathRushMonsterAI"}})");
        AddDefines<SkillDefine, ShortSkill>(R"({
            "Spit": {"UnionType": "NotSame", "TargetType": "Home", "FireRange": 5,
                     "AllowStopWalk": true},
            "Curse": {"UnionType": "NotSame", "TargetType": "Home"},
            "Gore": {"UnionType": "NotSame", "TargetType": "Home", "FireRange": 1, "CdTime": 0.5},
            "Jab": {"UnionType": "NotSame", "TargetType": "Monster", "FireRange": 50, "CdTime": 9},
            "Blast": {"UnionType": "NotSame", "TargetType": "Monster", "FireRange": 50,
                      "CdTime": 0.5}})");
        AddActors(R"({
            "Wall": {"Type": "Home", "AI": "WallBrain", "BaseCharacters": {"Blood": 1000}},
            "Cart": {"Type": "Home", "AI": "WallBrain", "SpecialSkills": ["Blast"],
                     "BaseCharacters": {"WalkRate": 5}},
            "Hero": {"Type": "Hero", "AI": "HeroBrain", "NormalSkill": "Jab",
                     "SpecialSkills": ["Blast"]},
            "Dummy": {"Type": "Monster", "BaseCharacters": {"Blood": 1000}},
            "Spitter": {"Type": "Monster", "AI": "MonsterBrain", "Radius": 0.5,
                        "SpecialSkills": ["Spit"], "BaseCharacters": {"WalkRate": 5}},
            "Witch": {"Type": "Monster", "AI": "MonsterBrain", "Radius": 0.5,
                      "ArrivedCityWallOffset": 1, "SpecialSkills": ["Curse", "Curse"],
                      "BaseCharacters": {"WalkRate": 5}},
            "Boar": {"Type": "Monster", "AI": "RushBrain", "Radius": 0.5, "NormalSkill": "Gore",
                     "BaseCharacters": {"WalkRate": 0.5}}})");
        // The arguments are the least x and z, then the greatest. The fight area reaches 2 units
        // past the view at both ends of z, so an actor can be out of sight and still inside it.
        GetFight().HitBorder = Rect::FromMinMax(-5, 2, 5, 12);
        GetFight().MaxFightAreaBorder = Rect::FromMinMax(-6, 0, 6, 14);
        Wall = &Spawn("Wall", Union::Player, {0, 0, 1});
        GetFight().SetCityWallActor(Wall);
    }

    /// Notes each of its casts in `Fired`.
    Actor& SpawnCaster(std::string_view name, int unionId, Vector3 position) {
        // The subscription is made between AddActor and Born, since casts made at birth would
        // otherwise be missed. `_watch` holds one subscription, so a later call takes the place of
        // the earlier one and Fired follows the newest caster.
        Actor& actor = AddActor(name, unionId, position);
        _watch = actor.OnSkillFire.Subscribe([this](Actor&, Skill& skill, BreakOutResult) {
            Fired.push_back(skill.GetDefine().Name);
        });
        actor.Born();
        return actor;
    }

    // Moves the actor at once and runs a single think; no time passes, so cooldowns stand still.
    static void ThinkAt(Actor& actor, Vector3 position) {
        actor.GetNode().SetPosition(position);
        actor.GetAI()->Think();
    }

    Actor* Wall = nullptr;
    std::vector<std::string> Fired;

private:
    Subscription _watch;
};

TEST_F(RunAITest, AHeroCastsAtBirthAndAgainAsSoonAsASkillHasCooledDown) {
    Spawn("Dummy", Union::Monster, {0, 0, 9});
    Actor& hero = SpawnCaster("Hero", Union::Player, {});
    EXPECT_THAT(Fired, ElementsAre("Jab", "Blast"));
    // 17 steps outlast Blast's cooldown of 0.5 but not Jab's of 9, so only Blast comes again.
    Step(17);
    EXPECT_THAT(Fired, ElementsAre("Jab", "Blast", "Blast"));

    hero.GetAI()->Enable = false;
    // Blast cools down again within these steps, but a disabled brain must not cast it.
    Step(40);
    EXPECT_EQ(Fired.size(), 3u);
}

TEST_F(RunAITest, AHeroThatEndsBeforeItsPostedCastLeavesNothingBehind) {
    Spawn("Dummy", Union::Monster, {0, 0, 9});
    Actor& hero = SpawnCaster("Hero", Union::Player, {});
    // Raising the event by hand makes the brain post a cast of Blast. Destroying the hero before
    // the next step must drop both that cast and the handler.
    hero.OnSkillLeaveCd(hero, *hero.GetSpecialSkills()[0]);
    hero.Destroy();
    EXPECT_FALSE(hero.OnSkillLeaveCd.HasHandlers());
    Step(20);
    EXPECT_THAT(Fired, ElementsAre("Jab", "Blast"));
}

TEST_F(RunAITest, ASkillWithoutACoolDownIsRepeatedOnceAndNotForEver) {
    AddActors(R"({
        "Imp": {"Type": "Hero", "AI": "HeroBrain", "SpecialSkills": ["Peck"]},
        "Hog": {"Type": "Monster", "AI": "RushBrain", "NormalSkill": "Spit"}})");
    AddDefines<SkillDefine, ShortSkill>(
        R"({"Peck": {"UnionType": "NotSame", "TargetType": "Monster", "FireRange": 50}})");
    Spawn("Dummy", Union::Monster, {0, 0, 9});
    SpawnCaster("Imp", Union::Player, {});
    // Peck has no CdTime, so it is ready again at once. Five steps leave room for many casts, yet
    // only the one at birth and one repeat may happen.
    Step(5);
    EXPECT_THAT(Fired, ElementsAre("Peck", "Peck"));

    Fired.clear();
    Actor& hog = SpawnCaster("Hog", Union::Monster, {0, 0, 2});
    dynamic_cast<DeathRushMonsterAI&>(*hog.GetAI()).Target = Wall;
    // The rusher repeats within a single Think, so a loop without a bound would never return here.
    hog.GetAI()->Think();
    EXPECT_THAT(Fired, ElementsAre("Spit", "Spit"));
}

TEST_F(RunAITest, OnlyAWallWithAWalkRateRollsToTheOrigin) {
    Spawn("Dummy", Union::Monster, {0, 0, 9});
    const Actor& cart = SpawnCaster("Cart", Union::Player, {0, 0, -3});
    // Checked before time passes, because Blast has a cooldown of 0.5 and could be cast again
    // during the steps below.
    EXPECT_THAT(Fired, ElementsAre("Blast"));
    Step(30);
    EXPECT_EQ(cart.GetNode().GetPosition(), Vector3::Zero);
    EXPECT_EQ(Wall->GetNode().GetPosition(), Vector3(0, 0, 1));
}

TEST_F(RunAITest, AMonsterWalksToTheWallLineAndASkillWithoutRangeAlwaysFires) {
    const Actor& witch = SpawnCaster("Witch", Union::Monster, {3, 0, 15});
    // Curse has no FireRange and fires from z = 15, far from the wall. It is listed twice among
    // the skills, so it is cast twice.
    EXPECT_THAT(Fired, ElementsAre("Curse", "Curse"));
    Step(100);
    EXPECT_EQ(witch.GetNode().GetPosition(), Vector3(3, 0, 3.5f));
}

TEST_F(RunAITest, ACasterStandsWhileTheWallIsInRange) {
    Actor& spitter = SpawnCaster("Spitter", Union::Monster, {0, 0, 7.6f});
    EXPECT_EQ(spitter.GetState(), ActorState::Walk);
    EXPECT_THAT(Fired, IsEmpty());

    ThinkAt(spitter, {0, 0, 7.5f});
    ThinkAt(spitter, {0, 0, 7.5f});
    EXPECT_EQ(spitter.GetState(), ActorState::Stand);
    EXPECT_THAT(Fired, ElementsAre("Spit", "Spit"));

    // Out of range again, the spitter still stands after the first think and walks only after the
    // second.
    ThinkAt(spitter, {0, 0, 9});
    EXPECT_EQ(spitter.GetState(), ActorState::Stand);
    ThinkAt(spitter, {0, 0, 9});
    EXPECT_EQ(spitter.GetState(), ActorState::Walk);
}

TEST_F(RunAITest, AMonsterMayLoseItsLifeOrTheWallInTheMiddleOfAThink) {
    Actor& witch = SpawnCaster("Witch", Union::Monster, {0, 0, 9});
    Fired.clear();
    // The witch dies inside the event of her first Curse. The think under way must notice that and
    // leave out the second one.
    auto suicide = witch.OnSkillFire.Subscribe([](Actor& actor, auto&, auto) { actor.Died(); });
    witch.GetAI()->Think();
    suicide.Reset();
    EXPECT_THAT(Fired, ElementsAre("Curse"));

    Wall->Destroy();
    // With the wall gone the new witch has nothing to curse. Fired listens to her now, so the
    // single entry is still the one from before.
    SpawnCaster("Witch", Union::Monster, {0, 0, 9});
    EXPECT_THAT(Fired, ElementsAre("Curse"));
}

TEST_F(RunAITest, ARusherSteersUntilInSightAndDiesBeyondTheFightArea) {
    Actor& boar = SpawnCaster("Boar", Union::Monster, {0, 0, 13});
    auto& brain = dynamic_cast<DeathRushMonsterAI&>(*boar.GetAI());
    brain.Target = Wall;
    // The view ends at z = 12. On that edge the boar is still in StartRush, and at 11 it counts as
    // in sight.
    ThinkAt(boar, {0, 0, 12});
    EXPECT_EQ(brain.GetState(), RushState::StartRush);
    ThinkAt(boar, {0, 0, 11});
    EXPECT_EQ(brain.GetState(), RushState::RushIntoSight);

    // Once in sight it no longer steers: the wall is at x = 0, yet x stays 4 while z falls.
    ThinkAt(boar, {4, 0, 5});
    Step(30);
    EXPECT_EQ(boar.GetNode().GetPosition().X, 4);
    EXPECT_LT(boar.GetNode().GetPosition().Z, 4.6f);

    // z = -1 lies below the fight area's lower end of 0. The first think there leaves the boar
    // valid, and the next one destroys it.
    ThinkAt(boar, {4, 0, -1});
    EXPECT_TRUE(boar.IsValidState());
    brain.Think();
    EXPECT_TRUE(boar.IsDestroyed());
    EXPECT_THAT(Fired, IsEmpty());

    // The new boar gets the same brain object back, so its state and target must have been reset.
    ASSERT_EQ(Spawn("Boar", Union::Monster, {0, 0, 13}).GetAI(), &brain);
    EXPECT_EQ(brain.GetState(), RushState::StartRush);
    EXPECT_FALSE(brain.Target);
}

TEST_F(RunAITest, ARusherStrikesATargetInReachWheneverItsSkillHasCooledDown) {
    Actor& boar = SpawnCaster("Boar", Union::Monster, {0, 0, 2});
    dynamic_cast<DeathRushMonsterAI&>(*boar.GetAI()).Target = Wall;
    boar.GetAI()->Think();
    // The boar stands 1 unit from the wall, within Gore's range of 1. The think casts it once, and
    // these steps outlast its cooldown of 0.5.
    Step(17);
    EXPECT_THAT(Fired, ElementsAre("Gore", "Gore"));
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
