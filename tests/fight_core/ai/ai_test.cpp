/*
 * Checks at which frames an AI thinks, with a brain that does nothing but note the frame number.
 * All brains use the define name Mind, so SpawnBrain defines it anew right before each spawn, and
 * brains spawned earlier keep their own settings. Thirty frames make a second, so an interval of
 * 0.5 s is 15 frames.
 */
#include "fight_core/ai/ai.h"

#include "base/type_registry.h"
#include "common/random/logic_random.h"
#include "fight_core/actors/actor.h"
#include "fight_core/buffs/marker_buffs.h"
#include "tests/support/fight/fight_test.h"

namespace Wallkeep::AppCore {
namespace {

using testing::ElementsAre;

struct NotingAI final : AI {
    void DoThink() override { Thoughts.push_back(LogicFrameManager::Instance().GetFrameId()); }

    /// The frames in which it thought.
    std::vector<std::uint32_t> Thoughts;
};

struct AITest : FightTest {
    AITest() {
        TypeRegistry::Instance().AddModule("Tests").Add<NotingAI, AI>("Tests.NotingAI");
        AddActors(R"({"Wolf": {"AI": "Mind", "DiedTime": 10}})");
    }

    NotingAI& SpawnBrain(std::string_view define) {
        AddDefines<AIDefine, NotingAI>(Format(R"({{"Mind": {0}}})", define));
        return dynamic_cast<NotingAI&>(*Spawn("Wolf").GetAI());
    }
};

TEST_F(AITest, ThinksAtBirthAndThenAtAnIntervalThatOnlyARangeDraws) {
    // This generator starts from the fight's seed and is drawn from once below. If its next number
    // then equals the next of LogicRandom, the three brains together drew once, so the drawn
    // interval is kept for later thoughts too.
    Random twin(GetFight().GetSeedId());
    const NotingAI& once = SpawnBrain(R"({"MaxThinkInterval": 1})");
    const NotingAI& steady = SpawnBrain(R"({"ThinkInterval": 0.5, "MaxThinkInterval": 0.5})");
    const NotingAI& drawn = SpawnBrain(R"({"ThinkInterval": 0.3, "MaxThinkInterval": 1.3})");
    Step(40);

    // The draw is 0.2487, which makes 548 ms.
    EXPECT_NEAR(twin.NextDouble(), 0.2487, 1e-4);
    EXPECT_EQ(LogicRandom::Instance().NextDouble(), twin.NextDouble());
    EXPECT_THAT(once.Thoughts, ElementsAre(0));
    EXPECT_THAT(steady.Thoughts, ElementsAre(0, 15, 30));
    EXPECT_THAT(drawn.Thoughts, ElementsAre(0, 16, 32));
}

TEST_F(AITest, SkipsItsTicksWhileItsActorIsNotItsOwnMaster) {
    AddDefines<BuffDefine, DazeBuff>(R"({"Daze": {"Duration": 0.15}})");
    using Hindrance = void (*)(Actor&);
    // Each hindrance lasts 0.12 to 0.15 s, about four frames. It therefore swallows the thought
    // due at frame 3 and is over before the one at frame 6.
    const Hindrance passing[] = {
        [](Actor& actor) { actor.AddBuff("Daze"); },
        [](Actor& actor) { actor.Jackup(1, 0.12f); },
        [](Actor& actor) { actor.Fallback(1, Vector3::Right, 0.12f); },
        [](Actor& actor) { actor.Pull(1, Vector3::Right, 0.12f); },
    };
    std::vector<NotingAI*> hindered;
    for (const Hindrance hinder : passing) {
        hindered.push_back(&SpawnBrain(R"({"ThinkInterval": 0.1})"));
        hinder(hindered.back()->GetActor());
    }
    NotingAI& dead = SpawnBrain(R"({"ThinkInterval": 0.1})");
    dead.GetActor().Died();
    NotingAI& disabled = SpawnBrain(R"({"ThinkInterval": 0.1})");
    disabled.Enable = false;

    Step(9);

    for (const NotingAI* brain : hindered) {
        EXPECT_THAT(brain->Thoughts, ElementsAre(0, 6, 9));
    }
    EXPECT_THAT(dead.Thoughts, ElementsAre(0));
    EXPECT_THAT(disabled.Thoughts, ElementsAre(0));

    disabled.GetActor().Destroy();
    EXPECT_FALSE(disabled.CanThink());
    // The pool must hand out the same brain again, or the next check would prove nothing. Its new
    // life may not inherit the Enable flag that was cleared above.
    ASSERT_EQ(&SpawnBrain("{}"), &disabled);
    EXPECT_TRUE(disabled.CanThink());
}

} // namespace
} // namespace Wallkeep::AppCore
