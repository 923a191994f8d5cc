/*
 * Checks the table that finds names in content files which name nothing. A test declares kinds of
 * names, the places that give names to a kind and the paths where content refers to one, then
 * attaches files to tables and calls Check, which logs each new mistake once and returns how many
 * it logged. What was said is remembered until ForgetFiles, so later checks stay quiet and later
 * reads only raise events. Within a file, mistakes come row by row in the order the references
 * were added.
 */
#include "common/defines/content_references.h"

#include "base/format.h"
#include "base/json.h"
#include "base/subscription.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "common/defines/define_manager.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct GemDefine : Define {};

struct TrapDefine : Define {
    std::string Bait;
    std::vector<std::string> Gems;

    static void DescribeFields(FieldTable<TrapDefine>& fields) {
        fields.Base<Define>();
        WALLKEEP_FIELD(fields, Bait);
        WALLKEEP_FIELD(fields, Gems);
    }
};

class References : public CommonTest {
protected:
    References() {
        Types.Add<GemDefine, Define>("Game.GemDefine").With(DefineAttribute("Gems.json"));
        Types.Add<TrapDefine, Define>("Game.TrapDefine").With(DefineAttribute("Traps.json"));
        SetConfigFile("Gems.json", R"({"Ruby": {}, "Opal": {}})");
        SetConfigFile("Baits.json", R"({"Groups": {"Sweet": []}, "Baits": [{"Name": "Honey"}]})");
        // Traps.json is not set here. A test that loads the defines writes its own first, if only
        // with an empty Pit.
        StartDefines();

        Table.AddKind("gem", "gem");
        Table.AddDefines<GemDefine>("gem");
        Table.AddKind("bait", "bait");
        // A kind can draw on several sources. This row walks the list with [] and gives Honey; the
        // next takes the keys of Groups with * and puts @ before them, giving @Sweet; the third
        // adds Cheese from code.
        Table.AddNames("bait", "Game.Baits", "Baits[].Name");
        Table.AddNames("bait", "Game.Baits", "Groups.*", "@");
        Table.AddName("bait", "Cheese");
        // The leading * walks the entries of a define file by name, and Gems[] each element, as in
        // Pit.Gems[1].
        Table.AddReference<TrapDefine>("*.Gems[]", "gem");
        Table.AddReference<TrapDefine>("*.Bait", "bait");
        // A final * takes the keys themselves as the names: {"Opal": 1} refers to the gem Opal,
        // whatever its value.
        Table.AddReference("Game.Rooms", "[].Gems.*", "gem");
        Table.AddReference("Game.Rooms", "[].Gem", "gem");
    }

    /// Reads every define file and the bait table, and checks.
    int LoadAndCheck() {
        // Called for its side effect, the loading of the define files; the answer is not used.
        Manager.IsDefine("Ruby");
        // Has to come before Check, since a kind with a source table that has no file yet is not
        // checked.
        Table.AddFile("Baits.json", "Game.Baits");
        return Table.Check();
    }

    TypeModule& Types = TypeRegistry::Instance().AddModule("Game");
    DefineManager& Manager = DefineManager::Instance();
    ContentReferences& Table = ContentReferences::Instance();
};

