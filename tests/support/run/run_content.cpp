/*
 * Fills the test's configuration and player with a small world in which all three modes can run.
 * The constants hold JSON that refers to itself by name: a map names a level, a level its spawner,
 * a spawner its actor, and an actor its AI. `AddBasicContent` stores whole files first, lays
 * shared level values over them, and then adds actors, AIs, pets, skills and cards. The `RunTest`
 * constructor calls it before the content is loaded, so a test can still patch any of it.
 */
#include "tests/support/run/run_test.h"

#include <utility>

#include "fight_core/ai/ai_define.h"
#include "fight_core/definitions/assist_define.h"
#include "fight_core/definitions/pet_define.h"
#include "fight_core/skills/skill_define.h"

namespace Wallkeep {
namespace {

/// The least configuration with which each mode can be played to its end. One slime a second comes
/// for the first ten seconds of a standard run, and for the first two of each challenge level.
constexpr std::pair<const char*, const char*> Files[] = {
    {"Maps.json", R"({
        "ZoRidEVU": {"GameType": "ZoRidEVU", "RoguelikeLevelName": "Standard1"},
        "Deadman": {"GameType": "Deadman", "DeadmanLevelName": "Deadman1"},
        "AbyssChallenge": {"GameType": "AbyssChallenge", "AbyssChallengeLevelName": "Challenge1"}})"},
    {"RoguelikeChapters.json", R"([{"Name": "Chapter"}])"},
    {"DeadmanChapters.json", R"([{"Name": "Chapter"}])"},
    {"AbyssChallengeChapters.json", R"([{"Name": "Chapter"}])"},
    {"RoguelikeLevels.json", R"([{"Name": "Standard1", "Type": "Trunk", "MapName": "ZoRidEVU",
        "TimeLimit": 20, "SpawnerName": "Waves", "StreakFactor": 1}])"},
    {"DeadmanLevels.json", R"([{"Name": "Deadman1", "MapName": "Deadman", "Formation": "Pair",
        "SkillCardLottery": "BaseCards", "DrawSkillCardCount": 1}])"},
    {"AbyssChallengeLevels.json", R"([
        {"Name": "Challenge1", "MapName": "AbyssChallenge", "TimeLimit": 3,
         "NormalSpawnerName": "Waves", "NormalSpawnerCount": 1},
        {"Name": "Challenge2", "MapName": "AbyssChallenge", "TimeLimit": 3,
         "NormalSpawnerName": "Waves", "NormalSpawnerCount": 1}])"},

    {"MonsterSpawner.json", R"({"Waves": {"Spawners": [{"Actor": "Slime",
        "StartTime": 1, "StopTime": 10, "Interval": 1, "CountPerBatch": 1, "ScoreFactor": 1,
        "BloodMultiple": 1, "AttackForceMultiple": 1, "BaseDefenseMultiple": 1}]}})"},
    {"AbyssChallengeMonsterSpawner.json", R"({"Waves": {"Spawners": [{"Actor": "Slime",
        "StartTime": 1, "StopTime": 2, "Interval": 1, "CountPerBatch": 1, "ScoreFactor": 1,
        "BloodMultiple": 1, "AttackForceMultiple": 1, "BaseDefenseMultiple": 1}]}})"},
    {"DeadmanMonsterSpawner.json",
     R"({"Slimes": {"Spawners": [{"Actor": "Slime", "Weight": 1, "BloodMultiple": 1}]}})"},
    {"Pair.json", R"({"Cells": [{"ActorName": "Slimes", "Pos": {"X": 1, "Y": 10}},
                                {"ActorName": "Slimes", "Pos": {"X": 6, "Y": 10}}]})"},
    {"AbyssChallenge.json", R"([{"FightingGrowths": [{"DrawCardCount": 1}]}])"},
    {"ClientBuffLevelLibrary.json", "{}"},
    {"DropActorSpawner.json", "{}"},

    {"DrawSkillCardMisc.json", R"([{"DrawCardIntervalSecond": 5, "DelayUpgradeMs": 100,
        "IntensifyCardPoolBaseWeight": 50, "IntensifyCardPoolMaxWeight": 80,
        "ABCardPoolsTotalWeight": 100,
        "QualityBaseWeights": [{"Quality": "Blue", "Weight": 100},
                               {"Quality": "Purple", "Weight": 50},
                               {"Quality": "Golden", "Weight": 20}]}])"},
    {"GameDataEffects.json", "{}"},
    {"LevelEventCardGuarantee.json", "{}"},
    {"DropSchemes.json", R"({"BaseCards": {"Base1": 1, "Base2": 1, "Base3": 1, "Base4": 1}})"},

    {"PlayerLevels.json", R"([{"Level": 1, "ThresholdExp": 100, "MaxLevel": 1}])"},
    {"PetLevels.json", R"([{"BaseGrow": 0}])"},
    {"QualityLevels.json",
     R"([{"MaxLevel": 1, "BaseAttackForce": 10, "BaseAttackForceRare": 10}])"},
    {"ActorLevels.json", R"([{"Level": 1, "ThresholdExp": 0, "UpExp": 100},
                             {"Level": 2, "ThresholdExp": 100, "UpExp": 150},
                             {"Level": 3, "ThresholdExp": 250, "UpExp": 200}])"},
    {"HeroWeapons.json", "{}"},
    {"CharacterNamesGroup.json", "{}"},
};

