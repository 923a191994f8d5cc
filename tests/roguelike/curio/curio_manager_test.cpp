/*
 * Checks which curios the manager creates from the player's records, in which order it runs them,
 * and what it reports when content is missing. Each test writes its defines and records first,
 * then creates a run and reads the curio names, the journal, the activation events or the logged
 * errors. Tests that watch the start of a run call CreateRun, subscribe, and only then add the
 * player and start. The others use Begin, or stop once the run is created.
 */
#include <vector>

#include "common/random/logic_unique_id.h"
#include "roguelike/curio/curio_source.h"
#include "tests/roguelike/curio/curio_fixture.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class CurioManagerTest : public CurioFixture {
protected:
    // Returns level names such as "Bow_1", which show both the curio and the level that was
    // picked, in the manager's order.
    std::vector<std::string> GetCurioNames() {
        std::vector<std::string> names;
        GetLogic().GetCurioManager().ForeachAll(
            [&](Curio& curio) { names.push_back(curio.GetLevelDefine().Name); });
        return names;
    }
};

TEST_F(CurioManagerTest, StartsInOrdinalOrderAndAnswersEventsInTheSourcesOrder) {
    constexpr const char* Effects = R"([
        {"ConditionTrigger": "AtStart", "EffectExecutors": ["Probe"], "NotifyEffect": true},
        {"ConditionTrigger": "OnRefresh", "EffectExecutors": ["Probe"], "NotifyEffect": true}])";
    // By UTF-16 code unit the last of these comes before the third; by UTF-8 byte it would not.
    const std::vector<std::string> owned = {"axe", "Bow", "\uFF21", "\U00020000"};
    for (const std::string& name : owned) {
        GiveCurio(name, Effects);
    }
    // The handler is attached between creating and starting the run, since the "AtStart" trigger
    // fires during Start and would otherwise be missed.
    CreateRun();
    std::vector<std::string> activated;
    GetLogic().GetCurioManager().OnNotifyCurioActive +=
        [&](CurioManager&, Curio& curio, bool) { activated.push_back(curio.GetDefine().Name); };
    GetRun().AddPlayer();
    GetRun().Start();
    // By first UTF-16 unit the order is "Bow" (0x42), "axe" (0x61), U+20000 (0xD840), U+FF21
    // (0xFF21). In UTF-8 the last two begin with 0xF0 and 0xEF and would change places.
    EXPECT_THAT(activated, ElementsAre(owned[1], owned[0], owned[3], owned[2]));

    std::vector<std::string> byRecord;
    // The expected order is read from the record collection itself, because it need not be the
    // order in which the curios were given.
    for (const auto& record : Player.CurioRecords.GetValues()) {
        byRecord.push_back(*record->GetDefineName());
    }
    activated.clear();
    Move("refresh");
    EXPECT_EQ(activated, byRecord);
}

TEST_F(CurioManagerTest, RunsTheEarlyTriggersFirstAndNotifiesOnlyWhenAsked) {
    DefineTrigger("Early", "BeforeFightRunTrigger");
    GiveCurio("Relic", R"([
        {"ConditionTrigger": "AtStart", "EffectExecutors": ["Probe", "Probe"]},
        {"ConditionTrigger": "Early", "EffectExecutors": ["Probe"], "NotifyEffect": true}])");
    CreateRun();
    std::vector<std::string> beforeActivations;
    // Emptying the journal inside the handler captures what ran before the notice. The single
    // "fire()" shows that "Early" went first although it is listed second, and that the other
    // effect, which lacks NotifyEffect, raised no notice.
    GetCurio().OnNotifyActive += [&](Curio&, bool) { beforeActivations.push_back(TakeJournal()); };
    GetRun().AddPlayer();
    GetRun().Start();
    EXPECT_THAT(beforeActivations, ElementsAre("fire()"));
    // What remains comes from the "AtStart" effect, whose list names the probe twice.
    EXPECT_EQ(TakeJournal(), "fire() fire()");
    EXPECT_TRUE(GetCurio().IsActive());
}

TEST_F(CurioManagerTest, TakesNoIdFromTheFight) {
    CreateRun();
    // Takes the first id after a run without curios. The comparison relies on CreateRun restarting
    // the sequence, so a curio that used up an id would shift the second value.
    const auto without = LogicUniqueId::NewId();
    GiveCurio("Relic", R"([{"ConditionTrigger": "AtStart", "EffectExecutors": ["Probe"]}])");
    CreateRun();
    EXPECT_EQ(LogicUniqueId::NewId(), without);
}

TEST_F(CurioManagerTest, EachModeBringsItsCuriosAtTheirLevels) {
    GiveCurio("Axe", "[]");
    GiveCurio("Bow", "[]");
    // Gives Bow a second level under its existing name. Levels are counted from 0, so a record at
    // level 1 picks "Bow_1", while Axe's record stays at level 0.
    AddDefines<AppCore::CurioDefine>(R"({"Bow": {"Levels": ["Bow_0", "Bow_1"]}})");
    AddDefines<AppCore::CurioLevelDefine>(R"({"Bow_1": {"Curio": "Bow"}})");
    Player.CurioRecords.GetValue("Bow").SetLevel(1);
    // Being listed in the scheme is enough to exclude Axe, even with the value 0. Only the Deadman
    // levels name this scheme, so the other two modes keep both curios.
    Patch("DropSchemes.json", R"({"Banned": {"Axe": 0}})");
    Patch("DeadmanLevels.json", R"({"ExcludeCurioLottery": "Banned"})");

    for (const GameType mode : {GameType::ZoRidEVU, GameType::AbyssChallenge}) {
        CreateRun(mode);
        EXPECT_THAT(GetCurioNames(), ElementsAre("Axe_0", "Bow_1"));
    }
    CreateRun(GameType::Deadman);
    EXPECT_THAT(GetCurioNames(), ElementsAre("Bow_1"));
}