TEST_F(References, ANameThatNamesNothingIsReportedOnceWhereItIsWritten) {
    SetConfigFile("Traps.json", R"({
        "Pit": {"Gems": ["Ruby", "Pearl", "", "Pit"], "Bait": "Honey"},
        "Net": {"Bait": "Salt", "Gems": ["Pearl"]}})");
    SetConfigFile("Rooms.json",
                  R"([{"Gems": {"Opal": 1}}, {"Gems": {"Jade": 2}, "Gem": null}, {"Gem": 3}])");
    Table.AddFile("Rooms.json", "Game.Rooms");

    // Jade, Pearl twice, Pit and Salt. Pearl counts at each place where it is written, and Pit
    // fails since it is a trap, not a gem.
    EXPECT_EQ(LoadAndCheck(), 5);
    // A number is left to the file's reader, and null is absent.
    EXPECT_THAT(GetErrors(), ElementsAre("Rooms.json: [1].Gems.Jade: Gems.json has no gem 'Jade'.",
                                         "Traps.json: Pit.Gems[1]: Gems.json has no gem 'Pearl'.",
                                         "Traps.json: Pit.Gems[3]: Gems.json has no gem 'Pit'.",
                                         "Traps.json: Net.Gems[0]: Gems.json has no gem 'Pearl'.",
                                         "Traps.json: Net.Bait: Baits.json has no bait 'Salt'."));

    // A look-up stays quiet only for a name reported where a define was meant: "Salt" was a bait.
    ClearLog();
    EXPECT_EQ(Table.Check(), 0);
    EXPECT_EQ(Manager.GetDefine<GemDefine>("Pearl"), nullptr);
    EXPECT_EQ(Manager.GetDefine("Pearl"), nullptr);
    EXPECT_EQ(Manager.GetDefine("Salt"), nullptr);
    EXPECT_EQ(Manager.GetDefine<GemDefine>("Salt"), nullptr);
    EXPECT_EQ(Manager.GetDefine<GemDefine>("Beryl"), nullptr);
    EXPECT_THAT(GetErrors(),
                ElementsAre("The define name is not found: Salt",
                            "The define of type [GemDefine] name is not found: Salt: Gems.json "
                            "has no such define.",
                            "The define of type [GemDefine] name is not found: Beryl: Gems.json "
                            "has no such define."));
}

TEST_F(References, AKindTakesItsNamesFromDefinesTablesPrefixesAndCode) {
    SetConfigFile("Traps.json", R"({
        "Pit": {"Bait": "Honey"}, "Net": {"Bait": "Cheese"}, "Box": {"Bait": "@Sweet"},
        "Cage": {"Bait": "Sweet"}, "Jar": {"Bait": "@Honey"}, "Pot": {"Bait": ""}})");
    // Honey, @Sweet and Cheese pass, one from each source. The prefix is part of the name: Sweet
    // lacks it, and @Honey has one that its source does not give, so both fail with a hint.
    EXPECT_EQ(LoadAndCheck(), 2);
    EXPECT_THAT(GetErrors(),
                ElementsAre("Traps.json: Cage.Bait: Baits.json has no bait 'Sweet'; did you mean "
                            "@Sweet?",
                            "Traps.json: Jar.Bait: Baits.json has no bait '@Honey'; did you mean "
                            "Honey?"));
}

// Whatever gives a kind its names offers those near a name that names nothing.
TEST_F(References, ANameThatNamesNothingOffersTheNamesOfItsKindThatItWasLikelyMeantToBe) {
    SetConfigFile("Traps.json", R"({
        "Pit": {"Bait": "Chese", "Gems": ["Rubby", "opal", "Jade"]}, "Net": {"Bait": "Honye"}})");
    // A doubled letter, a wrong case, a lost letter and two swapped ones each get a hint. Jade is
    // near neither Ruby nor Opal and gets none. Gems are told before Bait although Pit writes Bait
    // first, as the Gems row was added first.
    EXPECT_EQ(LoadAndCheck(), 5);
    EXPECT_THAT(GetErrors(),
                ElementsAre("Traps.json: Pit.Gems[0]: Gems.json has no gem 'Rubby'; did you mean "
                            "Ruby?",
                            "Traps.json: Pit.Gems[1]: Gems.json has no gem 'opal'; did you mean "
                            "Opal?",
                            "Traps.json: Pit.Gems[2]: Gems.json has no gem 'Jade'.",
                            "Traps.json: Pit.Bait: Baits.json has no bait 'Chese'; did you mean "
                            "Cheese?",
                            "Traps.json: Net.Bait: Baits.json has no bait 'Honye'; did you mean "
                            "Honey?"));
}