// What the levels of all three modes have in common, so that the rows in `Files` need to give only
// what differs. A new level file must also be listed in `PatchLevels` to receive it.
constexpr const char* EveryLevel = R"({"ChapterName": "Chapter", "PlotActor": "Ground",
    "Columns": 8, "ColumnWidth": 1})";
/// A deadman level reads no multiples: its monsters are as strong as its spawner makes them.
constexpr const char* MultipliedLevel =
    R"({"BloodMultiple": 1, "AttackForceMultiple": 1, "BaseDefenseMultiple": 1})";

// The entries of `m_BornPoints` are the names of the children and must change together with them.
// The points lie one unit apart around the middle: x is 0, -1, 1, -2 and 2.
constexpr const char* WallTemplate = R"({
    "Components": [{"Type": "DuruderuzOdov.PetHeroBornPoints",
                    "m_BornPoints": ["0", "1", "2", "3", "4"]}],
    "Children": [{"Name": "0"},
                 {"Name": "1", "Position": {"x": -1}}, {"Name": "2", "Position": {"x": 1}},
                 {"Name": "3", "Position": {"x": -2}}, {"Name": "4", "Position": {"x": 2}}]})";

/// Slimes walk to the wall and do nothing there.
constexpr const char* Actors = R"({
    "Wall": {"Type": "Home", "AI": "WallAI", "Radius": 0.5,
             "EntityTemplate": "WallTemplate", "CreateTemplateInSimulator": true,
             "BaseCharacters": {"Blood": 1000, "CurrentBlood": 1000}},
    "Hero": {"Type": "Hero", "AI": "HeroAI", "Radius": 0.25,
             "BaseCharacters": {"Blood": 100, "CurrentBlood": 100}},
    "Weapon": {"BaseCharacters": {}},
    "Ground": {"BaseCharacters": {}},
    "Slime": {"Type": "Monster", "AI": "MonsterAI", "Radius": 0.4, "Score": 10, "DiedTime": 0.1,
              "BaseCharacters": {"Blood": 100, "CurrentBlood": 100, "WalkRate": 2}}})";

// The keys are the names that `Wall`, `Hero` and `Slime` give under "AI"; renaming one means
// renaming it in `Actors` too.
constexpr const char* Brains = R"({
    "WallAI": {"EntityType": "DuruderuzOdov.AI.CityWallAI", "ThinkInterval": 0.2},
    "HeroAI": {"EntityType": "DuruderuzOdov.AI.HeroAI", "ThinkInterval": 0.2},
    "MonsterAI": {"EntityType": "DuruderuzOdov.AI.MonsterAI", "ThinkInterval": 0.2}})";

