/*
 * Reads small JSON texts into configuration records and checks lookups, boundary values and the
 * exceptions for unusable content. A lookup outside the range clamps, returns null or throws
 * depending on the record, so callers cannot treat them alike.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/exception.h"
#include "base/json.h"
#include "fight_core/definitions/abysm_challenge_config.h"
#include "fight_core/definitions/hero_weapon_manager.h"
#include "fight_core/definitions/monster_formation.h"
#include "fight_core/definitions/monster_spawner.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep::AppCore {
namespace {

using ConfigRecords = CommonTest;

// GetConfig uses the first entry of the array in the file. A count below 0 gives the first growth
// and one past the end gives null, but a config without growths throws even for 0.
TEST_F(ConfigRecords, AbyssGrowthIsIndexedByTheLevelsPassed) {
    // Content that cannot be used throws one type of exception.
    EXPECT_THROW(AbysmChallengeConfig::GetConfig(), InvalidDataException);
    EXPECT_THROW(AbysmChallengeConfig().GetFightingGrowth(0), InvalidDataException);

    SetConfigFile("AbyssChallenge.json",
                  R"([{"FightingGrowths": [{"Level":10}, {"Level":11}]}, {}])");
    const auto config = AbysmChallengeConfig::GetConfig();
    EXPECT_EQ(config->GetFightingGrowth(-3)->Level, 10);
    EXPECT_EQ(config->GetFightingGrowth(0)->Level, 10);
    EXPECT_EQ(config->GetFightingGrowth(1)->Level, 11);
    EXPECT_EQ(config->GetFightingGrowth(2), nullptr);
}

// Levels count from 1, and those outside 1 to 3 go to the nearer end. INT32_MIN is the level at
// which subtracting 1 before clamping would overflow.
TEST_F(ConfigRecords, BuffLevelsBeyondTheLibraryKeepItsNearestName) {
    const ClientBuffLevelLibrary library{{"b1", "b2", "b3"}};
    // The first pair is spelled out because it fixes the type of the list; the bare braces after
    // it adopt that type.
    for (const auto& [level, name] :
         {std::pair{INT32_MIN, "b1"}, {1, "b1"}, {2, "b2"}, {3, "b3"}, {9, "b3"}}) {
        EXPECT_EQ(library.GetBuffNameByLevel(level), name) << level;
    }
    EXPECT_THROW(ClientBuffLevelLibrary().GetBuffNameByLevel(2), ArgumentOutOfRangeException);
    // Content that cannot be used throws one type of exception: here the file is missing.
    EXPECT_THROW(ClientBuffLevelLibrary::Find("Haste"), InvalidDataException);
}

// A float 0.1 widened to double is not equal to the double 0.1, so the exact comparison fails if
// the count passes through a float.
TEST_F(ConfigRecords, SpawnersKeepTheirBatchCountInDoubleAndFormationsTheirCells) {
    const auto config =
        FromJson<SpawnerConfig>(R"({"Spawners": [{"CountPerBatch":0.1, "Hint":"Boss"}]})");
    EXPECT_EQ(config.Spawners.at(0).CountPerBatch, 0.1);
    EXPECT_EQ(config.Spawners.at(0).GetHint(), "Boss");

    const auto formation = FromJson<MonsterFormation>(R"({"Cells": [{"Pos": {"X":2, "Y":3}}]})");
    EXPECT_EQ(formation.Cells.at(0).Pos.Y, 3);
}

// The second file replaces the whole list of Cat, so its Bow is gone, while Dog keeps its entry
// from the first. An entry's hero comes from its key: the X in the file reads back as Dog. An
// unknown weapon or hero gives null.
TEST_F(ConfigRecords, ALaterHeroWeaponFileReplacesOnlyTheHeroesThatItNames) {
    SetConfigFile("first", R"({"Cat": [{"Weapon":"Bow"}], "Dog": [{"Weapon":"Axe", "Hero":"X"}]})");
    SetConfigFile("second", R"({"Cat": [{"Weapon":"Gun", "Template":"CatWithGun"}]})");
    SetConfigFile("twice", R"({"Fox": [{"Weapon":"Bow"}, {"Weapon":"Bow"}]})");
    HeroWeaponManager& table = HeroWeaponManager::Instance();
    table.Start("first");
    table.Start("second");

    EXPECT_EQ(table.GetItem("Cat", "Gun")->Template, "CatWithGun");
    EXPECT_EQ(table.GetItem("Cat", "Bow"), nullptr);
    EXPECT_EQ(table.GetItem("Dog", "Axe")->Hero, "Dog");
    EXPECT_EQ(table.GetItem("Fox", "Bow"), nullptr);
    EXPECT_THAT([&] { table.Start("twice"); },
                testing::ThrowsMessage<InvalidDataException>(testing::StrEq(
                    "twice: Fox[1].Weapon: the weapon is listed twice, first at [0] 'Bow'")));
}

} // namespace
} // namespace Wallkeep::AppCore