TEST_F(References, AKindFromSeveralFilesNamesThemAllAndOneFromAnUnreadTableIsNotChecked) {
    SetConfigFile("Traps.json", R"({"Pit": {"Gems": ["Pearl"], "Bait": "Salt"}})");
    SetConfigFile("MoreBaits.json", R"({"Baits": [{"Name": "Salt"}]})");
    // A second file for the same table adds its names to those of Baits.json, so Salt is a bait in
    // this test.
    Table.AddFile("MoreBaits.json", "Game.Baits");
    SetConfigFile("Halls.json", R"([{"Pearl": 1}])");
    Table.AddKind("gem or trap", "gem or trap");
    Table.AddDefines<GemDefine>("gem or trap");
    Table.AddDefines<TrapDefine>("gem or trap");
    Table.AddReference("Game.Halls", "[].*", "gem or trap");
    Table.AddFile("Halls.json", "Game.Halls");
    // Accepted before the kind exists, because kinds are looked up when Check runs. Bait is now
    // held to two kinds, bait and door.
    Table.AddReference<TrapDefine>("*.Bait", "door");
    Table.AddKind("door", "door");
    Table.AddNames("door", "Game.Doors", "*");

    // Pearl is wrong in both files. Salt passes as a bait, and as a door it waits, since no file
    // of Game.Doors was added.
    EXPECT_EQ(LoadAndCheck(), 2);
    EXPECT_THAT(GetErrors(),
                ElementsAre("Halls.json: [0].Pearl: neither Gems.json nor Traps.json has a gem "
                            "or trap 'Pearl'.",
                            "Traps.json: Pit.Gems[0]: Gems.json has no gem 'Pearl'."));

    // The doors are checked once their table is read, and the rest is not said again.
    ClearLog();
    SetConfigFile("Doors.json", R"({"Oak": {}})");
    Table.AddFile("Doors.json", "Game.Doors");
    EXPECT_EQ(Table.Check(), 1);
    EXPECT_THAT(GetErrors(), ElementsAre("Traps.json: Pit.Bait: Doors.json has no door 'Salt'."));
}

TEST_F(References, ATableThatARunReadsLaterIsCheckedWhenReadOnceTheContentIsChecked) {
    SetConfigFile("Traps.json", R"({"Pit": {}})");
    SetConfigFile("East.json", R"([{"Gem": "Jet"}])");
    SetConfigFile("West.json", R"([{"Gem": "Onyx"}, {"Gem": "Ruby"}])");
    // Before the check after loading, a table is only told of.
    Table.CheckFile("East.json", "Game.Rooms");
    EXPECT_THAT(GetErrors(), IsEmpty());

    EXPECT_EQ(LoadAndCheck(), 1);
    // Each read of a file whose mistakes were said tells how many, and whether they were said now.
    std::vector<std::string> reads;
    const Subscription watch = Table.OnReadWithMistakes.Subscribe(
        [&](std::string_view file, int mistakes, bool isSaidNow) {
            reads.push_back(Format("{0} {1} {2}", file, mistakes, isSaidNow ? "now" : "before"));
        });
    // Now that a check has run, CheckFile judges a table at once. West.json says Onyx on its first
    // read and only raises the event on the second; East.json had its mistake said by Check, so
    // its event is "before" straight away. Baits.json has no mistake and raises nothing.
    Table.CheckFile("West.json", "Game.Rooms");
    Table.CheckFile("West.json", "Game.Rooms");
    Table.CheckFile("East.json", "Game.Rooms");
    Table.CheckFile("Baits.json", "Game.Baits");
    EXPECT_THAT(GetErrors(), ElementsAre("East.json: [0].Gem: Gems.json has no gem 'Jet'.",
                                         "West.json: [0].Gem: Gems.json has no gem 'Onyx'."));
    EXPECT_THAT(reads, ElementsAre("West.json 1 now", "West.json 1 before", "East.json 1 before"));
}

