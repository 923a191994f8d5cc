/*
 * Checks how a pet's characters are added up from JSON content and a player's records. The fixture
 * registers the types, starts the defines and fills small tables whose numbers keep each source
 * readable in a sum. Tests then put pets, stones or records on the fixture's player and build the
 * pet again after a change. A define gives the record of a kind on its own, while PlayerExtensions
 * combines it with slots, stickers, artifacts and codexes. The last test leaves pets and follows
 * the links between skill cards, curios and their levels.
 */
#include <gmock/gmock.h>

#include "base/type_registry.h"
#include "common/defines/define_manager.h"
#include "fight_core/definitions/curio_define.h"
#include "fight_core/definitions/player_extensions.h"
#include "fight_core/definitions/skill_card_define_extensions.h"
#include "fight_core/register_types.h"
#include "fight_core/skills/skill_define.h"
#include "models/register_types.h"
#include "models/tables/pet_level_manager.h"
#include "models/tables/player_level_manager.h"
#include "models/tables/quality_level_manager.h"
#include "tests/support/common/common_test.h"
#include "tests/support/models/test_player.h"

namespace Wallkeep::AppCore {
namespace {

using namespace Models;
using testing::ElementsAre;

struct PetBuild : CommonTest {
    PetBuild() {
        AppCore::RegisterTypes(TypeRegistry::Instance());
        Models::RegisterTypes(TypeRegistry::Instance());
        StartDefines();
        StartTables();

        SetConfigFile("ClientActorDefines.json", R"({
            "HeroActor": {"BaseCharacters": {"WalkRate":1}},
            "BowActor": {"BaseCharacters": {"WalkRate":2}},
            "PlainActor": {}})");
        // Hero names no rarity and so reads the plain attack columns, while Bow reads the Rare
        // ones. Ring's White sticker names no entry of StickerDefines.json, which gives the
        // sticker walk something to skip.
        SetConfigFile("PetDefines.json", R"({
            "Hero": {"Actor":"HeroActor", "SlotIndex":20},
            "Bow": {"Actor":"BowActor", "SlotIndex":0, "Rarity":"Rare"},
            "Nobody": {"Actor":"PlainActor", "IsEmpty":true},
            "Ring": {"Actor":"PlainActor", "SlotIndex":2, "QualityStickers":
                {"Red":"Locked", "Purple":"Charm", "White":"Unknown"}}})");
        // Each effect has a decimal digit of `Blood` to itself, so a sum shows which ones counted.
        SetConfigFile("StickerDefines.json", R"({
            "Locked": {"TeamCharacterEffects": [{"Type":2, "Value":9}], "SlotIndex":20},
            "Charm": {"PersonalCharacterEffects": [{"Type":2, "Value":1}],
                      "TeamCharacterEffects": [{"Type":2, "Value":10}],
                      "SlotCharacterEffects": [{"Type":2, "Value":100}], "SlotIndex":20},
            "Gem": {"PersonalCharacterEffects": [{"Type":2, "Value":1000}],
                    "TeamCharacterEffects": [{"Type":2, "Value":10000}],
                    "SlotCharacterEffects": [{"Type":2, "Value":100000}], "SlotIndex":20}})");
        SetConfigFile("StoneDefines.json", R"({
            "Ruby": {"QualityLevelItems": [{"QualityLevel":1, "Sticker":"Gem"}]}})");
        SetConfigFile("CharacterDefines.json", R"({"Force": {"Type":9}, "Life": {"Type":2},
            "Fire": {"Type":33, "EffectSection":"Character"}})");
    }

    // The files have to be in place before each manager's Start, which reads the one it is given
    // by name.
    void StartTables() {
        // One row for each player level: level 1 allows pets up to level 3, level 2 only up to
        // level 1.
        SetConfigFile("players", R"([{"MaxLevel":3}, {"MaxLevel":1}])");
        SetConfigFile("pets", R"([{"BaseGrow":1}, {"BaseGrow":2}, {"BaseGrow":3}])");
        // Green caps a pet at level 2, below the three rows of pets, so the quality can be the
        // lowest limit. Purple has no attack numbers, which leaves Blood as the figure to watch on
        // Ring.
        SetConfigFile("qualities", R"([
            {"Type":"Green", "MaxLevel":2, "BaseAttackForce":100, "QualityBase":10,
             "BaseAttackForceRare":200, "QualityBaseRare":20},
            {"Type":"Purple", "MaxLevel":9}])");
        PlayerLevelManager::Instance().Start("players");
        PetLevelManager::Instance().Start("pets");
        QualityLevelManager::Instance().Start("qualities");
    }

    template <class T = PetDefine>
    static std::shared_ptr<const T> Find(std::string_view name) {
        return DefineManager::Instance().GetDefine<T>(name);
    }

    // Builds afresh from the player's present state, so a test can change a slot or a level and
    // call it again with the same pet.
    CharactersData Build(const Pet& pet) const {
        return PlayerExtensions::GetCharacters(Player, pet);
    }

    TestPlayer Player;
};

