/*
 * Runs whole fights in the standard, challenge and Deadman modes and checks which monsters are
 * born when, with which buffs, and how faulty spawner content is reported. A test patches the JSON
 * files first, then calls Start(), which creates the run, hooks up the notes on births and starts
 * it. Births are then compared as short strings that hold the clock's second, the name and the
 * buffs. Most of the expected errors are exact lists, so a message logged twice or in a second
 * place fails the test. For the challenge mode, levels are rebuilt by hand with Clear(),
 * AddSpawnerTimeline() and Run(), in that order.
 */
#include <string>
#include <vector>

#include "base/format.h"
#include "base/text.h"
#include "common/defines/content_references.h"
#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/characters/characters.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/player_damage_statistician.h"
#include "roguelike/monster_spawners/abysm_challenge_monster_spawner_manager.h"
#include "roguelike/monster_spawners/deadman_monster_spawner_manager.h"
#include "tests/support/fight/count_draws.h"
#include "tests/support/run/run_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

/// The monsters of these tests are of no type that a hero would strike, and take no room.
class MonsterSpawnerManagerTest : public RunTest {
protected:
    MonsterSpawnerManagerTest() {
        // "A" has round numbers to calculate with: a BloodMultiple of 4 makes 40 blood, and nine
        // of them score 27.
        AddActors(R"({"A": {"Score": 3, "BaseCharacters": {"Blood": 10}}, "B": {}, "C": {}})");
        AddDefines<AppCore::BuffDefine, Buff>(R"({"Dusk": {}, "Rage": {}})");
    }

    /// Notes each birth as "second:name+buff+buff".
    void Start(GameType mode) {
        CreateRun(mode);
        GetRun().AddPlayer();
        // Hooked up before the run starts, so that monsters born during Start() are noted as well;
        // in Deadman runs that is second 0.
        GetFight().OnActorAdded += [this](auto&, Actor& actor) {
            // An actor object can live again as another monster while this subscription is still
            // attached to it. The handle belongs to the life it was made for and is empty by then,
            // so a birth is not noted twice.
            _watches.push_back(actor.OnBorn.Subscribe([this, life = Handle(&actor)](Actor& born) {
                if (life) {
                    NoteBirth(born);
                }
            }));
        };
        GetRun().Start();
    }

    IMonsterSpawnerManager& GetSpawners() { return GetLogic().GetMonsterSpawnerManager(); }
    auto& GetChallenge() {
        // Throws std::bad_cast if the run was started in a mode other than the challenge.
        return dynamic_cast<AbysmChallengeMonsterSpawnerManager&>(GetSpawners());
    }

    std::vector<Actor*> GetMonsters() {
        // Gives a snapshot of the monsters alive now. Tests ask for it again after a death,
        // because the list does not follow the fight.
        return GetFight().GetActorsByUnion(Union::Monster)->GetValues().ToVector();
    }

    std::vector<std::string> GetChallengeMonsters() {
        std::vector<std::string> names;
        GetChallenge().ForeachMonsters([&](std::string_view name) {
            names.emplace_back(name);
            return true;
        });
        return names;
    }

    std::vector<std::string> Births;

private:
    void NoteBirth(const Actor& actor) {
        // The clock counts milliseconds and the division cuts to whole seconds: a birth at 1300 ms
        // is noted with second 1.
        std::string& birth = Births.emplace_back(
            Format("{0}:{1}", GetLogic().GetTimeClock().GetNow() / 1000, actor.GetDefine().Name));
        for (const Buff* buff : actor.GetBuffs()) {
            birth += "+" + buff->GetDefine().Name;
        }
    }

    // Keeps the subscriptions to the monsters' births for as long as the fixture lives.
    std::vector<Subscription> _watches;
};