TEST_F(References, AFileLoadedAgainTellsOfItsMistakesThoughTheyAreSaidOnce) {
    SetConfigFile("Traps.json", R"({"Pit": {"Gems": ["Jet", "Onyx"]}})");
    EXPECT_EQ(LoadAndCheck(), 2);
    EXPECT_EQ(Table.GetFirstMistake("Traps.json"),
              "Traps.json: Pit.Gems[0]: Gems.json has no gem 'Jet'.");
    EXPECT_EQ(Table.GetFirstMistake("Baits.json"), "");
    // As a second application does: it loads the files again, and they still hold the mistakes.
    std::vector<std::string> reads;
    const Subscription watch = Table.OnReadWithMistakes.Subscribe(
        [&](std::string_view file, int mistakes, bool isSaidNow) {
            reads.push_back(Format("{0} {1} {2}", file, mistakes, isSaidNow ? "now" : "before"));
        });
    ClearLog();
    // LoadAndCheck has added both files, so adding them again returns false. Traps.json is still
    // told of, with its 2 mistakes, though nothing is logged and Check counts 0.
    EXPECT_FALSE(Table.AddFile("Traps.json", ContentReferences::DefineTable<TrapDefine>()));
    EXPECT_FALSE(Table.AddFile("Baits.json", "Game.Baits"));
    EXPECT_EQ(Table.Check(), 0);
    EXPECT_THAT(reads, ElementsAre("Traps.json 2 before"));
    EXPECT_THAT(GetErrors(), IsEmpty());
}

TEST_F(References, AMistakeThatEachRunMeetsIsSaidOnceAndToldOfEachTimeAfter) {
    std::vector<std::string> met;
    const Subscription watch =
        Table.OnMetAgain.Subscribe([&](LogType type, const std::string& mistake) {
            met.push_back(Format("{0} {1}", type, mistake));
        });
    for (int run = 0; run < 3; ++run) {
        // Fills in its arguments, while SayOnce below takes finished text and keeps its braces.
        // The repeats of both reach the same event: the first run logs two lines, and the other
        // two runs raise OnMetAgain four times.
        SayContentErrorOnce("{0}: nothing spawns.", "Orchard");
        Table.SayOnce(LogType::Warning, "Orchard: a warning {0}");
    }
    EXPECT_THAT(GetLog(), ElementsAre("Orchard: nothing spawns.", "Orchard: a warning {0}"));
    EXPECT_THAT(met,
                ElementsAre("Error Orchard: nothing spawns.", "Warning Orchard: a warning {0}",
                            "Error Orchard: nothing spawns.", "Warning Orchard: a warning {0}"));

    // Other content: said again.
    Table.ForgetFiles();
    ClearLog();
    SayContentErrorOnce("{0}: nothing spawns.", "Orchard");
    EXPECT_THAT(GetLog(), ElementsAre("Orchard: nothing spawns."));
}

TEST_F(References, APathWalksTheValuesOfAnObject) {
    SetConfigFile("Traps.json", R"({"Pit": {}})");
    SetConfigFile("Vaults.json", R"({
        "North": {"ByColour": {"Red": "Ruby", "Blue": "Sapphire"}, "Rows": [[{"Gem": "Jet"}]]}})");
    // A final {} takes the values of an object where * would take its keys, so Ruby and Sapphire
    // are the names, not Red and Blue.
    Table.AddReference("Game.Vaults", "*.ByColour{}", "gem");
    Table.AddReference("Game.Vaults", "*.Rows[][].Gem", "gem");
    Table.AddFile("Vaults.json", "Game.Vaults");
    EXPECT_EQ(LoadAndCheck(), 2);
    EXPECT_THAT(GetErrors(),
                ElementsAre("Vaults.json: North.ByColour.Blue: Gems.json has no gem 'Sapphire'.",
                            "Vaults.json: North.Rows[0][0].Gem: Gems.json has no gem 'Jet'."));
}

