/*
 * Plays long battles with a wide mix of content and compares a digest of their frames with a
 * stored one. Fight sets the seed and the worker count, starts the fight, refills both sides at
 * intervals and adds every frame to the digest. Recruits get their kind and place from the same
 * LogicRandom that the fight uses, so one draw more or less anywhere shifts what comes after it.
 * Subscriptions on each recruit count, by define name, what took part.
 */
#include <array>
#include <map>
#include <string>

#include "base/type_registry.h"
#include "common/random/logic_random.h"
#include "common/random/random_extensions.h"
#include "fight_core/ai/ai.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/darts/dart_kinds.h"
#include "fight_core/halos/halo.h"
#include "fight_core/links/link.h"
#include "fight_core/rings/ring.h"
#include "fight_core/skills/skill_kinds.h"
#include "sample/app/host/frame_digest.h"
#include "tests/support/fight/fight_test.h"

namespace Wallkeep::AppCore {
namespace {

// The defines in these texts find each other by name. The Knight's Fury casts Nova, which makes
// the ring Wave; the Bomber's Lob throws a Bomb, which casts Blast. Renaming one means renaming it
// in its users and in the list of names in the first test. Each kind needs a NormalSkill, because
// ChargeAI uses it unchecked.
constexpr std::string_view Actors = R"({
    "Knight": {"Type": "Hero", "Radius": 0.5, "AI": "Charge", "NormalSkill": "Slash",
               "Buffs": ["Fury"], "DiedTime": 0.5, "IsDiedFallback": true,
               "DiedFallbackDistance": 2, "DiedFallbackTime": 0.3,
               "BaseCharacters": {"Blood": 260, "CurrentBlood": 260, "AttackForce": 14,
                                  "WalkRate": 3, "MissRate": 0.2, "BloodStealRate": 0.1}},
    "Archer": {"Type": "Hero", "Radius": 0.4, "AI": "Charge", "NormalSkill": "Volley",
               "BaseCharacters": {"Blood": 90, "CurrentBlood": 90, "AttackForce": 7,
                                  "WalkRate": 2, "BreakOutRate": 0.3, "BreakOut": 2}},
    "Priest": {"Type": "Hero", "Radius": 0.4, "AI": "Charge", "NormalSkill": "Orbit",
               "Halos": ["Blessing"], "IsDelayDestroy": true,
               "BaseCharacters": {"Blood": 120, "CurrentBlood": 120, "AttackForce": 5,
                                  "WalkRate": 2}},
    "Wolf":   {"Type": "Monster", "Radius": 0.5, "AI": "Charge", "NormalSkill": "Bite",
               "MotionMode": "Sin", "Amplitude": 1, "WaveLength": 2,
               "BaseCharacters": {"Blood": 140, "CurrentBlood": 140, "AttackForce": 12,
                                  "WalkRate": 4, "BreakOutRate": 0.2, "BreakOut": 1.5}},
    "Bomber": {"Type": "Monster", "Radius": 0.6, "AI": "Charge", "NormalSkill": "Lob",
               "BaseCharacters": {"Blood": 110, "CurrentBlood": 110, "AttackForce": 6,
                                  "WalkRate": 2}},
    "Witch":  {"Type": "Monster", "Radius": 0.4, "AI": "Charge", "NormalSkill": "Drain",
               "Halos": ["Frost"], "DiedTime": 0.3,
               "BaseCharacters": {"Blood": 160, "CurrentBlood": 160, "AttackForce": 9,
                                  "WalkRate": 2.5}}})";

