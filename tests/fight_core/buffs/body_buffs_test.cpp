/*
 * Tests buffs that act on the carrier itself: its walking, normal skill, place and body, and the
 * actors it splits into when killed. Give adds a buff of the named kind with extra JSON fields,
 * and the checks read the actors with no step in between, so every effect is expected at once.
 */
#include "common/random/logic_random.h"
#include "common/random/random_extensions.h"
#include "fight_core/skills/skill.h"
#include "tests/fight_core/buffs/buff_test.h"

namespace Wallkeep::AppCore {
namespace {

using testing::ElementsAre;

using BodyBuffsTest = BuffTest;

TEST_F(BodyBuffsTest, HaltingKindsStandTheCarrier) {
    for (const std::string kind : {"DazeBuff", "StopAIWalkBuff", "StopWalkBuff"}) {
        Actor& wolf = Spawn("Wolf", 1);
        wolf.WalkTo(Vector3(9, 0, 0));
        Step(2);
        Give(wolf, kind);
        EXPECT_EQ(wolf.GetState(), ActorState::Stand) << kind;
        // All three kinds end the walk, but only StopWalkBuff also makes CanMove false.
        EXPECT_EQ(wolf.CanMove(), kind != "StopWalkBuff") << kind;
    }
}

TEST_F(BodyBuffsTest, DisablingKindsCancelAndBlockTheNormalSkill) {
    Hero->ReplaceNormalSkill("WindUp");
    Skill& skill = *Hero->GetNormalSkill();
    for (const char* kind : {"DisableNormalSkillBuff", "DisableNormalSkillWithDurationBuff"}) {
        ASSERT_EQ(skill.Fire(*Wolf), FightCode::Success);
        const auto buff = Give(*Hero, kind);
        EXPECT_FALSE(skill.IsFronting()) << kind;
        EXPECT_EQ(skill.Fire(*Wolf), FightCode::SkillStateError) << kind;
        // Removing the buff has to release the skill, or the ASSERT for the next kind would fail.
        buff->Destroy();
    }
}

TEST_F(BodyBuffsTest, PlacingKindsMoveTheCarrierInsideTheField) {
    const auto position = [&] { return Wolf->GetNode().GetPosition(); };
    Give(*Wolf, "FallBackBuff", R"("Distance": 5)");
    EXPECT_EQ(position(), Vector3(0, 0, 15));
    // Without a giver the same buff does not push: z is still 15 when the next one adds its offset
    // of 1 and makes it 16. That next offset, 500 in x, is cut off at 63.5.
    Wolf->AddBuff("FallBackBuff", nullptr);
    Give(*Wolf, "TransferBuff", R"("Offset": {"x": 500, "z": 1})");
    EXPECT_EQ(position(), Vector3(63.5f, 0, 16));

    EXPECT_EQ(CountDraws([&] { Give(*Wolf, "RandomTransferBuff", R"("Distance": 80)"); }), 0);
    // A copy of the generator foretells the two draws, x before z, without using them up. The
    // lowest z is -63.5 + 70 = 6.5. For the distance of 80 above, the same sum is 16.5, just past
    // the wolf at 16, and nothing is drawn.
    Random expected = LogicRandom::Instance();
    const float x = RandomExtensions::Next(expected, -63.5f, 63.5f);
    const float z = RandomExtensions::Next(expected, 6.5f, 63.5f);
    Give(*Wolf, "RandomTransferBuff", R"("Distance": 70)");
    EXPECT_EQ(position(), Vector3(x, 0, z));
}

TEST_F(BodyBuffsTest, AKilledCarrierSplitsAndPassesOnItsMultipliers) {
    const std::string fields = R"("StringParams": [{"Name": "SplitActor", "Value": "Wolf"},
                                                   {"Name": "SplitOffset", "Value": "500,0,1"}])";
    std::vector<Actor*> added;
    Actor& dying = Spawn("Bear", 2);
    Actor& killed = Spawn("Bear", 2, {0, 0, 20});
    killed.SetDirection({1, 0, 0});
    killed.AdditionalAttackForceEffectData = {"", "", Models::CharacterType::AttackForce, 7};
    GetFight().OnActorAdded +=
        [&](ISingleFightController&, Actor& actor) { added.push_back(&actor); };

    Give(dying, "SplitBuff", fields);
    Give(killed, "SplitBuff", fields);
    Define("SplitAgain", "SplitBuff", fields);
    killed.AddBuff("SplitAgain");
    // A death without a killer does not split. Both added actors come from the killed bear, one
    // for each of its two split buffs, and stand at z 20 + 1 and at x 64, where the offset of 500
    // is cut off.
    dying.Died();
    Hit(killed, 5000);
    ASSERT_EQ(added.size(), 2u);
    for (Actor* split : added) {
        EXPECT_TRUE(split->IsValidState());
        EXPECT_EQ(split->GetUnion(), 2);
        EXPECT_EQ(split->GetNode().GetPosition(), Vector3(64, 0, 21));
        EXPECT_EQ(split->GetNode().GetDirection(), Vector3(1, 0, 0));
        EXPECT_EQ(ForceOf(*split), 107);
    }
}

TEST_F(BodyBuffsTest, TheBodyFollowsTheLayersOfBloodDown) {
    for (const char* name : {"Whole", "Cracked", "Ruined", "Golden"}) {
        Resources.Add(name);
    }
    AddActors(R"({"Gate": {"EntityTemplate": "Whole", "CreateTemplateInSimulator": true,
                           "BaseCharacters": {"Blood": 300}}})");
    Actor& gate = Spawn("Gate");
    Texts bodies;
    gate.OnAfterTemplateChanged +=
        [&](Actor& actor) { bodies.push_back(actor.GetTemplate()->GetName()); };
    // Given without templates, the buff adds nothing to the list of bodies.
    Give(gate, "LayerBodyBuff");
    Give(gate, "LayerBodyBuff", R"("LayerBodyTemplates": ["Whole", "Cracked", "Ruined"])");

    // Three templates over 300 blood make layers of 100. At 250 the gate is still Whole, 200
    // already shows Cracked, 50 shows Ruined and 0 keeps it. Healing to 150 changes nothing, 300
    // brings Whole back, and 299 stays within that layer.
    for (const float blood : {250.0f, 200.0f, 50.0f, 0.0f, 150.0f, 300.0f, 299.0f}) {
        gate.GetCharacters().SetCurrentBlood(blood);
    }
    // The body stays Golden when the buff goes, as its removal adds no further entry.
    Give(gate, "ReplaceBodyBuff", R"("BodyTemplate": "Golden")")->Destroy();
    EXPECT_THAT(bodies, ElementsAre("Cracked", "Ruined", "Whole", "Golden"));
}

} // namespace

} // namespace Wallkeep::AppCore