TEST_F(References, ARowWithAFilterHoldsOnlyForTheEntriesThatItTakes) {
    // Only a room of the "Vault" kind reads its `Key`, and only a trap that is set gives its name
    // to the kind "set trap".
    const auto isOfKind = [](std::string_view kind) {
        // Copies the view, not its characters, so the text of the kind has to outlive the filter;
        // the literals below do.
        return [kind](const Json& entry) {
            const Json* value = entry.Find("Kind");
            // An entry that has no Kind, or one that is no string, is not taken. The null test has
            // to stay first.
            return value && value->IsString() && value->As<std::string>() == kind;
        };
    };
    Table.AddKind("set trap", "set trap");
    // Here the filter guards a source of names: the Set room gives Snare, while the trap Pit in a
    // room without a Kind is not added.
    Table.AddNames("set trap", "Game.Rooms", "[].Trap", {}, isOfKind("Set"));
    Table.AddReference("Game.Rooms", "[].Key", "gem", isOfKind("Vault"));
    Table.AddReference("Game.Rooms", "[].Springs", "set trap");
    SetConfigFile("Traps.json", R"({"Pit": {}})");
    SetConfigFile("Rooms.json", R"([
        {"Kind": "Hall", "Key": "Jet"}, {"Kind": "Vault", "Key": "Onyx"}, {"Key": "Jade"},
        {"Kind": "Set", "Trap": "Snare"}, {"Trap": "Pit"}, {"Springs": "Snare"},
        {"Springs": "Pit"}, "Vault"])");
    Table.AddFile("Rooms.json", "Game.Rooms");
    // Only [1] is a Vault, so Jet at [0] and Jade at [2] are passed over. Snare at [5] is a set
    // trap; Pit at [6] is a trap but not a set one. The bare string at the end adds no mistake.
    EXPECT_EQ(LoadAndCheck(), 2);
    EXPECT_THAT(GetErrors(),
                ElementsAre("Rooms.json: [1].Key: Gems.json has no gem 'Onyx'.",
                            "Rooms.json: [6].Springs: Rooms.json has no set trap 'Pit'."));
}

TEST_F(References, ARowWithinAnEntryHoldsOnlyForTheElementsThatItTakes) {
    // Only a lamp that is lit reads its gems; the row of a room's own gem holds for every room.
    Table.AddReferenceWithin("Game.Rooms", "[].Lamps[]", "Gems[]", "gem", [](const Json& lamp) {
        const Json* lit = lamp.Find("Lit");
        return lit && lit->As<bool>();
    });
    SetConfigFile("Traps.json", R"({"Pit": {}})");
    SetConfigFile("Rooms.json", R"([
        {"Lamps": [{"Gems": ["Jet"]}, {"Lit": true, "Gems": ["Ruby", "Onyx"]}]},
        {"Gem": "Jade", "Lamps": [{"Lit": false, "Gems": ["Jet"]}, {"Lit": true}]}])");
    Table.AddFile("Rooms.json", "Game.Rooms");
    // Jet is not said, as one lamp has no Lit and the other has it false. In the lit lamp Ruby
    // exists and Onyx does not, and a lit lamp without gems is no mistake. Jade comes from the
    // fixture's own [].Gem row.
    EXPECT_EQ(LoadAndCheck(), 2);
    EXPECT_THAT(GetErrors(),
                ElementsAre("Rooms.json: [1].Gem: Gems.json has no gem 'Jade'.",
                            "Rooms.json: [0].Lamps[1].Gems[1]: Gems.json has no gem 'Onyx'."));
    EXPECT_THROW(Table.AddReferenceWithin("Game.Rooms", "", "Gem", "gem", {}), ArgumentException);
}

