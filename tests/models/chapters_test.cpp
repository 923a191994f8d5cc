/*
 * Loads small JSON configurations into the map manager and the chapter managers of three modes,
 * then compares the links they build between maps, chapters and levels. The maps are started
 * first, because levels refer to them by name, and each manager start then reads a chapter file
 * and a level file. Managers are reached through Instance(), so a test can still inspect what a
 * start left behind after it threw. Most expectations flatten a level into one string, which shows
 * a wrong neighbour and a wrong index together.
 */
#include <gmock/gmock.h>

#include "base/exception.h"
#include "common/text/translator.h"
#include "models/chapters/abyss_challenge_chapter_manager.h"
#include "models/chapters/abyss_challenge_level_award_helper.h"
#include "models/chapters/deadman_chapter_manager.h"
#include "models/chapters/roguelike_chapter_manager.h"
#include "models/maps/map_manager.h"
#include "tests/support/common/common_test.h"
#include "tests/support/models/test_player.h"

namespace Wallkeep::Models {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Takes raw and smart pointers alike; a null one gives "-", so an absent link stays visible in the
// joined string.
std::string NameOf(const auto& item) {
    return item ? item->Name : "-";
}

/// "chapter map index prior next | absolute index, prior and next".
std::string Links(const auto* level) {
    // The level itself is dereferenced unguarded and must not be null; only its links may be.
    return Format("{0} {1} {2} {3} {4} | {5} {6} {7}", NameOf(level->Chapter), NameOf(level->Map),
                  level->Index, NameOf(level->Prior), NameOf(level->Next), level->AbsoluteIndex,
                  NameOf(level->AbsolutePrior), NameOf(level->AbsoluteNext));
}

struct Chapters : CommonTest {
    Chapters() {
        // M2 comes before M1 so that file order differs from sorted order. It names a roguelike
        // level that a test supplies and a deadman level that does not exist.
        SetConfigFile("maps", R"({
            "M2": {"Name": "X", "RoguelikeLevelName": "L", "DeadmanLevelName": "Unknown"},
            "M1": {}})");
        MapManager::Instance().Start("maps");
        // B's Index of 9 is bait: its position is worked out from the file, and the tests expect 1
        // or 0, depending on the mode.
        SetConfigFile("chapters", R"([
            {"Name": "A", "Title": "a", "ProgressRecordMission": "Progress"},
            {"Name": "B", "Index": 9}])");
    }

    // The file name also starts the error messages, so a test that passes its own name can tell
    // which load failed. When Start throws, the return is not reached and the caller has to fetch
    // Instance() itself.
    template <class Manager>
    Manager& Load(std::string levels, std::string fileName = "levels") {
        SetConfigFile(fileName, std::move(levels));
        Manager::Instance().Start("chapters", fileName);
        return Manager::Instance();
    }
};

TEST_F(Chapters, MapsTakeTheirKeysAsNamesAndKeepFileOrder) {
    MapManager& maps = MapManager::Instance();
    std::vector<std::string> visited;
    // The first walk returns true and sees M2 and M1; the second returns false at M2 and ends
    // there.
    for (const bool goOn : {true, false}) {
        maps.ForeachMaps([&](const Map& map) {
            visited.push_back(map.Name);
            return goOn;
        });
    }
    EXPECT_THAT(visited, ElementsAre("M2", "M1", "M2"));
    // Map names are matched with regard to case.
    EXPECT_EQ(maps.GetMapByName("m1"), nullptr);
}

TEST_F(Chapters, AMapFindsItsLevelAndOutlivesAReloadWithIt) {
    Load<RoguelikeChapterManager>(R"([{"Name":"L", "Type":1, "ChapterName":"A", "MapName":"M2"}])");
    MapManager& maps = MapManager::Instance();
    const RoguelikeLevel* level = maps.GetMapByName("M2")->GetRoguelikeLevel();
    ASSERT_EQ(NameOf(level), "L");
    // M2's deadman level name matches no level, and for the abyss mode M2 gives no name at all;
    // both read as null.
    EXPECT_EQ(level->Map->GetDeadmanLevel(), nullptr);
    EXPECT_EQ(level->Map->GetAbyssChallengeLevel(), nullptr);

    SetConfigFile("maps", R"({"M3": {}})");
    maps.Start("maps");
    EXPECT_THAT(maps.GetMaps().GetKeys().ToVector(), ElementsAre("M3"));
    // The manager now holds M3 alone, yet the level still reaches M2, so the link must keep the
    // old map alive across the reload.
    EXPECT_EQ(level->Map->Name, "M2");

    // Without maps no run could be played.
    EXPECT_THAT([&] { maps.Start("missing"); },
                testing::ThrowsMessage<InvalidDataException>("missing is missing."));
    // A failed start leaves no maps, not even M3 from the load before.
    EXPECT_TRUE(maps.GetMaps().IsEmpty());
}