TEST_F(MonsterSpawnerManagerTest, StandardWavesCarryTheExtraBuffsOfTheirMoment) {
    Patch("MonsterSpawner.json", R"({"Waves": {"Spawners": {"Actor": "A"},
        "StartAddBuffTime": 2, "StopAddBuffTime": 3, "Buffs": ["Dusk"]}})");
    Start(GameType::ZoRidEVU);
    // Nine monsters of score 3 are expected over the whole run, counted before the first of them
    // is born.
    EXPECT_EQ(GetSpawners().GetMonsterTotalScore(), 9 * 3);
    Step(70);
    GetSpawners().AddAdditionalBuff("Rage");
    // Added twice and removed once, "Rage" remains in force, and a monster still carries it just
    // once. The 70 steps before this end between the births of seconds 2 and 3.
    GetSpawners().AddAdditionalBuff("Rage");
    GetSpawners().RemoveAdditionalBuff("Rage");
    Step(60);

    // "Dusk" covers the births at seconds 2 and 3, so both ends of its time window belong to it.
    // Additional buffs stand before those of the waves.
    EXPECT_THAT(Births, ElementsAre("1:A", "2:A+Dusk", "3:A+Rage+Dusk", "4:A+Rage"));
    EXPECT_EQ(GetMonsters()[0]->GetNode().GetPosition().Z, 17.0f);
}

TEST_F(MonsterSpawnerManagerTest, OnlyUnInitEndsTheStandardWaves) {
    PatchLevels(R"({"SpawnerName": "Unknown", "BloodMultiple": 4})");
    Patch("MonsterSpawner.json", R"({"Waves": {"Spawners": {"Actor": "A"}}})");
    Start(GameType::ZoRidEVU);
    Step(40);
    GetSpawners().AddSpawner("Unknown");
    // Added after 40 steps, the entry still delivers its birth of second 1. That of second 2 comes
    // although Stop() was called, so just UnInit() ends the births.
    GetSpawners().AddSpawner("Waves");
    GetSpawners().Stop();
    Step(40);
    GetSpawners().UnInit();
    Step(40);

    EXPECT_THAT(Births, ElementsAre("1:A", "2:A"));
    EXPECT_THAT(GetErrors(),
                ElementsAre(testing::HasSubstr("MonsterSpawner.json has no entry 'Unknown', so "
                                               "nothing spawns."),
                            "MonsterSpawner.json has no entry 'Unknown', so no lines of it are "
                            "added."));
    // The level's BloodMultiple of 4 also applies to lines that are added later: 10 blood become
    // 40.
    EXPECT_EQ(GetMonsters()[0]->GetCharacters().GetBlood(), 40);
    EXPECT_EQ(GetSpawners().GetMonsterTotalScore(), 0);
}

TEST_F(MonsterSpawnerManagerTest, StandardLinesThatCannotLetTheRunEndOrSpawnNothingAreReported) {
    // Two of the four lines pass. "B" has no Interval and so a single batch, whatever its
    // StopTime. "C" stops at 86410, exactly one day of 86400 seconds past the TimeLimit of 10, and
    // more than a day is needed for the report.
    Patch("MonsterSpawner.json", R"({"Waves": {"Spawners": [
        {"Actor": "A", "StopTime": 2147483647, "Interval": 1, "CountPerBatch": 1},
        {"Actor": "B", "StopTime": 2147483647, "CountPerBatch": 1},
        {"Actor": "C", "StopTime": 86410, "Interval": 1, "CountPerBatch": 1},
        {"Actor": "Nobody", "StopTime": 10, "Interval": 1, "CountPerBatch": 1}]}})");
    PatchLevels(R"({"TimeLimit": 10})");
    Start(GameType::ZoRidEVU);
    EXPECT_THAT(
        GetErrors(),
        ElementsAre("The define of type [ActorDefine] name is not found: Nobody: "
                    "ClientActorDefines.json has no such define.",
                    testing::EndsWith(": in the entry 'Waves' of MonsterSpawner.json, the line of "
                                      "'Nobody' names no formation file and no actor define, so "
                                      "it spawns nothing."),
                    testing::EndsWith(": in the entry 'Waves' of MonsterSpawner.json, the line of "
                                      "'A' has StopTime 2147483647: more than a day past the "
                                      "TimeLimit 10, so the final fight, which waits for every "
                                      "monster, does not end.")));
}