// These skills name no EntityType of their own, so the type passed to AddDefines applies to the
// whole text. That is why the short and the long skills are kept in two texts.
constexpr std::string_view ShortSkills = R"({
    "Slash": {"UnionType": "NotSame", "TargetType": "Monster", "FireRange": 2, "FrontTime": 0.2,
              "BackTime": 0.2, "CdTime": 0.8, "MaxTargetCount": 2, "AllowStopWalk": true,
              "Fallback": true, "FallbackDistance": 1.5, "FallbackTime": 0.2},
    "Nova":  {"UnionType": "NotSame", "TargetType": "Monster", "FireRange": 5, "BaseDamage": 8,
              "Ring": "Wave", "Jackup": true, "JackupHeight": 1, "JackupTime": 0.3},
    "Bite":  {"UnionType": "NotSame", "TargetType": "Hero", "FireRange": 2, "FrontTime": 0.1,
              "CdTime": 0.6, "MaxTargetCount": 1, "AllowStopWalk": true, "Buffs": ["Bleeding"]},
    "Blast": {"UnionType": "NotSame", "TargetType": "Hero", "FireRange": 2.5, "BaseDamage": 10,
              "Pull": true, "PullDistance": 1, "PullTime": 0.2}})";

constexpr std::string_view LongSkills = R"({
    "Volley": {"UnionType": "NotSame", "TargetType": "Monster", "FireRange": 14, "FrontTime": 0.2,
               "CdTime": 1, "MaxTargetCount": 1, "AllowStopWalk": true,
               "LongFireType": "ForwardDart", "Dart": "Arrow", "DartCount": 3, "DartShotAngle": 8,
               "DartPathLength": 18, "AimingDithering": 5},
    "Orbit":  {"UnionType": "NotSame", "TargetType": "Monster", "FireRange": 6, "CdTime": 2.5,
               "AllowStopWalk": true, "LongFireType": "SurroundDart", "Dart": "Orb",
               "DartCount": 3, "DartSurroundRadius": 3},
    "Lob":    {"UnionType": "NotSame", "TargetType": "Hero", "FireRange": 12, "FrontTime": 0.3,
               "CdTime": 1.5, "MaxTargetCount": 2, "IsRandTarget": true, "AllowStopWalk": true,
               "LongFireType": "ConcurrentDart", "Dart": "Bomb"},
    "Drain":  {"UnionType": "NotSame", "TargetType": "Hero", "FireRange": 7, "CdTime": 1.2,
               "MaxTargetCount": 3, "AllowStopWalk": true, "LongFireType": "SequenceDart",
               "Dart": "Leech", "IsDartTrackTarget": true, "SelfTreat": 4}})";

// Bomb and Leech leave EnabledCheckHit out. Bomb works through Blast, which it fires when it
// finishes, and Leech brings the link Tether.
constexpr std::string_view Darts = R"({
    "Arrow": {"MotionMode": "Line", "Speed": 25, "Radius": 0.3, "EnabledCheckHit": true,
              "HitTimes": 2, "HitCdTime": 1},
    "Orb":   {"MotionMode": "Surround", "Speed": 200, "Radius": 0.6, "Duration": 2,
              "EnabledCheckHit": true, "HitCdTime": 0.4},
    "Bomb":  {"MotionMode": "Parabola2", "Speed": 12, "Height": 3, "Skill": "Blast",
              "FireOnFinish": true},
    "Leech": {"MotionMode": "Line", "Speed": 15, "Link": "Tether"}})";

// Bleeding and Mending name their EntityType, which takes the place of the plain Buff passed to
// AddDefines. Fury's FireRate of 0.7 costs a random draw at each trigger, so the seed decides when
// Nova is cast.
constexpr std::string_view Buffs = R"({
    "Fury":     {"FireMode": "Interval", "Interval": 2, "FireRate": 0.7, "Skills": ["Nova"],
                 "RemoveOnDead": true},
    "Bleeding": {"EntityType": "AppCore.Buffs.DamageBuff", "Duration": 2, "Interval": 0.5,
                 "BaseDamage": 2, "IsSingle": true},
    "Mending":  {"EntityType": "AppCore.Buffs.RestoreBloodBuff", "Interval": 0.5, "Delta": 2},
    "Chilled":  {"CharacterEffects": [{"Type": "WalkRate", "Value": -0.2, "Style": "Factor"}]}})";