TEST_F(Chapters, TrunksChainAcrossChaptersAndBranchesUnderTheirTrunkOnEveryLoad) {
    // The second round loads the same text into the same manager, so branches or indexes left over
    // from the first would show up as duplicates or shifted numbers.
    for (int load = 0; load < 2; ++load) {
        // Without this the second round would also see the errors logged by the first.
        ClearLog();
        // T1 is a trunk, so its TrunkName is ignored without an error, even though T3 comes after
        // it.
        auto& manager = Load<RoguelikeChapterManager>(R"([
            {"Name":"Early", "Type":"Branch", "TrunkName":"T1", "ChapterName":"B"},
            {"Name":"T1", "Type":"Trunk", "ChapterName":"B", "MapName":"M1", "TrunkName":"T3"},
            {"Name":"B1", "Type":"Branch", "TrunkName":"T1", "ChapterName":"B", "MapName":"M2"},
            {"Name":"T2", "Type":"Trunk", "ChapterName":"A", "MapName":"Unknown"},
            {"Name":"B2", "Type":"Branch", "TrunkName":"T1", "MapName":"M1"},
            {"Name":"T3", "Type":"Trunk", "ChapterName":"B"},
            {"Name":"Lost", "Type":"Trunk", "ChapterName":"Unknown", "MapName":"M1"},
            {"Name":"Untyped", "ChapterName":"A", "Index":5, "AbsoluteIndex":5},
            {"Name":"Self", "Type":2, "TrunkName":"Self", "ChapterName":"A"},
            {"Name":"Stray", "Type":"Branch", "TrunkName":"Unknown", "ChapterName":"A"},
            {"Name":"Twig", "Type":"Branch", "TrunkName":"B1", "ChapterName":"A"},
            {"Name":"Root", "Type":"Branch", "ChapterName":"A"}])");
        // Looks the name up afresh on each call, which is what lets the check after Stop see null.
        const auto level = [&](const char* name) { return manager.GetLevelByName(name); };

        // Index counts within the chapter and AbsoluteIndex over all trunks in file order. T3 is
        // the second trunk of B but the third overall, hence 1 and 2, with T1 before it in the
        // chapter and T2 before it overall.
        EXPECT_EQ(Links(level("T1")), "B M1 0 - T3 | 0 - T2");
        EXPECT_EQ(Links(level("T2")), "A - 0 - - | 1 T1 T3");
        EXPECT_EQ(Links(level("T3")), "B - 1 T1 - | 2 T2 Lost");
        // An unknown chapter costs a trunk its map link too, but not its place in the absolute
        // chain.
        EXPECT_EQ(Links(level("Lost")), "- - 0 - - | 3 T3 -");
        // A branch is numbered among its trunk's branches: B1 gets 0 and B2 gets 1. B2 has no
        // chapter and still gets its map, unlike the trunk Lost.
        EXPECT_EQ(Links(level("B1")), "B M2 0 - B2 | 0 - -");
        EXPECT_EQ(Links(level("B2")), "- M1 1 B1 - | 0 - -");
        // A refused branch gets no chapter either, although B exists.
        EXPECT_EQ(Links(level("Early")), "- - 0 - - | 0 - -");
        // Without a type a level is linked to nothing, and the Index and AbsoluteIndex written in
        // the file are not taken over.
        EXPECT_EQ(Links(level("Untyped")), "- - 0 - - | 0 - -");
        EXPECT_THAT(level("T1")->Branchs, ElementsAre(level("B1"), level("B2")));
        EXPECT_EQ(level("B2")->Trunk, level("T1"));
        // A branch hangs under any level above it; one below it, or itself, is said, and a name
        // that names no level is left to the content check.
        EXPECT_EQ(Links(level("Twig")), "A - 0 - - | 0 - -");
        EXPECT_THAT(level("B1")->Branchs, ElementsAre(level("Twig")));
        // None of the three gets a trunk, but only Self is logged; an unknown or absent trunk name
        // stays silent here.
        for (const char* name : {"Self", "Stray", "Root"}) {
            EXPECT_EQ(Links(level(name)), "- - 0 - - | 0 - -") << name;
            EXPECT_EQ(level(name)->Trunk, nullptr) << name;
        }
        EXPECT_THAT(level("Self")->Branchs, IsEmpty());
        // The number in brackets is the entry's zero-based position in the level file.
        EXPECT_THAT(
            GetErrors(),
            ElementsAre("levels: [0] 'Early'.TrunkName: a branch hangs only under a level above "
                        "it, and 'T1' comes after it; the branch hangs under none.",
                        "levels: [8] 'Self'.TrunkName: a branch hangs only under a level above "
                        "it, and 'Self' is the branch itself; the branch hangs under none."));

        const RoguelikeChapter& second = manager.GetChapters()[1];
        // A chapter lists its trunks only: B1 names chapter B as well and is missing here.
        EXPECT_THAT(second.Levels, ElementsAre(level("T1"), level("T3")));
        EXPECT_EQ(second.Index, 1);
        EXPECT_EQ(second.Prior->Next, &second);
        EXPECT_EQ(second.Next, nullptr);

        // The absolute indexes decide: 2 against 0 gives 1. B2 is a branch whose absolute index
        // stays 0, so it compares equal to T1, and an unknown name ranks below a known one.
        EXPECT_EQ(manager.CompareLevel("T3", "T1"), 1);
        EXPECT_EQ(manager.CompareLevel("Unknown", "T1"), -1);
        EXPECT_EQ(manager.CompareLevel("B2", "T1"), 0);

        manager.Stop();
        EXPECT_EQ(level("T1"), nullptr);
        // Stop empties the lookup by name, while the list still holds its four entries, which are
        // the trunks T1, T2, T3 and Lost.
        EXPECT_EQ(manager.GetLevels().size(), 4u);
    }
}

