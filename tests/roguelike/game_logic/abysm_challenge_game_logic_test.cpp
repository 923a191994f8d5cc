/*
 * Checks the challenge mode: how monster buffs are drawn and raised from level to level, and how
 * the run moves between setting up monsters, choosing cards and fighting. The first tests work on
 * the buff levels alone and compare the shared random generator with a copy taken beforehand, so
 * they also fix how many numbers are used. The others play a run and look at its state or at the
 * buffs of its first monster.
 */
#include "roguelike/game_logic/abysm_challenge_game_logic.h"

#include <limits>
#include <optional>

#include "common/random/logic_random.h"
#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/frame/logic_frame_manager.h"
#include "roguelike/exp_upgrade_controller/exp_upgrade_controller.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/game_logic/monster_buff_levels.h"
#include "tests/support/run/run_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::UnorderedElementsAre;
using StateId = AbysmChallengeGameLogicStateId;

class ChallengeRunTest : public RunTest {
protected:
    // The number of buffs in a group is its highest level: 2 for Short and 6 for Long. Only L1 and
    // L2 of the long group get definitions, as the tests that spawn monsters do not raise it
    // further.
    ChallengeRunTest() {
        Patch("ClientBuffLevelLibrary.json", R"({
            "Short": {"Buffs": ["S1", "S2"]},
            "Long": {"Buffs": ["L1", "L2", "L3", "L4", "L5", "L6"]}})");
        Patch("DropSchemes.json", R"({"Both": {"Short": 1, "Long": 1}, "OnlyLong": {"Long": 1},
                                      "Lacking": {"Unknown": 1000000, "Long": 1},
                                      "Vast": {"Short": 2147483647, "Long": 2147483647}})");
        AddDefines<AppCore::BuffDefine, Buff>(R"({"S1": {}, "S2": {}, "L1": {}, "L2": {}})");
    }

    MonsterBuffLevels Draw(std::string lottery, int count) {
        Models::AbyssChallengeLevel level;
        level.MonsterBuffLottery = std::move(lottery);
        return MonsterBuffLevels(level, count);
    }

    /// Plays on to the level's first monster.
    std::vector<std::string> GetBuffsOfNextMonster() {
        PlayUntil(StateId::FightingStateId);
        const ISingleFightController::ActorTable* monsters = nullptr;
        // There may be no table of monsters before the first one spawns, hence the null check. The
        // limit of 100 steps makes a missing monster fail the test instead of hanging it.
        for (int i = 0; i < 100 && (!monsters || monsters->GetCount() == 0); ++i) {
            Step();
            monsters = GetFight().GetActorsByUnion(Union::Monster);
        }
        std::vector<std::string> names;
        const auto alive = Require(monsters, "A monster").GetValues().ToVector();
        for (const Buff* buff : alive.at(0)->GetBuffs()) {
            names.push_back(buff->GetDefine().Name);
        }
        return names;
    }
};

TEST_F(ChallengeRunTest, GroupsAreDrawnWithoutRepeatsAndAnUnknownOneUsesUpItsDraw) {
    CreateRun(GameType::AbyssChallenge);
    // A copy, so drawing from it leaves the shared generator alone.
    Random expected = LogicRandom::Instance();
    EXPECT_THAT(Draw("Both", 5).GetDrawn(), UnorderedElementsAre(MonsterBuffLevel{"Short", 1, 2},
                                                                 MonsterBuffLevel{"Long", 1, 6}));
    // Of the 5 draws asked for, two take the groups and the third finds none left and ends the
    // drawing, but still uses a number.
    for (int draw = 0; draw < 3; ++draw) {
        expected.Next();
    }
    EXPECT_EQ(LogicRandom::Instance().Next(), expected.Next()) << "two hits, and an empty draw";

    // The unknown group outweighs the other by a million to one, so it practically takes the first
    // draw. It yields nothing but is not drawn again, which leaves the second draw to Long.
    EXPECT_THAT(Draw("Lacking", 1).GetDrawn(), testing::IsEmpty());
    EXPECT_THAT(Draw("Lacking", 2).GetDrawn(),
                ElementsAre(Field(&MonsterBuffLevel::Group, "Long")));
    // The total stays within 32 bits, which leaves the second group no weight.
    EXPECT_THAT(Draw("Vast", 2).GetDrawn(), ElementsAre(MonsterBuffLevel{"Short", 1, 2}));
}

TEST_F(ChallengeRunTest, LevelsAreSpreadInOneOfTheWaysThatFitListedInAscendingOrder) {
    CreateRun(GameType::AbyssChallenge);
    for (int trial = 0; trial < 20; ++trial) {
        MonsterBuffLevels buffs = Draw("Both", 2);
        // With room for 1 and 5 levels the ways are (0, 2) and (1, 1); reversed, (1, 1) and (2, 0).
        const int leastGain = buffs.GetDrawn()[0].Group == "Short" ? 0 : 1;
        // Copied after the groups are drawn, so that the next number is the one that Raise uses.
        Random expected = LogicRandom::Instance();
        // The number from 0 to 3 is halved into the index of a way. With Short in front, a 3 gives
        // index 1 and so the gains (1, 1), which take both groups to level 2.
        const int firstGain = leastGain + expected.Next(4) / 2;

        buffs.Raise(2, 10);
        EXPECT_EQ(buffs.GetDrawn()[0].Level, 1 + firstGain);
        EXPECT_EQ(buffs.GetDrawn()[1].Level, 3 - firstGain);
    }

    MonsterBuffLevels capped = Draw("OnlyLong", 1);
    Random untouched = LogicRandom::Instance();
    // A cap of 2 leaves a group at level 1 room for one level, and two are asked for. No way fits,
    // so nothing is raised, not even by one, and no random number is used.
    capped.Raise(2, 2);
    EXPECT_EQ(capped.GetDrawn()[0].Level, 1);
    EXPECT_EQ(LogicRandom::Instance().Next(), untouched.Next());
    // The room of a cap far below the level is still none.
    capped.Raise(2, std::numeric_limits<int>::min());
    EXPECT_EQ(capped.GetDrawn()[0].Level, 1);
    EXPECT_EQ(LogicRandom::Instance().Next(), untouched.Next());
}