TEST_F(PetBuild, AKindOnItsOwnHasTheAttackOfItsRarityAndOnlyPersonalStickers) {
    // The level picks BaseGrow, the quality picks the attack numbers: 100 + 10 * 3 = 130, and for
    // the Rare Bow 200 + 20 * 3 = 260.
    EXPECT_EQ(Find("Hero")->GetCharacters(3, 1).AttackForce, 130);
    EXPECT_EQ(Find("Bow")->GetCharacters(3, 1).AttackForce, 260);
    // Level 99 has no row in pets, yet an empty kind gives zero instead of throwing.
    EXPECT_EQ(Find("Nobody")->GetCharacters(99, 1).AttackForce, 0);
    // Charm would add 10 for the team and 100 for its slot, but a kind on its own counts just the
    // personal 1. Locked needs Red and adds nothing at quality 2.
    EXPECT_EQ(Find("Ring")->GetCharacters(1, 2).Blood, 1);
}

TEST_F(PetBuild, TheStickerWalkAscendsSkipsUnknownOnesAndShowsLockedOnes) {
    std::vector<std::string> visited;
    const auto visit = [&](QualityType, const StickerDefine& sticker, bool unlocked) {
        visited.push_back(sticker.Name + (unlocked ? "+" : "-"));
        // The visitor's result steers the walk: false ends it at that sticker and becomes the
        // result of the whole call.
        return unlocked;
    };
    // At Purple the walk passes Charm and stops at Locked. At Blue it stops at Charm already, and
    // at Red it reaches the end, which makes 2 + 1 + 2 visits.
    EXPECT_FALSE(Find("Ring")->ForeachQualityStickers(QualityType::Purple, visit));
    EXPECT_FALSE(Find("Ring")->ForeachQualityStickers(QualityType::Blue, visit));
    EXPECT_TRUE(Find("Ring")->ForeachQualityStickers(QualityType::Red, visit));
    EXPECT_THAT(visited, ElementsAre("Charm+", "Locked-", "Charm-", "Charm+", "Locked+"));
    EXPECT_EQ(Find("Ring")->GetQualitySticker(QualityType::Orange), nullptr);
}

TEST_F(PetBuild, TheLevelIsTheLowestOfTheSlotsTheQualitysAndThePlayers) {
    const Pet& bow = Player.AddPet(0, "Bow", 1, 1);
    // The slot is at level 1, so the attack is 200 + 20 * 1.
    EXPECT_EQ(Build(bow).AttackForce, 220);
    Player.PetSlots.GetValue(0).SetLevel(3);
    // The slot asks for 3 and the player allows 3, but Green stops at 2: 200 + 20 * 2.
    EXPECT_EQ(Build(bow).AttackForce, 240);
    Player.Level = 2;
    // Player level 2 allows pets of level 1 only, which is now the lowest of the three limits.
    EXPECT_EQ(Build(bow).AttackForce, 220);
}

TEST_F(PetBuild, AHeroAddsItsWeaponsBaseRecordWithoutChangingItsOwn) {
    const Pet& hero = Player.AddPet(20, "Hero");
    const Pet& bow = Player.AddPet(0, "Bow");
    // The hero's own 1 plus the 2 of the bow in slot 0.
    EXPECT_EQ(Build(hero).WalkRate, 3);
    EXPECT_EQ(Build(bow).WalkRate, 2);
    Player.PetSlots.GetValue(0).SetId(0);
    // With slot 0 emptied the hero is back at 1. A sum written into the shared define would still
    // show here.
    EXPECT_EQ(Build(hero).WalkRate, 1);
}