TEST_F(CurioManagerTest, LogsAndSkipsWhatContentLacks) {
    GiveCurio("Relic", R"([
        {"ConditionTrigger": "", "EffectExecutors": ["Probe"]},
        {"ConditionTrigger": "NoTrigger", "EffectExecutors": ["Probe"]},
        {"ConditionTrigger": "AtStart", "EffectExecutors": ["NoExecutor", "Probe"]}])");
    GiveCurio("TooHigh", "[]");
    // The curio has just level 0, so a record at level 1 points past the end of its list and the
    // curio is left out.
    Player.CurioRecords.GetValue("TooHigh").SetLevel(1);
    Player.Add(Player.CurioRecords, "NoCurio").SetDefineName("NoCurio");
    Begin();

    EXPECT_THAT(GetCurioNames(), ElementsAre("Relic_0"));
    // A missing trigger costs its whole effect, but a missing executor costs only itself: the
    // probe listed after "NoExecutor" still runs, once.
    EXPECT_EQ(TakeJournal(), "fire()");
    EXPECT_THAT(
        GetErrors(),
        testing::IsSupersetOf({HasSubstr("Create Curio ActiveTrigger `NoTrigger` is null ! "
                                         "CurioLevelDefines.json: "
                                         "Relic_0.CurioEffects[1].ConditionTrigger"),
                               HasSubstr("The define name is not found: NoExecutor: "
                                         "CurioEffectExecutorDefines.json has no such define."),
                               HasSubstr("The curio `TooHigh` has no level 1: CurioDefines.json: "
                                         "TooHigh.Levels holds 0 to 0."),
                               HasSubstr("NoCurio")}));
}

TEST_F(CurioManagerTest, WhatTheContentCheckSaidIsSkippedInSilence) {
    GiveCurio("Relic", R"([
        {"ConditionTrigger": "NoTrigger", "EffectExecutors": ["Probe"]},
        {"ConditionTrigger": "AtStart", "EffectExecutors": ["NoExecutor", "Probe"]}])");
    // Has to be set before Begin creates the run.
    IsContentChecked = true;
    Begin();

    EXPECT_THAT(GetCurioNames(), ElementsAre("Relic_0"));
    EXPECT_EQ(TakeJournal(), "fire()");
    // An exact match here, unlike the test above: a second message about either name while the
    // curios are created would fail it.
    EXPECT_THAT(GetErrors(),
                ElementsAre("CurioLevelDefines.json: Relic_0.CurioEffects[0].ConditionTrigger: "
                            "CurioActiveTriggerDefines.json has no curio trigger 'NoTrigger'.",
                            "CurioLevelDefines.json: Relic_0.CurioEffects[1].EffectExecutors[0]: "
                            "CurioEffectExecutorDefines.json has no curio effect executor "
                            "'NoExecutor'."));
}

TEST_F(CurioManagerTest, ALevelThatTheContentCheckSaidIsLeftOutInSilence) {
    GiveCurio("Relic", R"([{"ConditionTrigger": "AtStart", "EffectExecutors": ["Probe"]}])");
    GiveCurio("Axe", "[]");
    // "Axe_0" is still defined, but Axe's list now leads to "Gone" instead, so the curio has no
    // level to be built from.
    AddDefines<AppCore::CurioDefine>(R"({"Axe": {"Levels": ["Gone"]}})");
    IsContentChecked = true;
    Begin();

    EXPECT_THAT(GetCurioNames(), ElementsAre("Relic_0"));
    EXPECT_THAT(GetErrors(), ElementsAre("CurioDefines.json: Axe.Levels[0]: CurioLevelDefines.json "
                                         "has no curio level 'Gone'."));
}

TEST_F(CurioManagerTest, ACurioWithoutItsDefinesIsNotCreated) {
    // This level exists and its curio does not, so creating "Orphan_0" gets past the first lookup
    // and fails at the second, while "Nothing_0" already fails at the first.
    AddDefines<AppCore::CurioLevelDefine>(R"({"Orphan_0": {"Curio": "Ghost"}})");
    CreateRun();
    EXPECT_EQ(Curio::Create("Nothing_0", GetLogic()), nullptr);
    EXPECT_EQ(Curio::Create("Orphan_0", GetLogic()), nullptr);
    EXPECT_THAT(GetErrors(),
                ElementsAre("The define name is not found: Nothing_0: CurioLevelDefines.json has "
                            "no such define.",
                            "The define name is not found: Ghost: CurioDefines.json has no such "
                            "define."));
}

TEST_F(CurioManagerTest, NothingFiresOnceAnActivationHasEndedTheRun) {
    // Undisturbed, one refresh would fire the probe six times, three for each curio.
    for (const char* const name : {"Axe", "Bow"}) {
        GiveCurio(name, R"([
            {"ConditionTrigger": "OnRefresh", "EffectExecutors": ["Probe", "Probe"],
             "NotifyEffect": true},
            {"ConditionTrigger": "OnRefresh", "EffectExecutors": ["Probe"]}])");
    }
    Begin();
    // Ends the run from inside the first notice, while the manager is still going through its
    // curios. The notice comes after the first probe, so the second probe of the same effect, the
    // next effect and the other curio must all stay silent.
    GetLogic().GetCurioManager().OnNotifyCurioActive += [&](auto&&...) { GetLogic().Clear(); };
    Move("refresh");
    EXPECT_EQ(TakeJournal(), "fire()");
    EXPECT_THAT(GetCurioNames(), testing::IsEmpty());
}

} // namespace

} // namespace Wallkeep::DuruderuzOdov