TEST_F(MonsterSpawnerManagerTest, ALineOfNoActorIsSaidWhereItIsWrittenAndLeftOut) {
    Patch("MonsterSpawner.json", R"({"Late": {"Spawners": [
        {"Actor": "Nobody", "StopTime": 10, "Interval": 1, "CountPerBatch": 1},
        {"Actor": "B", "StopTime": 10, "Interval": 1, "CountPerBatch": 1}]}})");
    Start(GameType::ZoRidEVU);
    // Drops what Start() logged, so that the list below holds what Check() and the added entry
    // say.
    ClearLog();
    // Check() returns the number of faults it found. Adding the entry afterwards logs nothing new
    // about "Nobody", and its sound line still spawns "B".
    EXPECT_EQ(ContentReferences::Instance().Check(), 1);
    GetSpawners().AddSpawner("Late");
    Step(40);
    EXPECT_THAT(GetErrors(), ElementsAre("MonsterSpawner.json: Late.Spawners[0].Actor: "
                                         "ClientActorDefines.json has no actor 'Nobody'."));
    EXPECT_THAT(Births, testing::Contains(testing::EndsWith(":B")));
}

TEST_F(MonsterSpawnerManagerTest, ALineThatNamesNoMonsterIsSaidWithItsIndexWhereItIsWritten) {
    // `Actor` written as a formation's cells write it: the line names nothing.
    Patch("MonsterSpawner.json", R"({"Waves": {"Spawners": [
        {"Actor": "B", "StopTime": 10, "Interval": 1, "CountPerBatch": 1},
        {"ActorName": "A", "Formation": "", "StopTime": 10, "Interval": 1, "CountPerBatch": 1}]}})");
    // Has to be set before Start(), which creates the run whose content is to be checked.
    IsContentChecked = true;
    Start(GameType::ZoRidEVU);
    Step(40);
    // Once, where the file is checked; the run that meets the line stays quiet.
    EXPECT_THAT(GetErrors(), ElementsAre("MonsterSpawner.json: Waves.Spawners[1]: the line names "
                                         "no actor and no formation, so it spawns nothing."));
    EXPECT_THAT(Births, testing::Contains(testing::EndsWith(":B")));
}

TEST_F(MonsterSpawnerManagerTest, AChallengeLevelWhoseLinesNameNoMonsterIsSaidOnlyWhereTheyAre) {
    // A null formation and an empty actor name count as naming nothing, just like absent fields.
    // The two are told apart by their index, counted from 0.
    Patch("AbyssChallengeMonsterSpawner.json", R"({"Waves": {"Spawners": [
        {"Formation": null, "StopTime": 10, "Interval": 1, "CountPerBatch": 1},
        {"Actor": "", "StopTime": 10, "Interval": 1, "CountPerBatch": 1}]}})");
    IsContentChecked = true;
    Start(GameType::AbyssChallenge);
    // Replaces the level that Start() prepared with one made of the two faulty lines. Running it
    // adds no error to the two from the check.
    GetChallenge().Clear();
    GetChallenge().AddSpawnerTimeline("Waves", 2);
    GetChallenge().Run();
    EXPECT_THAT(GetErrors(),
                ElementsAre("AbyssChallengeMonsterSpawner.json: Waves.Spawners[0]: the line names "
                            "no actor and no formation, so it spawns nothing.",
                            "AbyssChallengeMonsterSpawner.json: Waves.Spawners[1]: the line names "
                            "no actor and no formation, so it spawns nothing."));
}

