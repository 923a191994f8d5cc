/*
 * Checks what a fighting player is built from: pets, stones and their stickers, streaks,
 * collections and the wall, and how these end up as attack force, blood and buffs. Each test
 * arranges the stored player and the content defines first, since adding the player reads them
 * once and produces the heroes. The later tests use the finished player for rebirths, experience
 * and coins.
 */
#include <limits>
#include <string>
#include <vector>

#include "common/messaging/pub_sub_system.h"
#include "fight_core/ai/ai.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/definitions/assist_define.h"
#include "fight_core/definitions/pet_define.h"
#include "models/defines/character_define.h"
#include "models/defines/stone_define.h"
#include "roguelike/game_logic/game_config_property_manager.h"
#include "roguelike/models/city_wall.h"
#include "roguelike/pub_sub/start_fight_msg.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "roguelike/skill_card_lottery/draw_param_modifiers.h"
#include "tests/roguelike/models/heroes_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using namespace AppCore;
using testing::ElementsAre;
using testing::IsEmpty;

/// Each of the seven pets brings an attack force of 10.
class FightingPlayerTest : public HeroesTest {
public:
    // The buffs are empty and serve as markers: their names show which part of a sticker or assist
    // reached an actor. A Ruby of quality level 1 brings the sticker Gift, which a test has to
    // define itself.
    FightingPlayerTest() {
        AddDefines<BuffDefine, Buff>(R"({"Own": {}, "Team": {}, "Slot": {}, "Pity": {}})");
        AddDefines<Models::StoneDefine>(
            R"({"Ruby": {"QualityLevelItems": [{"QualityLevel": 1, "Sticker": "Gift"}]}})");
    }

    std::vector<std::string> BuffsOf(const Actor& actor) {
        std::vector<std::string> names;
        for (const Buff* buff : actor.GetBuffs()) {
            names.push_back(buff->GetDefine().Name);
        }
        return names;
    }

    // Counts the actors at the moment of the message, which is how the test can tell whether the
    // heroes exist yet.
    void NoteStart(const StartFightMsg& message) {
        Starts.push_back(Format("{0} pets, {1} suits, force {2}, {3} actors", message.Pets.size(),
                                message.StoneSuitItems.size(), message.TotalAttackForce,
                                GetFight().GetActors().GetCount()));
    }

    std::vector<std::string> Starts;
};

TEST_F(FightingPlayerTest, TheStartIsAnnouncedBeforeTheHeroesExist) {
    PubSubSystem::Subscribe<StartFightMsg>(Bind<&FightingPlayerTest::NoteStart>(this));
    Player.UserId = 42;
    Player.Add(Player.CurioRecords, "Lamp").SetDefineName("Lamp");
    AddPlayer();

    // The single actor is the wall; the seven heroes are still to come. The force is already
    // known, 7 * 10 = 70.
    EXPECT_THAT(Starts, ElementsAre("7 pets, 7 suits, force 70, 1 actors"));
    EXPECT_EQ(GetPlayer().UserId, 42);
    EXPECT_EQ(GetPlayer().SkillCardLevelDefines.at(3).first, "Plus4");
    EXPECT_THAT(GetPlayer().CurioDefines, ElementsAre("Lamp"));
}

TEST_F(FightingPlayerTest, AStickerReachesItsCarrierTheTeamItsSlotAndTheRunOnce) {
    AddDefines<StickerDefine>(R"({"Gift": {"SlotIndex": 30,
        "PersonalCharacterEffects": [{"Type": "AttackForce", "Value": 1}], "PersonalBuffs": ["Own"],
        "TeamCharacterEffects": [{"Type": "AttackForce", "Value": 100}], "TeamBuffs": ["Team"],
        "SlotCharacterEffects": [{"Type": "AttackForce", "Value": 1000}], "SlotBuffs": ["Slot"],
        "GameEffects": [{"Type": "ProfitExtraMultiplier", "Value": 0.5}],
        "DrawParamModifiers": ["Luck"]}})");
    AddDefines<DrawParamModifierDefine, ExtraEventLotteryProbabilityModifier>(
        R"({"Luck": {"Level": 3, "Probability": 0.25}})");
    // The stone sits in slot 2, so hero 2 is the carrier that gets the personal effects. The stone
    // id 99 set in slot 3 has no define and must not stop the build.
    Player.AddStone(2, 0, "Ruby");
    Player.StoneSuitItems.GetValue(3).SetStoneId(0, 99);
    AddPlayer();

    // The carrier adds 1 once, the team effect adds 100 for each of seven pets, and the slot
    // effect adds 1000 once, for slot 30, which is the wall's: 1771 together.
    EXPECT_EQ(GetHeroes().GetTotalAttackForce(), 70 + 1 + 700 + 1000);
    EXPECT_EQ(GetLogic().GetGameConfigPropertyManager().GetProfitExtraMultiplier(), 0.5f);
    DrawCardParam draw;
    GetLogic().GetCardLotteryMachine().drawParamModifierManager.Modify(draw, 3);
    EXPECT_EQ(draw.drawExtraEventLotteryProbability, 0.25);
    EXPECT_THAT(BuffsOf(GetHero(1).GetActor()), ElementsAre("Team"));
    EXPECT_THAT(BuffsOf(GetHero(2).GetActor()), ElementsAre("Own", "Team"));
    EXPECT_THAT(BuffsOf(GetWall()), ElementsAre("Slot"));
    // Every hero fights with the force of the whole team, not with its own share.
    for (const PetHero* hero : GetHeroes().GetPetHeroes()) {
        EXPECT_EQ(hero->GetActor().GetCharacters().GetAttackForce(), 1771);
    }
}