TEST_F(Chapters, ARepeatedOrMissingNameEndsTheLoadAtThatEntry) {
    DeadmanChapterManager& manager = DeadmanChapterManager::Instance();
    EXPECT_THAT(
        [&] { Load<DeadmanChapterManager>(R"([{"Name":"L"}, {"Name":"L"}, {"Name":"M"}])"); },
        testing::ThrowsMessage<InvalidDataException>("levels: the level 'L' is listed twice."));
    // The first L was registered before its repetition threw, and M was not reached.
    EXPECT_NE(manager.GetLevelByName("L"), nullptr);
    EXPECT_EQ(manager.GetLevelByName("M"), nullptr);
    EXPECT_THAT(
        [&] { Load<DeadmanChapterManager>(R"([{"Name":"L"}, {}])", "nameless"); },
        testing::ThrowsMessage<InvalidDataException>("nameless: the level at [1] has no name."));
    EXPECT_THAT([&] { manager.Start("chapters", "missing"); },
                testing::ThrowsMessage<InvalidDataException>("missing is missing."));
    // The failed start left no level to choose from, so even a damage of 0 is out of range.
    EXPECT_THROW(manager.GetLevelByDamage(0), ArgumentOutOfRangeException);
    // Only the part that locates the entry and its field is pinned, not the rest of the message.
    EXPECT_THAT([&] { Load<DeadmanChapterManager>(R"([{"PassLevelDamage":-1}])", "negative"); },
                testing::ThrowsMessage<InvalidDataException>(
                    testing::HasSubstr("negative: [0].PassLevelDamage")));
}