TEST_F(MonsterSpawnerManagerTest, AChallengeGroupOfNoEntryIsSaidOnlyWhereTheLevelNamesIt) {
    // The patch reaches both levels of the file, so one missing group is said twice, once for each
    // level that names it.
    Patch("AbyssChallengeLevels.json", R"({"NormalSpawnerName": "Nobody"})");
    IsContentChecked = true;
    Start(GameType::AbyssChallenge);
    Step(40);
    // The level that is played has no lines, for the reason said at load.
    EXPECT_THAT(GetErrors(), ElementsAre("AbyssChallengeLevels.json: [0] 'Challenge1'."
                                         "NormalSpawnerName: AbyssChallengeMonsterSpawner.json "
                                         "has no spawner 'Nobody'.",
                                         "AbyssChallengeLevels.json: [1] 'Challenge2'."
                                         "NormalSpawnerName: AbyssChallengeMonsterSpawner.json "
                                         "has no spawner 'Nobody'."));

    // A level that takes no line of any group is still said to spawn nothing.
    ClearLog();
    GetChallenge().Clear();
    // Asking for 0 lines does not complain about the unknown name. The level stays empty, and
    // Run() is what reports that.
    GetChallenge().AddSpawnerTimeline("Nobody", 0);
    GetChallenge().Run();
    EXPECT_THAT(GetErrors(), ElementsAre(testing::EndsWith(": there are no lines.")));
}

TEST_F(MonsterSpawnerManagerTest, AChallengeLevelWhoseLinesSpawnNothingIsReportedAtItsStart) {
    // Each line fails for another reason: "A" has no CountPerBatch, "B" stops when it starts,
    // "Nobody" is no actor, and "C" has one batch of half a monster. All four reasons go into a
    // single error.
    Patch("AbyssChallengeMonsterSpawner.json", R"({"Waves": {"Spawners": [
        {"Actor": "A", "StopTime": 10, "Interval": 1},
        {"Actor": "B", "StopTime": 0, "Interval": 1, "CountPerBatch": 1},
        {"Actor": "Nobody", "StopTime": 10, "Interval": 1, "CountPerBatch": 1},
        {"Actor": "C", "StopTime": 10, "CountPerBatch": 0.5}]}})");
    Start(GameType::AbyssChallenge);
    GetChallenge().Clear();
    ClearLog();
    GetChallenge().AddSpawnerTimeline("Waves", 4);
    GetChallenge().Run();
    // The define manager's own error about the unknown actor comes first.
    ASSERT_THAT(GetErrors(), SizeIs(2));
    for (const char* reason :
         {"nothing spawns from", "the line of 'A' has CountPerBatch 0",
          "the line of 'B' has StartTime 0 and StopTime 0",
          "the line of 'Nobody' names no formation file and no actor define",
          "the line of 'C' has CountPerBatch 0.5 and Interval 0, so its one batch is less than a "
          "monster"}) {
        EXPECT_THAT(GetErrors()[1], testing::HasSubstr(reason));
    }
}

TEST_F(MonsterSpawnerManagerTest, AChallengeDrawsEachLineAtMostOnce) {
    Patch("AbyssChallengeMonsterSpawner.json",
          R"({"Mixed": {"Spawners": [{"Actor": "A"}, {"Actor": "B"}, {"Formation": "Pair"}]}})");
    Start(GameType::AbyssChallenge);
    GetChallenge().AddSpawnerTimeline("Unknown", 5);
    // An empty name, or a request for 0 lines, is passed over in silence. Only "Unknown", of which
    // 5 lines are wanted, gives an error.
    GetChallenge().AddSpawnerTimeline("", 1);
    GetChallenge().AddSpawnerTimeline("Unused", 0);
    EXPECT_THAT(GetErrors(),
                ElementsAre(testing::EndsWith(": AbyssChallengeMonsterSpawner.json has no entry "
                                              "'Unknown', so nothing spawns from it.")));
    // Five lines are wanted but the group has three, so the drawing ends after three. The
    // formation contributes a name for each of its cells, which makes four names in an order left
    // to chance.
    EXPECT_EQ(CountDraws([&] { GetChallenge().AddSpawnerTimeline("Mixed", 5); }), 3);
    EXPECT_THAT(GetChallengeMonsters(), UnorderedElementsAre("A", "B", "Slimes", "Slimes"));

    GetChallenge().Clear();
    EXPECT_EQ(CountDraws([&] { GetChallenge().AddSpawnerTimeline("Mixed", 1); }), 1);
}