// Blessing goes to heroes on the Priest's own side and Frost to heroes on the side facing the
// Witch, so both act on side 0.
constexpr std::string_view Halos = R"({
    "Blessing": {"Radius": 5, "UnionType": "Same", "TargetType": "Hero", "FrameCount": 3,
                 "Buffs": ["Mending"], "RemoveOnDead": true},
    "Frost":    {"Radius": 6, "UnionType": "NotSame", "TargetType": "Hero", "FrameCount": 1,
                 "Buffs": ["Chilled"], "RemoveOnDead": true}})";

/// Fires when it can, and otherwise closes in on the nearest enemy.
class ChargeAI final : public AI {
    void DoThink() override {
        Actor& self = GetActor();
        Skill& skill = *self.GetNormalSkill();
        // A skill that cannot fire ends the thought without a new order, and an earlier walk is
        // left as it is. Only a skill that was ready and then failed to fire, for instance with
        // nobody in range, leads on to the search.
        if (!skill.CanFire() || skill.Fire() == FightCode::Success) {
            return;
        }
        // Recruits of the first wave are at most 38.4 apart, 30 across and 24 along, so a reach of
        // 60 finds an enemy from any starting place. With no enemy found the actor gets no order.
        if (Actor* const enemy = GetFightController().LookFor(
                self, self.GetNode().GetPosition(), 60.0f, UnionType::NotSame,
                ActorType::Hero | ActorType::Monster)) {
            self.WalkTo(*enemy);
        }
    }
};

/// Two sides of eighteen, whose losses are made good every hundred frames.
class BattleTest : public FightTest {
protected:
    static constexpr int SideSize = 18;
    // Reinforcements come at frames 0, 100 and so on up to 1900, which is twenty times for each
    // side.
    static constexpr int FrameCount = 2000;

    BattleTest() {
        TypeRegistry::Instance().AddModule("Tests").Add<ChargeAI, AI>("Tests.ChargeAI");
        // Because the two bounds differ, every brain draws its interval from the shared generator,
        // so the rhythm of thinking depends on the seed as well.
        AddDefines<AIDefine, ChargeAI>(
            R"({"Charge": {"ThinkInterval": 0.15, "MaxThinkInterval": 0.3}})");
        AddActors(Actors);
        AddDefines<SkillDefine, ShortSkill>(ShortSkills);
        AddDefines<SkillDefine, LongSkill>(LongSkills);
        AddDefines<DartDefine, ForwardDart>(Darts);
        AddDefines<BuffDefine, Buff>(Buffs);
        AddDefines<HaloDefine, Halo>(Halos);
        AddDefines<RingDefine, Ring>(
            R"({"Wave": {"BeginRadius": 1, "EndRadius": 5, "Speed": 8, "MaxTimes": 1}})");
        AddDefines<LinkDefine, Link>(R"({"Tether": {}})");
    }

    /// Gives the digest.
    std::string Fight(std::int64_t seed, int workers) {
        // Seed and worker count are set before StartFight so that the new fight begins with them.
        Options.FightId = seed;
        Options.WorkerCount = workers;
        StartFight();
        Sample::FrameDigest digest;
        for (int frame = 0; frame < FrameCount; ++frame) {
            if (frame % 100 == 0) {
                // Side 0 always goes first, since both calls draw from the same generator and
                // swapping them would give another battle. The sides enter 24 apart, beyond the
                // longest FireRange of 14, so they have to walk before they can fire.
                Reinforce(0, {"Knight", "Archer", "Priest"}, -12.0f);
                Reinforce(1, {"Wolf", "Bomber", "Witch"}, 12.0f);
            }
            Step();
            digest.AddFrame(GetFight());
        }
        // The subscriptions are dropped while the fight still exists, and the next battle starts
        // with an empty list.
        _watches.clear();
        EndFight();
        return digest.ToString();
    }