TEST_F(FightingPlayerTest, TheMainHeroHasItsWeaponsBaseValuesAndUnlockedStickers) {
    Patch("QualityLevels.json", R"({"Type": 1})");
    AddActors(R"({"Weapon": {"BaseCharacters": {"Blood": 25}}})");
    AddDefines<StickerDefine>(
        R"({"Open": {"PersonalBuffs": ["Own"]}, "Locked": {"PersonalBuffs": ["Pity"]}})");
    AddDefines<PetDefine>(R"({"WeaponPet": {"QualityStickers": {"1": "Open", "2": "Locked"}}})");
    AddPlayer();

    // The weapon's 25 blood comes on top of the main hero's 100. Hero 1 has no weapon and stays at
    // 100.
    EXPECT_EQ(GetHero(0).GetActor().GetCharacters().GetCurrentBlood(), 125);
    EXPECT_EQ(GetHero(1).GetActor().GetCharacters().GetCurrentBlood(), 100);
    // With the quality type patched to 1, the sticker for quality 1 is unlocked and the one for 2
    // is not.
    EXPECT_THAT(BuffsOf(GetHero(0).GetActor()), ElementsAre("Own"));
}

TEST_F(FightingPlayerTest, LostRunsAndCollectionsAddToEverySlot) {
    AddDefines<AssistDefine>(R"({"LosingStreakAssist": {"Buffs": ["Pity"],
        "CharacterEffects": [{"Type": "AttackForce", "Value": 100}]}})");
    AddDefines<Models::CharacterDefine>(R"({"Might": {"Type": "AttackForce"}})");
    // Returns the record by reference, so that a codex can be activated in the same statement.
    const auto collect = [&](auto& records, const char* key, float value) -> auto& {
        auto& record = Player.Add(records, key);
        record.SetCharacter("Might");
        record.SetCharacterValue(value);
        return record;
    };
    collect(Player.ArtifactRecords, "Horn", 7);
    collect(Player.StoneCodexes, "Read", 14).SetActiveState(true);
    collect(Player.StoneCodexes, "Unread", 70000);
    Options.LosingStreak = 3;
    Options.WinningStreak = 5;
    AddPlayer();

    // Three lost runs at 100 for seven pets make 2100, then 7 from the artifact and 14 from the
    // active codex. The inactive codex would show up at once with its 70000, and the winning
    // streak of 5 adds nothing.
    EXPECT_EQ(GetHeroes().GetTotalAttackForce(), 70 + 2100 + 7 + 14);
    // The assist's buff is added once for each lost run.
    EXPECT_THAT(BuffsOf(GetHero(4).GetActor()), ElementsAre("Pity", "Pity", "Pity"));
}

TEST_F(FightingPlayerTest, ALosingStreakWithoutItsAssistIsAContentError) {
    // A patch that is no object replaces the file, so the second leaves only the other assist.
    Patch("AssistDefines.json", "0");
    Patch("AssistDefines.json", R"({"OtherAssist": {}})");
    Options.LosingStreak = 2;
    CreateRun();
    EXPECT_THAT([&] { GetRun().AddPlayer(); },
                testing::ThrowsMessage<InvalidDataException>(
                    "AssistDefines.json has no 'LosingStreakAssist', the assist for a losing "
                    "streak of 2."));
    EXPECT_EQ(GetLogic().GetPlayer(), nullptr);
}

// Slot 40 names a pet without a define, so the build fails after the wall has been made. The wall
// lives on and keeps thinking, and it must not draw force from a player that was never finished.
TEST_F(FightingPlayerTest, ABrokenBuildLeavesNoPlayerAndNothingRented) {
    Player.AddSlot(40).SetId(99);
    CreateRun();
    EXPECT_THROW(GetRun().AddPlayer(), KeyNotFoundException);
    EXPECT_EQ(GetLogic().GetPlayer(), nullptr);

    GetWall().GetAI()->Think();
    EXPECT_EQ(GetWall().GetCharacters().GetAttackForce(), 0);
}