TEST_F(ChallengeRunTest, DrawnBuffsGrowFromLevelToLevelAndFixedOnesPileUp) {
    PatchLevels(R"({"MonsterBuffLottery": "OnlyLong", "MonsterBuffsGroup": ["Short", "Unknown"]})");
    Patch("AbyssChallenge.json", R"({"MonsterBuffCount": 1, "MonsterBuffMaxLevel": 5,
                                     "FightingGrowths": [{}, {"MonsterBuffUpLevels": 1}]})");
    StartRun(GameType::AbyssChallenge);
    EXPECT_THAT(GetBuffsOfNextMonster(), ElementsAre("L1", "S1"));
    PlayUntil(StateId::ConfigureMonsterStateId);
    // In the second level the drawn L1 gives way to L2, while the fixed S1 stays and S2 joins it.
    // The unknown group is passed over.
    EXPECT_THAT(GetBuffsOfNextMonster(), ElementsAre("S1", "L2", "S2"));
}

TEST_F(ChallengeRunTest, ALevelWaitsForTheApplicationAndForItsDrawsIfItGrantsAny) {
    Patch("AbyssChallenge.json", R"({"FightingGrowths": [{"DrawCardCount": 2}]})");
    auto& logic = dynamic_cast<AbysmChallengeGameLogic&>(StartRun(GameType::AbyssChallenge));
    logic.GetGameConfigPropertyManager().AddEffect(
        {.Type = EffectType::ExtraInitialLevel, .Value = 1});
    Step(5);
    logic.StartGame();
    EXPECT_EQ(logic.GetStateId(), StateId::ConfigureMonsterStateId);

    logic.ChangeState(StateId::ChooseSkillCardStateId);
    Step(5);
    EXPECT_EQ(logic.GetStateId(), StateId::ChooseSkillCardStateId);
    // The 2 draws granted for this level and the extra initial level make 3. The steps before show
    // that the run stays in this state until it is resumed.
    EXPECT_EQ(logic.GetExpUpgradeController().GetLevel(), 3);

    logic.Resume();
    PlayUntil(StateId::ConfigureMonsterStateId);
    EXPECT_EQ(logic.GetLevelConfig().Name, "Challenge2");
    EXPECT_EQ(logic.GetPassedLevelCount(), 1);
    EXPECT_EQ(logic.GetTimeClock().GetRemainingMsec(), 3000);

    // Only the first level has a growth entry with draws. Here none are granted, so the run goes
    // on to the fight without Resume and the level stays at 3.
    logic.ChangeState(StateId::ChooseSkillCardStateId);
    Step();
    EXPECT_EQ(logic.GetStateId(), StateId::FightingStateId);
    EXPECT_EQ(logic.GetExpUpgradeController().GetLevel(), 3);
}

TEST_F(ChallengeRunTest, AnAnswerFromThePauseHandlerStillGetsTheLevelsMonsters) {
    PatchLevels(R"({"MonsterBuffsGroup": ["Short"]})");
    ISinglePlayerGameLogic& logic = StartRun(GameType::AbyssChallenge);
    logic.OnGameLogicPause += [](ISinglePlayerGameLogic& paused) {
        if (paused.GetStateId() == StateId::ConfigureMonsterStateId) {
            // Runs inside the pause event, so the state has already moved on when control returns
            // to the code that raised it. The monsters and their buffs must be set up all the
            // same.
            paused.ChangeState(StateId::ChooseSkillCardStateId);
            paused.Resume();
        }
    };
    EXPECT_THAT(GetBuffsOfNextMonster(), ElementsAre("S1"));
}

TEST_F(ChallengeRunTest, APauseHandlerMayEndTheRunBeforeTheLevelIsSetUp) {
    for (const auto end : {&ISinglePlayerGameLogic::Escape, &ISinglePlayerGameLogic::Clear}) {
        ISinglePlayerGameLogic& logic = StartRun(GameType::AbyssChallenge);
        std::optional<Random> untouched;
        const auto ending = logic.OnGameLogicPause.Subscribe([&](ISinglePlayerGameLogic&) {
            // Only the first pause ends the run and takes the copy of the generator, so later ones
            // cannot move the point of comparison.
            if (!untouched) {
                (logic.*end)();
                untouched = LogicRandom::Instance();
            }
        });
        logic.ChangeState(StateId::ConfigureMonsterStateId);
        // Taking the value of an empty optional throws, so the test also fails if the handler was
        // never called.
        EXPECT_EQ(LogicRandom::Instance().Next(), untouched.value().Next()) << "no line is drawn";
    }
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