TEST_F(PetBuild, StickersReachTheirCarrierTheTeamAndTheSlotThatTheyName) {
    const Pet& bow = Player.AddPet(0, "Bow");
    const Pet& ring = Player.AddPet(2, "Ring", 2);
    const Pet& hero = Player.AddPet(20, "Hero");
    Player.AddStone(2, 3, "Ruby");
    Player.AddStone(0, 0, "Ruby");
    // Stone id 77 adds nothing to the sums below.
    Player.StoneSuitItems.GetValue(0).SetStoneId1(77);

    // Team effects reach all three pets: 10 from Charm and 10000 from each of two Gems. The bow
    // adds the personal 1000 of its own Gem.
    EXPECT_EQ(Build(bow).Blood, 21010);
    // As for the bow, plus the personal 1 of Charm, which the ring carries itself.
    EXPECT_EQ(Build(ring).Blood, 21011);
    // The hero carries no sticker, but Charm and both Gems name slot 20: 20010 for the team plus
    // 100 + 2 * 100000.
    EXPECT_EQ(Build(hero).Blood, 220110);

    std::vector<std::shared_ptr<const StickerDefine>> stickers;
    // No sticker names slot 2, although the ring there carries two, so the three found all come
    // from the call for slot 20.
    PlayerExtensions::GetSlotStickers(Player, 2, stickers);
    PlayerExtensions::GetSlotStickers(Player, 20, stickers);
    const auto gem = Find<StickerDefine>("Gem");
    EXPECT_THAT(stickers, ElementsAre(gem, Find<StickerDefine>("Charm"), gem));
}

TEST_F(PetBuild, ArtifactsAndActiveCodexEntriesCountWithAttackSharedAmongTheSlots) {
    const Pet& bow = Player.AddPet(0, "Bow");
    // Generic because the two record lists differ in type. It returns the record so that a caller
    // can go on to activate it.
    const auto add = [](auto& records, const char* character, float value) -> auto& {
        auto& record = TestPlayer::Add(records, character);
        record.SetCharacter(character);
        record.SetCharacterValue(value);
        return record;
    };
    add(Player.ArtifactRecords, "Force", 70);
    add(Player.ArtifactRecords, "Life", 5);
    add(Player.ArtifactRecords, "Fire", 0.5f);
    // A character without a define is passed over and does not make the build fail.
    add(Player.ArtifactRecords, "Unknown", 1);
    add(Player.StoneCodexes, "Force", 7).SetActiveState(true);
    // Never activated, so its 50 must stay out of Blood.
    add(Player.StoneCodexes, "Life", 50);

    const CharactersData record = Build(bow);
    // The bow's own 220, plus a seventh of 70 + 7, which is 11. Blood and the fire factor arrive
    // undivided.
    EXPECT_EQ(record.AttackForce, 231);
    EXPECT_EQ(record.Blood, 5);
    EXPECT_EQ(record.FireDamageFactor, 0.5f);
}

TEST_F(PetBuild, ABuildThatContentCannotExplainThrowsAndLeaksNothing) {
    const Pet& bow = Player.AddPet(0, "Bow");
    // Ruby has an entry for quality level 1 only, so level 2 cannot be resolved.
    Player.AddStone(0, 0, "Ruby", 2);
    EXPECT_THAT([&] { Build(bow); },
                testing::ThrowsMessage<InvalidDataException>(
                    "The stone Ruby is not defined, or has no quality level 2: see "
                    "StoneDefines.json."));
    EXPECT_THAT([&] { Find("Bow")->GetCharacters(4, 1); },
                testing::ThrowsMessage<InvalidDataException>(
                    "pets has no row for level 4: its levels are 1 to 3."));
    // Both throws happen partway through a build, and whatever was rented from the pool by then
    // must have gone back.
    EXPECT_EQ(ObjectPool::Instance().GetUsedObjectCount(), 0);
}

TEST_F(PetBuild, CardsAndCuriosFindTheirLevelsFromZero) {
    SetConfigFile("SkillCardDefines.json", R"({"Card": {"Skill":"Shot", "Levels":["Card0"]}})");
    SetConfigFile("SkillCardLevelDefines.json", R"({"Card0": {"SkillCard":"Card"}})");
    SetConfigFile("ClientSkillDefines.json", R"({"Shot": {}})");
    SetConfigFile("CurioDefines.json", R"({"Lamp": {"Levels":["Lamp0"]}})");
    SetConfigFile("CurioLevelDefines.json", R"({"Lamp0": {"Curio":"Lamp"}})");

    const auto card = Find<SkillCardDefine>("Card");
    // The level define leads back to the very object it was reached from, as comparing shared
    // pointers compares identity.
    EXPECT_EQ(SkillCardDefineExtensions::GetLevelDefine(*card, 0)->GetSkillCardDefine(), card);
    EXPECT_EQ(SkillCardDefineExtensions::GetSkillDefine(*card)->Name, "Shot");
    // With a single level, 0 is the last valid index as well as the first.
    EXPECT_THROW(SkillCardDefineExtensions::GetLevelDefine(*card, 1), ArgumentOutOfRangeException);

    const auto curio = Find<CurioDefine>("Lamp");
    EXPECT_EQ(curio->GetLevelDefine(0)->GetCurioDefine(), curio);
    EXPECT_THROW(curio->GetLevelDefine(-1), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Wallkeep::AppCore
