/*
 * Checks the plain data behind a character set: access to its fields by id and by JSON name,
 * merging, and the two config tables for name groups and actor levels. Tests on the tables put
 * their config in place before asking for the table's instance.
 */
#include "fight_core/characters/characters_data.h"

#include <gmock/gmock.h>

#include "base/exception.h"
#include "base/json.h"
#include "fight_core/characters/actor_level_manager.h"
#include "fight_core/characters/character_names_group.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep::AppCore {
namespace {

using Models::CharacterType;
using CharacterTables = CommonTest;

TEST(CharactersData, EachIdHasTheFieldOfItsNameAndOtherIdsHaveNone) {
    // Starts below the first id and runs through the count itself, so ids without a field are
    // covered at both ends.
    for (int id = -1; id <= Models::CharacterTypeCount; ++id) {
        const auto type = static_cast<CharacterType>(id);
        const bool hasField = id >= 1 && id <= 60;
        CharactersData data;
        data.SetValue(type, 2.0f);
        EXPECT_EQ(data.GetValue(type), hasField ? 2.0f : 0.0f) << id;
        // Building the same data by name would reveal an id that writes into another type's field.
        // Ids without a field are ignored on both ways.
        EXPECT_EQ(data, FromJson<CharactersData>("{\"" + EnumName(type) + "\": 2}")) << id;
        EXPECT_EQ(data != CharactersData(), hasField) << id;
    }
}

TEST(CharactersData, MergingAddsValuesAndKeepsTheHigherLevelAndExperience) {
    CharactersData data{.Level = 5, .Exp = 4, .Blood = 20};
    const CharactersData other{
        .Level = 3, .Exp = 10, .WalkRate = 1, .Blood = 50, .IgnoreElectricDefense = 2};
    // Level and Exp take the larger side, 5 and 10, while Blood adds up to 70. Merging null
    // changes nothing.
    data.MergeFrom(&other);
    data.MergeFrom(nullptr);
    EXPECT_EQ(data,
              (CharactersData{
                  .Level = 5, .Exp = 10, .WalkRate = 1, .Blood = 70, .IgnoreElectricDefense = 2}));
}

TEST_F(CharacterTables, AGroupKeepsItsMembersInFileOrderAndMayBeEmpty) {
    SetConfigFile("CharacterNamesGroup.json", R"({"@Fire": {"Names": [{"Name":"b"}, {"Name":"a"}]},
                                                  "@Nobody": {}})");
    const CharacterNamesGroupTable& groups = CharacterNamesGroupTable::Instance();
    EXPECT_THAT(groups.TryGetCharacterNameGroup("@Fire"),
                testing::Pointee(testing::ElementsAre("b", "a")));
    // An empty group is found and has no members, whereas an unknown name gives null. The "@"
    // belongs to the name.
    EXPECT_THAT(groups.TryGetCharacterNameGroup("@Nobody"), testing::Pointee(testing::IsEmpty()));
    EXPECT_EQ(groups.TryGetCharacterNameGroup("Fire"), nullptr);
}

TEST_F(CharacterTables, AThresholdStartsAnActorLevel) {
    SetConfigFile("levels", R"([{"Level":1, "ThresholdExp":0}, {"Level":2, "ThresholdExp":100},
                                {"Level":3, "ThresholdExp":250}])");
    ActorLevelManager& levels = ActorLevelManager::Instance();
    levels.Start("levels");
    // A threshold belongs to the level it starts, so 99 is still level 1 and 100 is level 2. The
    // last level has no upper end.
    for (const auto& [exp, level] : {std::pair{0, 1}, {99, 1}, {100, 2}, {250, 3}, {10000, 3}}) {
        EXPECT_EQ(levels.GetItemByExp(exp).Level, level) << exp;
    }
    // Below the first threshold there is no level to return.
    EXPECT_THROW(levels.GetItemByExp(-1), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Wallkeep::AppCore