TEST_F(MonsterSpawnerManagerTest, AChallengeLevelCountsFromItsRunAndTakesItsGainBuffsAlong) {
    PatchLevels(R"({"TimeLimit": 60})");
    Patch("AbyssChallengeMonsterSpawner.json",
          R"({"Waves": {"Spawners": {"Actor": "A", "Interval": 5}}})");
    Start(GameType::AbyssChallenge);
    GetChallenge().AddAdditionalBuff("Dusk");
    // Gain buffs belong to the level and are gone after Clear(). The additional buff "Dusk" stays,
    // which is why the second birth has it and not "Rage".
    GetChallenge().AddMonsterGainBuff("Rage", 2);
    Play(100);
    GetChallenge().AddMonsterGainBuff("Dusk", 1);
    // The callback's result steers the walk: with false it ends after the first buff.
    const auto listGainBuffs = [&](bool goOn) {
        std::vector<std::string> buffs;
        GetChallenge().ForeachAddMonsterGainBuff([&](std::string_view name, int level) {
            buffs.push_back(Format("{0} {1}", name, level));
            return goOn;
        });
        return buffs;
    };
    EXPECT_THAT(listGainBuffs(true), ElementsAre("Rage 2", "Dusk 1"));
    EXPECT_THAT(listGainBuffs(false), ElementsAre("Rage 2"));

    GetChallenge().Clear();
    EXPECT_THAT(listGainBuffs(true), IsEmpty());
    EXPECT_THAT(GetChallengeMonsters(), IsEmpty());
    GetChallenge().AddSpawnerTimeline("Waves", 1);
    GetChallenge().Run();
    Play(100);
    // The second level's clock starts at its Run(), a little after second 3 of the run. Its first
    // birth follows a second later and is noted with second 4, and the Interval of 5 keeps a
    // further one out of the 100 frames.
    EXPECT_THAT(Births, ElementsAre("1:A+Dusk+Rage", "4:A+Dusk"));
}

TEST_F(MonsterSpawnerManagerTest, ADeadmanPlaceWorksThroughItsChainAndRepeatsTheLastStage) {
    // The lines are not sorted by Deaths, and one of the two for stage 0 has no weight, so "A" is
    // certain to come first. A BloodMultiple of 3 turns its 10 blood into 30.
    Patch("DeadmanMonsterSpawner.json", R"({"Chain": {"Spawners": [
        {"Deaths": 3, "Actor": "C", "Weight": 1, "BloodMultiple": 1},
        {"Deaths": 0, "Actor": "C", "Weight": 0},
        {"Deaths": 0, "Actor": "A", "Weight": 1, "BloodMultiple": 3, "EnableFallDownAnim": true},
        {"Deaths": 1, "Actor": "B", "Weight": 1, "BloodMultiple": 1}]}})");
    Patch("Pair.json", R"({"Cells": [{"ActorName": "Chain", "Pos": {"X": 1, "Y": 10}}]})");
    Start(GameType::Deadman);
    EXPECT_EQ(GetMonsters().at(0)->GetCharacters().GetBlood(), 30);
    EXPECT_EQ(GetMonsters()[0]->GetWayId(), 1000);

    // Each death brings the next stage at once, without a step of the clock. The second death
    // leads to "C" although its line says 3 deaths, and the third repeats that last stage.
    for (int death = 0; death < 3; ++death) {
        GetMonsters().at(0)->Destroy();
    }
    EXPECT_THAT(Births, ElementsAre("0:A", "0:B", "0:C", "0:C"));
    Actor& last = *GetMonsters().at(0);
    EXPECT_EQ(last.GetNode().GetPosition(), Vector3(-2.5f, 0, 11.5f));
    // A BloodMultiple of 1 adds nothing to the base, so no blood effect is attached.
    EXPECT_FALSE(last.AdditionalBloodEffectData);

    last.OnDamage(last, GetWall(), {.Blood = 7, .BloodActual = 1});
    // The full 7 is counted and not the 1 that was really lost, so a Deadman run includes the
    // overflow.
    EXPECT_EQ(GetPlayer().GetPlayerDamageStatistician().GetTotalDamage(), 7u);
    // After Clear() the monster's events lead nowhere: its death brings no successor, and the
    // place stays empty.
    GetLogic().Clear();
    last.OnDamage(last, GetWall(), {.Blood = 7});
    last.Destroy();
    EXPECT_THAT(GetMonsters(), IsEmpty());
}