TEST_F(Chapters, ALoadKeepsWhatCameBeforeARepeatedName) {
    EXPECT_THROW(Load<AbyssChallengeChapterManager>(R"([
        {"Name":"L", "ChapterName":"A"}, {"Name":"M", "ChapterName":"A"}, {"Name":"L"}])"),
                 InvalidDataException);
    // This mode links each level as it is added, so M already has its index and its prior when the
    // third entry throws.
    EXPECT_EQ(Links(AbyssChallengeChapterManager::Instance().GetLevelByName("M")),
              "A - 1 L - | 1 L -");

    // The chapters after a repeated one stay unlinked, and the standard mode links its trunks only
    // after every level has its name.
    SetConfigFile("standard", R"([{"Name":"A"}, {"Name":"B"}, {"Name":"B"}, {"Name":"C"}])");
    SetConfigFile("repeated", R"([{"Name":"T", "Type":1, "ChapterName":"A"},
        {"Name":"B", "Type":2, "TrunkName":"T"}, {"Name":"T"}])");
    RoguelikeChapterManager& manager = RoguelikeChapterManager::Instance();
    EXPECT_THAT(
        [&] { manager.Start("standard", "repeated"); },
        testing::ThrowsMessage<InvalidDataException>("standard: the chapter 'B' is listed twice."));
    const std::span<const RoguelikeChapter> chapters = manager.GetChapters();
    // All four chapters are in the list, but linking ends at the repeated B. That entry is already
    // the Next of the first B, while C keeps index 0 and no prior.
    EXPECT_EQ(chapters[1].Index, 1);
    EXPECT_EQ(chapters[1].Next, &chapters[2]);
    EXPECT_EQ(chapters[3].Index, 0);
    EXPECT_EQ(chapters[3].Prior, nullptr);

    SetConfigFile("one chapter", R"([{"Name":"A"}])");
    // The chapters are valid this time, so the exception comes from the second T in the level
    // file.
    EXPECT_THROW(manager.Start("one chapter", "repeated"), InvalidDataException);
    EXPECT_THAT(manager.GetLevels(), ElementsAre(manager.GetLevelByName("T")));
    EXPECT_EQ(Links(manager.GetLevelByName("T")), "- - 0 - - | 0 - -");
    // Branches are hung while the names are read, so B has its trunk although T itself was not
    // linked yet.
    EXPECT_EQ(manager.GetLevelByName("B")->Trunk, manager.GetLevelByName("T"));
}

TEST_F(Chapters, DamageReachesTheFirstDeadmanLevelThatItDoesNotExceed) {
    const auto& manager = Load<DeadmanChapterManager>(R"([
        {"Name":"L1", "ChapterName":"A", "PassLevelDamage":100, "MapName":"M1"},
        {"Name":"L2", "ChapterName":"B", "PassLevelDamage":300},
        {"Name":"L3", "ChapterName":"A", "PassLevelDamage":200}])");
    // The search runs in file order, not by size. 101 passes L1's 100 and stops at L2's 300, so
    // L3's 200 is never the first match; L3 is reached only as the last level, once the damage is
    // above 300.
    const std::pair<std::uint64_t, const char*> cases[] = {
        {0, "L1"}, {100, "L1"}, {101, "L2"}, {300, "L2"}, {301, "L3"}, {UINT64_MAX, "L3"}};
    for (const auto& [damage, name] : cases) {
        EXPECT_EQ(manager.GetLevelByDamage(damage).Name, name) << damage;
    }
    // The chapter chain skips L2, which belongs to B, while the absolute chain runs through it.
    EXPECT_EQ(Links(manager.GetLevelByName("L1")), "A M1 0 - L3 | 0 - L2");
    EXPECT_EQ(Links(manager.GetLevelByName("L3")), "A - 1 L1 - | 2 L2 -");
}

TEST_F(Chapters, ALevelOffersOnlyItsModesSettings) {
    const IGameLevelConfig* level = Load<DeadmanChapterManager>(R"([{"Name":"L", "Columns":3,
        "EventLottery":"Events", "Awards":[{"AwardName":"Coin", "Amount":5}]}])")
                                        .GetLevelByName("L");
    // Casting to a reference throws if the level lacks the interface, which fails the test; the
    // pointer cast at the end gives null instead, so absence can be checked.
    const auto& events = dynamic_cast<const ILevelEventCardConfig&>(*level);
    EXPECT_EQ(events.EventLottery, "Events");
    EXPECT_EQ(dynamic_cast<const ILevelMonsterStanceConfig&>(events).Columns, 3);
    EXPECT_EQ(dynamic_cast<const ILevelAwardConfig&>(events).Awards.at(0).Amount, 5);
    EXPECT_EQ(dynamic_cast<const ISkillCardsWeightFactorConfig*>(&events), nullptr);
}

