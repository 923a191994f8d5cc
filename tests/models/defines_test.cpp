/*
 * Checks how records and definitions find one another by name in JSON define files, and how a
 * settlement handler is created from its definition. The fixture registers the model types and
 * starts the defines, then each test supplies the files it needs before its first lookup. Lookups
 * by an unset name, an unknown name and a quality without a row are told apart by their result and
 * by what is logged.
 */
#include <gmock/gmock.h>

#include "base/json.h"
#include "base/type_registry.h"
#include "common/defines/define_manager.h"
#include "models/defines/character_define.h"
#include "models/defines/custom_pet_define.h"
#include "models/defines/skill_card_define.h"
#include "models/defines/stone_define.h"
#include "models/fight/settlement_handler.h"
#include "models/player/player.h"
#include "models/register_types.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep::Models {
namespace {

// Answers with a field of its definition, so a true result proves that the definition reached the
// handler.
struct FirstStarHandler : SettlementHandler {
    bool Handle() override { return GetDefine().HasStar1; }
};

struct ModelDefines : CommonTest {
    ModelDefines() {
        Models::RegisterTypes(TypeRegistry::Instance());
        // Registered under its full name and base type; the definition below gives only the part
        // after the dot.
        TypeRegistry::Instance().AddModule("Test").Add<FirstStarHandler, SettlementHandler>(
            "Test.FirstStarHandler");
        StartDefines();
    }
};

TEST_F(ModelDefines, ARecordLooksItsDefinitionUpOnEveryRead) {
    SetConfigFile("CharacterDefines.json", R"({"Life": {"Type":2}, "Force": {"Type":9}})");
    ArtifactRecord artifact;
    // A name that was never set gives null without an error, whereas the unknown "Luck" further
    // down gives null and is logged.
    EXPECT_EQ(artifact.GetCharacterDefine(), nullptr);
    EXPECT_THAT(GetErrors(), testing::IsEmpty());

    artifact.SetCharacter("Life");
    artifact.SetPendingCharacter("Force");
    EXPECT_EQ(artifact.GetCharacterDefine()->Type, CharacterType::Blood);
    EXPECT_EQ(artifact.GetPendingCharacterDefine()->Type, CharacterType::AttackForce);

    artifact.SetCharacter("Luck");
    EXPECT_EQ(artifact.GetCharacterDefine(), nullptr);
    EXPECT_THAT(GetErrors(), testing::ElementsAre(
                                 "The define of type [CharacterDefine] name is not found: Luck: "
                                 "CharacterDefines.json has no such define."));
}

TEST_F(ModelDefines, AStoneFindsTheFirstRowOfItsQuality) {
    SetConfigFile("StoneDefines.json", R"({"Stone_Universal": {}, "S": {"QualityLevelItems": [
        {"QualityLevel":2, "Sticker":"First"}, {"QualityLevel":2}, {"QualityLevel":5}]}})");
    Stone stone;
    stone.SetQualityLevel(2);
    // The quality is set but there is no definition yet to search for a row.
    EXPECT_EQ(stone.GetQualityLevelItem(), nullptr);

    stone.SetDefineName("S");
    // Two rows have quality 2 and only the first has a sticker, so the text tells which one was
    // picked.
    EXPECT_EQ(stone.GetQualityLevelItem()->Sticker, "First");
    EXPECT_EQ(stone.GetStoneDefine()->GetMinQualityLevel(), 2);
    EXPECT_EQ(stone.GetStoneDefine()->GetMaxQualityLevel(), 5);
    // The codex id is composed from name and level; S has no row for level 3.
    EXPECT_EQ(stone.GetStoneDefine()->GetStoneCodexId(3), "S_QLv3");

    stone.SetDefineName("Stone_Universal");
    EXPECT_TRUE(stone.GetStoneDefine()->IsUniversal());
    EXPECT_EQ(stone.GetQualityLevelItem(), nullptr);
    // Without rows there is no highest level to return, so this throws, while the row lookup above
    // gives null.
    EXPECT_THROW(stone.GetStoneDefine()->GetMaxQualityLevel(), ArgumentOutOfRangeException);
}

TEST_F(ModelDefines, AWeaponGivesTheFirstCardOfItsQuality) {
    SetConfigFile("SkillCardDefines.json", R"({"Base": {}, "Front": {},
        "Card": {"BaseSkillCard":"Base", "FrontSkillCard":"Front", "Levels":["a", "b", "c"]}})");
    const auto weapon = FromJson<CustomPetDefine>(R"({"WeaponSkillCards": [
        {"QualityLevel":3, "SkillCard":"Card"}, {"QualityLevel":3, "SkillCard":"Base"}]})");
    // No row has quality 4.
    EXPECT_EQ(weapon.GetWeaponSkillCardDefine(4), nullptr);

    const auto card = weapon.GetWeaponSkillCardDefine(3);
    ASSERT_NE(card, nullptr);
    // The highest level is the last index into Levels: three entries give 2, and the empty list of
    // Base gives -1.
    EXPECT_EQ(card->GetMaxLevel(), 2);
    EXPECT_EQ(card->GetFrontSkillCardDefine()->Name, "Front");
    EXPECT_EQ(card->GetBaseSkillCardDefine()->Name, "Base");
    EXPECT_EQ(card->GetBaseSkillCardDefine()->GetMaxLevel(), -1);
}

TEST_F(ModelDefines, ASettlementHandlerIsCreatedByItsSimpleClassName) {
    SetConfigFile("SettlementHandlerDefines.json", R"({
        "Star": {"EntityType":"FirstStarHandler", "HasStar1":true},
        "Abstract": {"EntityType":"SettlementHandler"}})");
    SettlementHandler* handler = SettlementHandler::Create("Star", 42);
    ASSERT_NE(handler, nullptr);
    EXPECT_EQ(handler->GetId(), 42);
    EXPECT_TRUE(handler->Handle());
    // The handler comes as a raw pointer and is ended by Destroy, so it must not be used
    // afterwards.
    handler->Destroy();

    // The base type is no creatable handler, and naming it gives null instead of an exception.
    EXPECT_EQ(SettlementHandler::Create("Abstract", 1), nullptr);
}

} // namespace
} // namespace Wallkeep::Models