TEST_F(MonsterSpawnerManagerTest, ADeadmanLineOfNoActorIsSaidWhereItIsWrittenUnlessNeverDrawn) {
    // The first line names no actor either, but with a weight of 0 it cannot be drawn, so it goes
    // unreported. Drawing the second leaves the place empty, and with no monster to die there, the
    // stage of "A" is not reached.
    Patch("DeadmanMonsterSpawner.json", R"({"Chain": {"Spawners": [
        {"Deaths": 0, "Weight": 0}, {"Deaths": 0, "Actor": "", "Weight": 1},
        {"Deaths": 1, "Actor": "A", "Weight": 1}]}})");
    Patch("Pair.json", R"({"Cells": [{"ActorName": "Chain"}]})");
    IsContentChecked = true;
    Start(GameType::Deadman);
    EXPECT_THAT(Births, IsEmpty());
    EXPECT_THAT(GetErrors(), ElementsAre("DeadmanMonsterSpawner.json: Chain.Spawners[1]: the line "
                                         "names no actor, so a place that draws it stays empty "
                                         "for good."));
}

TEST_F(MonsterSpawnerManagerTest, DeadmanPlacesWithoutAMonsterStayEmpty) {
    // "Void" has a line but no positive weight, and stays empty without a word. "Empty" has no
    // lines and is reported once, though two cells name it.
    Patch("DeadmanMonsterSpawner.json",
          R"({"Void": {"Spawners": [{"Actor": "A", "Weight": -1}]}, "Empty": {"Spawners": []}})");
    Patch("Pair.json", R"({"Cells": [{"ActorName": "Void"}, {"ActorName": "Lost"},
                                     {"ActorName": "Empty"}, {"ActorName": "Empty"}]})");
    Start(GameType::Deadman);
    GetSpawners().AddSpawner("Waves");

    EXPECT_THAT(Births, IsEmpty());
    EXPECT_THAT(GetErrors(),
                ElementsAre("deadman monsterSpawner : 'Lost' not found ! Pair.json: "
                            "Cells[1].ActorName names no entry of DeadmanMonsterSpawner.json.",
                            "DeadmanMonsterSpawner.json: Empty: \"Spawners\" is empty, so its "
                            "places in Pair.json stay empty.",
                            "DeadmanMonsterSpawnerManager Not Supported : AddSpawner! The entry "
                            "'Waves' of MonsterSpawner.json is not added to a Deadman run."));

    // A name of megabytes makes a short line each time.
    const std::string longName(1 << 20, 'x');
    GetSpawners().AddSpawner(longName);
    // Earlier errors are still in the log, so the newest is compared. ShownName stands for the
    // shortened form of the name.
    EXPECT_EQ(GetErrors().back(),
              Format("DeadmanMonsterSpawnerManager Not Supported : AddSpawner! The entry '{0}' of "
                     "MonsterSpawner.json is not added to a Deadman run.",
                     ShownName{longName}));
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