// B1 stands between A1 and A2 so that numbering by file position and numbering by chapter give
// different results.
constexpr const char* AbyssLevels = R"([
    {"Name":"A1", "ChapterName":"A", "StreakFactor":2},
    {"Name":"B1", "ChapterName":"B"},
    {"Name":"A2", "ChapterName":"A", "MapName":"M1", "Title":"floor"},
    {"Name":"A3", "ChapterName":"A"},
    {"Name":"Lost", "MapName":"M1"}])";

TEST_F(Chapters, EachAbyssChapterIsAChainOfItsOwn) {
    // Upper-casing whatever is not a known key shows that a title really went through the
    // translator.
    struct Numbering : ITranslator {
        std::string Translate(std::string_view text) const override {
            return text == "floor" ? "Floor {0}" : ToUpper(text);
        }
    };
    const auto& manager = Load<AbyssChallengeChapterManager>(AbyssLevels);
    // Installed after the load, yet both titles come out translated, so they are translated when
    // read.
    Translator::SetInstance(std::make_shared<Numbering>());

    const AbyssChallengeLevel* second = manager.GetLevelByName("A2");
    // A2 is third in the file but second in its chapter, and here the absolute links repeat the
    // chapter's own.
    EXPECT_EQ(Links(second), "A M1 1 A1 A3 | 1 A1 A3");
    EXPECT_EQ(Links(manager.GetLevelByName("B1")), "B - 0 - - | 0 - -");
    EXPECT_EQ(Links(manager.GetLevelByName("Lost")), "- - 0 - - | 0 - -");
    // The title is given the index plus one: index 1 becomes "Floor 2".
    EXPECT_EQ(second->GetTitle(), "Floor 2");
    EXPECT_EQ(second->GetChapter()->GetTitle(), "A");
    // The prior level is A1, whose StreakFactor of 2 in the file is not taken over.
    EXPECT_EQ(second->Prior->StreakFactor, 0.0f);
    // Chapters are not chained in this mode, so B also keeps index 0.
    EXPECT_EQ(second->Chapter->Next, nullptr);
    EXPECT_EQ(manager.GetChapterByName("B")->Index, 0);
}

TEST_F(Chapters, AbyssAwardsBeginAfterThePlayersProgress) {
    // Turns the range it is handed into one award named after both ends, so the test can read the
    // range back.
    struct RangeCollector : IAbyssChallengeLevelAwardsCollector {
        void Collect(std::vector<DynAward>& awards, const AbyssChallengeLevel& from,
                     const AbyssChallengeLevel& to) override {
            awards.push_back({from.Name + "-" + to.Name, 1});
        }
    };
    const auto& manager = Load<AbyssChallengeChapterManager>(AbyssLevels);
    TestPlayer player;
    const auto collect = [&](const char* to) {
        std::vector<DynAward> awards;
        AbyssChallengeLevelAwardHelper::LevelsAwardsToDynAward(awards, player,
                                                               *manager.GetLevelByName(to));
        return awards.empty() ? "" : awards[0].DefineName;
    };
    // The name matches chapter A's ProgressRecordMission; chapter B names no such mission.
    MissionRecord& progress = player.Add(player.MissionRecords, "Progress");
    EXPECT_THAT(collect("A3"), IsEmpty()) << "no collector";

    AbyssChallengeLevelAwardHelper::SetAbyssChallengeLevelAwardsCollector(
        std::make_shared<RangeCollector>());
    EXPECT_THAT(collect("B1"), IsEmpty()) << "no progress record";
    EXPECT_THAT(collect("Lost"), IsEmpty()) << "no chapter";
    // The progress serves as the index of the first level still to be awarded: 1 begins at A2, and
    // 3, the size of the chapter, leaves nothing. Values outside 0 to 3 begin again at A1.
    const std::pair<int, const char*> cases[] = {
        {INT32_MIN, "A1-A3"}, {0, "A1-A3"}, {1, "A2-A3"}, {3, ""}, {4, "A1-A3"}};
    for (const auto& [passed, range] : cases) {
        progress.SetProgress(passed);
        EXPECT_EQ(collect("A3"), range) << passed;
    }
}

} // namespace
} // namespace Wallkeep::Models