TEST_F(References, AnEntryOfAListIsShownByItsNameWhereItHasOne) {
    Table.AddReference("Game.Rooms", "[].Doors[].Gem", "gem");
    SetConfigFile("Traps.json", R"({"Pit": {}})");
    SetConfigFile("Rooms.json", R"([
        {"Name": "Hall", "Gem": "Jet"}, {"Gem": "Onyx"}, {"Name": "", "Gem": "Jade"},
        {"Name": 4, "Gem": "Jet"}, {"Name": "Cellar", "Doors": [{"Name": "Trap", "Gem": "Tin"}]}])");
    Table.AddFile("Rooms.json", "Game.Rooms");
    // Hall and Cellar appear next to their index. An empty Name or the number 4 is no name, so [2]
    // and [3] stand alone, and the door named Trap is shown as Doors[0].
    EXPECT_EQ(LoadAndCheck(), 5);
    // Only the file's entries are named; an element within one is shown by its place.
    EXPECT_THAT(GetErrors(),
                ElementsAre("Rooms.json: [0] 'Hall'.Gem: Gems.json has no gem 'Jet'.",
                            "Rooms.json: [1].Gem: Gems.json has no gem 'Onyx'.",
                            "Rooms.json: [2].Gem: Gems.json has no gem 'Jade'.",
                            "Rooms.json: [3].Gem: Gems.json has no gem 'Jet'.",
                            "Rooms.json: [4] 'Cellar'.Doors[0].Gem: Gems.json has no gem 'Tin'."));
}

TEST_F(References, AnEntryThatGivesNoneOfTheNamesThatItNeedsIsSaidOnce) {
    // One of the names is enough. Doors [0] and [1] in East.json have one each; an empty string,
    // null and a missing key count as not given, so [2], [3] and [4] are said. Iron need not
    // exist, as no reference row covers Key here.
    Table.AddNeededName("Game.Rooms", "[].Doors[]", {"Gem", "Key"}, "the door opens with nothing.");
    SetConfigFile("Traps.json", R"({"Pit": {}})");
    SetConfigFile("East.json", R"([{"Doors": [
        {"Gem": "Ruby"}, {"Key": "Iron"}, {"Key": ""}, {"Gem": null, "Key": null}, {},
        {"Key": 3}, "Oak"]}])");
    SetConfigFile("West.json", R"([{"Name": "Hall", "Doors": [{"Gem": ""}]}])");
    Table.AddFile("East.json", "Game.Rooms");
    // Adding a file judges nothing; the answer turns true once Check has run.
    EXPECT_FALSE(Table.WasReportedWithoutName("Game.Rooms"));

    // A value of another type, and what is no record, are left to the file's reader.
    EXPECT_EQ(LoadAndCheck(), 3);
    EXPECT_EQ(Table.Check(), 0);
    EXPECT_TRUE(Table.WasReportedWithoutName("Game.Rooms"));
    EXPECT_FALSE(Table.WasReportedWithoutName("Game.Baits"));
    Table.CheckFile("West.json", "Game.Rooms");
    Table.CheckFile("West.json", "Game.Rooms");
    EXPECT_THAT(GetErrors(), ElementsAre("East.json: [0].Doors[2]: the door opens with nothing.",
                                         "East.json: [0].Doors[3]: the door opens with nothing.",
                                         "East.json: [0].Doors[4]: the door opens with nothing.",
                                         "West.json: [0] 'Hall'.Doors[0]: the door opens with "
                                         "nothing."));

    Table.ForgetFiles();
    EXPECT_FALSE(Table.WasReportedWithoutName("Game.Rooms"));
}

TEST_F(References, ALongNameIsShownCutAndABadRowIsRefused) {
    const std::string longName(200, 'x');
    // Doubled braces stand for single ones in Format, so {0} is the one place filled in.
    SetConfigFile("Traps.json", Format(R"({{"Pit": {{"Gems": ["{0}"]}}}})", longName));
    EXPECT_EQ(LoadAndCheck(), 1);
    EXPECT_THAT(GetErrors(), ElementsAre(Format("Traps.json: Pit.Gems[0]: Gems.json has no gem "
                                                "'{0}'.",
                                                ShownName{longName})));

    EXPECT_THROW(Table.AddKind("gem", "gem"), ArgumentException);
    EXPECT_THROW(Table.AddReference("Game.Rooms", "a..b", "gem"), ArgumentException);
    // A row may name a kind that another library adds later, but not one that nobody adds.
    Table.AddReference("Game.Rooms", "*", "ghost");
    // The unknown kind surfaces here and not in AddReference, since only a check needs each kind
    // to be known.
    EXPECT_THROW(Table.Check(), ArgumentException);
}

} // namespace
} // namespace Wallkeep