// Each "SlotIndex" equals the slot in which `AddBasicContent` gives the player that pet: 0 for the
// weapon, 1 to 4 for the equipped ones, 20 for the hero and 30 for the wall. The weapon's pet
// names its card, "Base0", directly; that card is missing from the "BaseCards" scheme, which
// offers only "Base1" to "Base4".
constexpr const char* Pets = R"({
    "WeaponPet": {"Type": "Weapon", "SlotIndex": 0, "Actor": "Weapon",
                  "WeaponSkillCards": [{"QualityLevel": 1, "SkillCard": "Base0"}]},
    "Pet1": {"Type": "Equip", "SlotIndex": 1, "Actor": "Hero"},
    "Pet2": {"Type": "Equip", "SlotIndex": 2, "Actor": "Hero"},
    "Pet3": {"Type": "Equip", "SlotIndex": 3, "Actor": "Hero"},
    "Pet4": {"Type": "Equip", "SlotIndex": 4, "Actor": "Hero"},
    "HeroPet": {"Type": "Hero", "SlotIndex": 20, "Actor": "Hero"},
    "WallPet": {"Type": "Vehicle", "SlotIndex": 30, "Actor": "Wall"}})";

/// Hits one monster within 12 units for 60, twice a second.
constexpr const char* Strike = R"({"EntityType": "AppCore.Skills.ShortSkill", "CdTime": 0.5,
    "FireRange": 12, "TargetType": "Monster", "UnionType": "NotSame", "MaxTargetCount": 1,
    "FixedDamage": 60, "IgnoreMagic": true})";

} // namespace

// Adding a define does not resolve the names in it, so the order among defines is free:
// "WeaponPet" mentions "Base0" well before the loop below adds that card. A misspelt name
// therefore goes unnoticed here, and can show only once the content is loaded or checked.
void RunTest::AddBasicContent() {
    for (const auto& [file, json] : Files) {
        Patch(file, json);
    }
    // The level rows came in with `Files`; these patches go on top of them and so must stay after
    // that loop.
    PatchLevels(EveryLevel);
    Patch("RoguelikeLevels.json", MultipliedLevel);
    Patch("AbyssChallengeLevels.json", MultipliedLevel);
    Resources.Add("WallTemplate", WallTemplate);
    // None of these actors names an "EntityType", so `AddActors` fills in the one of
    // `AppCore::Actor`.
    AddActors(Actors);
    // The AIs do name theirs, because one define type serves three different classes here.
    AddDefines<AppCore::AIDefine>(Brains);
    AddDefines<AppCore::PetDefine>(Pets);
    AddDefines<AppCore::AssistDefine>(R"({"LosingStreakAssist": {}})");

    Player.AddPet(0, "WeaponPet");
    Player.AddPet(20, "HeroPet");
    Player.AddPet(30, "WallPet");

    // "SkillN" has the base card "BaseN" and three copies of the intensify card "PlusN". Number 0
    // is the weapon's.
    for (int n = 0; n <= 4; ++n) {
        // A piece of an object without braces, shared by both cards of a number. For n = 2 it
        // reads "Type": "Normal", "Skill": "Skill2", "BaseSkillCard": "Base2"; the calls below add
        // the braces and the keys that differ.
        const std::string group = Format(R"("Type": "{0}", "Skill": "Skill{1}", )"
                                         R"("BaseSkillCard": "Base{1}")",
                                         n == 0 ? "Weapon" : "Normal", n);
        // Doubled braces come out of `Format` as single ones. `Strike` goes in as an argument, so
        // its own braces need no doubling.
        AddDefines<AppCore::SkillDefine>(Format(R"({{"Skill{0}": {1}}})", n, Strike));
        // The base card keeps the "MaxQuantity" of 1 that `AddCard` sets by default, while the
        // intensify card below raises it to 3.
        AddCard(Format("Base{0}", n), "{" + group + R"(, "IsBase": true})");
        // The last argument belongs to the card's level, not to the card: for n = 1 it ends up in
        // "Plus1_0".
        AddCard(Format("Plus{0}", n), "{" + group + R"(, "MaxQuantity": 3})",
                R"({"IsOverlayable": true})");
        // Number 0 already has its pet in slot 0. Its card "Plus0" is defined but not given to the
        // player, who starts with the records "Plus1" to "Plus4".
        if (n > 0) {
            Player.AddPet(n, Format("Pet{0}", n));
            GiveCard(Format("Plus{0}", n));
        }
    }
}

} // namespace Wallkeep