    /// How often each skill and buff had an effect, each attachment was made and each kind died.
    std::map<std::string, int> Seen;

private:
    void Reinforce(int side, std::array<std::string_view, 3> kinds, float z) {
        // A null list counts as a side without actors. The count is read once, before AddActor can
        // change the list, so a side of 15 gets exactly three recruits.
        const auto* const standing = GetFight().GetActorsByUnion(side);
        for (int i = standing ? standing->GetCount() : 0; i < SideSize; ++i) {
            // Kind and x are drawn in separate statements. C++ does not fix the order in which the
            // arguments of one call are evaluated, so drawing both inside the call could give
            // different battles on different compilers.
            const std::string_view kind = RandomExtensions::Range(LogicRandom::Instance(), kinds);
            const float x = RandomExtensions::Next(LogicRandom::Instance(), -15.0f, 15.0f);
            Actor& actor = AddActor(kind, side, {x, 0, z});
            // Watching starts before Born, so that whatever the birth sets off is counted too.
            Watch(actor);
            actor.Born();
        }
    }

    void Watch(Actor& actor) {
        // One generic handler fits all these events, because each passes an actor first and then
        // something with a define, whose name becomes the key.
        const auto note = [this](Actor&, const auto& entity, auto&&...) {
            ++Seen[entity.GetDefine().Name];
        };
        _watches.push_back(actor.OnSkillDamage.Subscribe(note));
        _watches.push_back(actor.OnBuffDamage.Subscribe(note));
        _watches.push_back(actor.OnBuffAdded.Subscribe(note));
        _watches.push_back(actor.OnHaloAdded.Subscribe(note));
        _watches.push_back(actor.OnRingAdded.Subscribe(note));
        _watches.push_back(actor.OnLinkAdded.Subscribe(note));
        _watches.push_back(actor.OnHitByDart.Subscribe(note));
        _watches.push_back(actor.OnKill.Subscribe(note));
    }

    std::vector<Subscription> _watches;
};

/// The same for every compiler and optimisation level. Only a change of the rules may move it, and
/// such a change also breaks the replay of stored fights.
constexpr std::string_view DigestOfSeed7 = "b4243d6bfaa38019";

TEST_F(BattleTest, IsTheSameOnAnyNumberOfWorkers) {
    // With a single worker there is nothing to run side by side, so a digest that differs only for
    // 2 or 8 workers points at an order that depends on timing. Seen is not cleared in between,
    // and its counts add up over the three battles.
    for (const int workers : {1, 2, 8}) {
        EXPECT_EQ(Fight(7, workers), DigestOfSeed7) << workers << " workers";
    }
    // The digest means little unless all of the content has played its part.
    for (const char* const name :
         {"Slash",  "Nova",     "Bite",    "Blast",   "Volley",   "Orbit", "Drain", "Arrow",
          "Orb",    "Bleeding", "Mending", "Chilled", "Blessing", "Frost", "Wave",  "Tether",
          "Knight", "Archer",   "Priest",  "Wolf",    "Bomber",   "Witch"}) {
        // A name that was never noted is created here with a count of 0 and fails the check. Lob,
        // Fury and Leech are not in the list; Blast, Nova and Tether, which they bring about,
        // stand in for them.
        EXPECT_GT(Seen[name], 0) << name;
    }
    EXPECT_THAT(GetErrors(), testing::IsEmpty());
}

TEST_F(BattleTest, DependsOnItsSeedButNotOnTheBattleBefore) {
    // If seed 8 gave the same digest, the digest would not be seeing the random choices. This
    // battle also leaves used pools and a used generator behind, and the battle with seed 7 that
    // follows must not be affected by them.
    EXPECT_NE(Fight(8, 1), DigestOfSeed7);
    EXPECT_EQ(Fight(7, 1), DigestOfSeed7);
}

} // namespace

} // namespace Wallkeep::AppCore
