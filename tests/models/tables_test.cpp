#include <gmock/gmock.h>

#include <limits>

#include "base/exception.h"
#include "models/currency_type.h"
#include "models/tables/awards.h"
#include "models/tables/pet_level_manager.h"
#include "models/tables/player_level_manager.h"
#include "models/tables/quality_level_manager.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep::Models {
namespace {

using Tables = CommonTest;

TEST_F(Tables, AThresholdEndsAPlayerLevel) {
    PlayerLevelManager& levels = PlayerLevelManager::Instance();
    EXPECT_THAT([&] { levels.GetItemByExp(0); },
                testing::ThrowsMessage<InvalidDataException>("The level table has no rows."));

    SetConfigFile("levels", R"([{"Level":1, "ThresholdExp":100}, {"Level":2, "ThresholdExp":300},
                                {"Level":3, "ThresholdExp":600}])");
    levels.Start("levels");
    levels.Stop();
    for (const auto& [exp, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {599, 3}, {600, 3}}) {
        EXPECT_EQ(levels.GetItemByExp(exp).Level, level) << exp;
    }
    for (const auto& [level, clamped] : {std::pair{INT32_MIN, 1}, {0, 1}, {4, 3}}) {
        EXPECT_THROW(levels.GetItem(level), ArgumentOutOfRangeException) << level;
        EXPECT_EQ(levels.ClampLevel(level), clamped);
    }
    EXPECT_THAT([&] { levels.GetItem(4); },
                testing::ThrowsMessage<ArgumentOutOfRangeException>(
                    "levels has no row for level 4: its levels are 1 to 3."));
    EXPECT_EQ(levels.ClampLevel(2), 2);
    EXPECT_EQ(levels.ClampExp(-1), 0);
}

TEST_F(Tables, QualityRowsCountFromOne) {
    SetConfigFile("qualities", R"([{"Type":"Green"}, {"Type":3}])");
    QualityLevelManager& qualities = QualityLevelManager::Instance();
    qualities.Start("qualities");
    EXPECT_EQ(qualities.GetItem(0), nullptr);
    EXPECT_EQ(qualities.GetItem(1)->Type, QualityType::Green);
    EXPECT_EQ(qualities.GetItem(2)->Type, QualityType::Purple);
    EXPECT_EQ(qualities.GetItem(3), nullptr);
    EXPECT_THAT([&] { qualities.RequireRow(3); },
                testing::ThrowsMessage<InvalidDataException>(
                    "qualities has no row for level 3: its levels are 1 to 2."));
}

TEST_F(Tables, AQualityNameTakesOneRowAndRowsOfNoNameTakeAny) {
    SetConfigFile("qualities", R"([{"Name": "Common"}, {}, {"Name": ""}, {"Name": "Fine"},
                                   {"Name": "Common", "Type": "Green"}])");
    EXPECT_THAT([] { QualityLevelManager::Instance().Start("qualities"); },
                testing::ThrowsMessage<InvalidDataException>(
                    "qualities: [4].Name: the quality level is listed twice, first at [0] "
                    "'Common'"));
}

TEST_F(Tables, ADowngradeRefundsTheStepsThatLedFromTheTarget) {
    SetConfigFile("pets", R"([{"UpItems":[{}, {"UpCoin":1, "UpPaper":2}]},
                              {"UpItems":[{}, {"UpCoin":10, "UpPaper":20}]},
                              {"UpItems":[{}, {"UpCoin":100, "UpPaper":200}]},
                              {"UpItems":[{}, {"UpCoin":1000, "UpPaper":2000}]},
                              {"UpItems":[{}, {"UpCoin":2000000000, "UpPaper":2000000000}]},
                              {"UpItems":[{}, {"UpCoin":2000000000, "UpPaper":2000000000}]}])");
    PetLevelManager& levels = PetLevelManager::Instance();
    levels.Start("pets");
    const auto refund = [&](int from, int to, int slot) {
        const auto [level, coin, paper] = levels.CalcDowngradeReturn(from, to, slot);
        return std::tuple(level, coin, paper);
    };
    EXPECT_EQ(refund(4, 2, 1), std::tuple(2, 110, 220));
    EXPECT_EQ(refund(2, 4, 1), std::tuple(2, 0, 0));
    constexpr int Most = std::numeric_limits<int>::max();
    EXPECT_EQ(refund(7, 5, 1), std::tuple(5, Most, Most));
    EXPECT_THAT([&] { refund(2, 0, 1); },
                testing::ThrowsMessage<NullReferenceException>(
                    "The row of pet level 0, which a downgrade of slot 1 refunds, is missing."));
    EXPECT_THROW(refund(2, 1, 2), ArgumentOutOfRangeException);
}

TEST(StageDropGroup, AWindowExcludesItsEndAndTheLastOneIsTheFallback) {
    const StageDropGroup groups[] = {{0, 60, "G1"}, {60, 120, "G2"}, {200, 300, "G3"}};
    for (const auto& [seconds, name] :
         {std::pair{0, "G1"}, {59, "G1"}, {60, "G2"}, {120, "G3"}, {-1, "G3"}}) {
        EXPECT_EQ(StageDropGroup::GetDropGroupNameByDuration(groups, seconds), name) << seconds;
    }
    EXPECT_THROW(StageDropGroup::GetDropGroupNameByDuration({}, 0), ArgumentOutOfRangeException);
}

TEST(CurrencyTypeHelper, OnlyTheFivePapersHaveAnIndex) {
    using namespace CurrencyTypeHelper;
    for (int index = -1; index <= 5; ++index) {
        const auto type = static_cast<CurrencyType>(11 + index);
        const bool isPaper = index >= 0 && index < 5;
        EXPECT_EQ(GetPaperIndex(type), isPaper ? index : -1);
        EXPECT_EQ(GetPaperByIndex(index), isPaper ? type : CurrencyType::Undefined);
    }
}

} // namespace
} // namespace Wallkeep::Models