TEST_F(FightingPlayerTest, TheWallFightsWithTheTeamsForceUntilThePlayerIsCleared) {
    AddActors(R"({"Wall": {"BaseCharacters": {"AttackForce": 5}}})");
    StartRun();
    Step(10);
    // Its own 5 and the team's 70. Clearing the player takes the team's part away and leaves the
    // 5.
    EXPECT_EQ(GetWall().GetCharacters().GetAttackForce(), 75);
    GetPlayer().Clear();
    Step(10);
    EXPECT_EQ(GetWall().GetCharacters().GetAttackForce(), 5);
}

TEST_F(FightingPlayerTest, AWallThatThinksBeforeTheHeroesExistKeepsItsOwnForce) {
    AddActors(R"({"Wall": {"BaseCharacters": {"AttackForce": 5}}})");
    CreateRun();
    const auto define = DefineManager::Instance().GetDefine<PetDefine>("WallPet");
    // Builds a wall directly, without the player and heroes that would normally follow, so its
    // brain has no team to read the force from.
    const auto wall = CityWall::Create(GetFight(), Player, Require(define, "WallPet"), {});
    wall->Init();

    Actor& actor = wall->GetActor();
    Require(actor.GetAI(), "The wall's brain").Think();
    actor.GetCharacters().Evaluate();
    EXPECT_EQ(actor.GetCharacters().GetAttackForce(), 5);
}

TEST_F(FightingPlayerTest, AFallenWallIsRebornOnlyWithinTheLimits) {
    StartRun();
    FightingPlayer& player = GetPlayer();
    int rebornCount = 0;
    player.OnPlayerReborn += [&](FightingPlayer&) { ++rebornCount; };

    // Pairs each way of rebirth with the counter it uses up, as pointers to member functions and
    // fields. A counter of 0 has already reached its limit, so the first call is refused; at -1
    // there is room for one rebirth, which brings the counter back to 0. That is why the sum is 0
    // after three rebirths.
    for (const auto& [reborn, used] :
         {std::pair(&FightingPlayer::RebornBySelf, &player.SelfRebornCount),
          std::pair(&FightingPlayer::RebornByAds, &player.AdsRebornCount),
          std::pair(&FightingPlayer::RebornByDiamond, &player.DiamondRebornCount)}) {
        GetWall().Died();
        (player.*reborn)();
        EXPECT_FALSE(GetWall().IsValidState());
        *used = -1;
        (player.*reborn)();
        EXPECT_TRUE(GetWall().IsValidState());
    }
    EXPECT_EQ(rebornCount, 3);
    EXPECT_EQ(player.GetRebornCount(), 0);
}

TEST_F(FightingPlayerTest, ExperienceCarriesOverAndStopsWithAFullBar) {
    AddPlayer();
    FightingPlayer& player = GetPlayer();
    std::vector<std::string> events;
    player.OnCurrentExpChanged +=
        [&](auto&, int now, int old) { events.push_back(Format("exp {0}>{1}", old, now)); };
    player.OnLevelUp +=
        [&](auto&, int now, int old) { events.push_back(Format("level {0}>{1}", old, now)); };

    // AddExp just collects and raises no event. The first ApplyExp brings in all 40 at once, and
    // the second finds nothing left.
    player.AddExp(20);
    player.AddExp(20);
    EXPECT_THAT(events, IsEmpty());
    player.ApplyExp();
    player.ApplyExp();
    // 40 + 70 = 110 fills the bar of 100, so the level rises and 10 carries over, reported as
    // 100>10.
    player.ApplyExp(70);
    // The next bar holds 150 and is the last: the excess of the 1000 is dropped, the bar stays
    // full, and one more point raises no event.
    player.ApplyExp(1000);
    player.ApplyExp(1);
    EXPECT_THAT(events,
                ElementsAre("exp 0>40", "exp 100>10", "level 1>2", "exp 10>150", "level 2>3"));
}

TEST_F(FightingPlayerTest, CoinsStopAtTheLargestInt) {
    AddPlayer();
    FightingPlayer& player = GetPlayer();
    constexpr int Most = std::numeric_limits<int>::max();
    // Through its float, the largest int is 2^31: one past the range.
    player.AddCoin(Most, true);
    EXPECT_EQ(player.DroppedCoin, Most);
    // At the limit a further drop must leave the count unchanged instead of wrapping to a negative
    // number.
    player.AddCoin(66, true);
    EXPECT_EQ(player.DroppedCoin, Most);
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
