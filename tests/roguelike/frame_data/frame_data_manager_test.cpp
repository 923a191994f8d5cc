/*
 * Checks the record that a run keeps of a fight: what the player brought, the wall's blood,
 * rebirths and the choices among offered cards. The tests act on a run directly and compare the
 * records added since the last look as lines of text. Each line begins with the frame, so a test
 * that has not stepped the run expects 0 there.
 */
#include "roguelike/frame_data/frame_data_manager.h"

#include "base/json.h"
#include "common/serialization/message_serializer.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "tests/support/run/run_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using testing::ElementsAre;

class FightRecordTest : public RunTest {
protected:
    /// "frame type user payload" for each record that is new since the last call.
    std::vector<std::string> TakeRecords() {
        const auto& frames = *GetLogic().GetFrameDataManager().GetFightData().FightFrames;
        std::vector<std::string> records;
        for (; _seen < frames.size(); ++_seen) {
            const Models::FightFrameData& frame = frames[_seen];
            // A record without data is shown as "null", which is how a rebirth appears.
            const Json payload =
                frame.FrameData ? MessageSerializer::Instance().Deserialize<Json>(*frame.FrameData)
                                : Json();
            records.push_back(Format("{0} {1} {2} {3}", frame.FrameId, frame.FrameType,
                                     frame.UserId, payload.ToString()));
        }
        return records;
    }

    // Gives the card names as a JSON list, the form they take in a record, so that offers drawn at
    // random can be compared as text.
    static std::string Quote(const PrizeList& prizes) {
        Json names = Json::Array();
        for (const auto& prize : prizes) {
            names.Add(prize->card->GetCardLevelDefine().Name);
        }
        return names.ToString();
    }

private:
    // Counts the records already returned. It is not reset when recording starts anew, so a test
    // that restarts the recording must not have taken records before, or the first new ones would
    // be passed over.
    std::size_t _seen = 0;
};

TEST_F(FightRecordTest, BeginsWithWhatThePlayerBroughtAndIsEmptiedByClear) {
    Player.UserId = 42;
    // Only the low 32 bits of the fight's number become the seed, here 7.
    Options.FightId = 0x1'0000'0007;
    Options.WinningStreak = 1;
    const Models::FightData record = StartRun().GetFrameDataManager().GetFightData();

    EXPECT_EQ(record.SeedId, 7);
    EXPECT_THAT(
        TakeRecords(),
        ElementsAre(R"(0 InitFight 42 [1,0,[["Plus1",0],["Plus2",0],["Plus3",0],["Plus4",0]],[],)"
                    R"([["WeaponPet",1,1],["Pet1",1,1],["Pet2",1,1],["Pet3",1,1],["Pet4",1,1],)"
                    R"(["HeroPet",1,1],["WallPet",1,1]],70.0])",
                    "0 CityWallBlood 42 [1000.0,1000.0]"));

    GetLogic().Clear();
    // The copy made above shares its list of frames with the run, so it shows that Clear empties
    // the list and that later damage adds nothing to it.
    GetWall().DecCurrentBlood(1);
    EXPECT_TRUE(record.FightFrames->empty());
}

TEST_F(FightRecordTest, ALateStartIsStampedWithItsFrameAndLogged) {
    StartRun();
    Step(10);
    FrameDataManager& manager = GetLogic().GetFrameDataManager();
    manager.UnInit();
    // Drops what was logged so far, so that the error below can only come from the late Init.
    ClearLog();
    manager.Init(GetLogic());

    const auto records = TakeRecords();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_THAT(records[0], testing::StartsWith("10 InitFight 1 "));
    EXPECT_EQ(records[1], "10 CityWallBlood 1 [1000.0,1000.0]");
    EXPECT_THAT(GetErrors(), ElementsAre(testing::HasSubstr("begins at frame 10")));
}

TEST_F(FightRecordTest, FollowsTheWallsBloodAndItsRebirth) {
    StartRun();
    TakeRecords();
    Step(10);
    GetWall().DecCurrentBlood(250);
    GetWall().GetCharacters().SetWalkRate(1);
    // The current blood keeps its share of a new maximum.
    GetWall().GetCharacters().SetBlood(2000);
    // The change of walk rate leaves no record. The new maximum leaves two: first 750 of 2000,
    // then the current blood at its old share, 750 / 1000 * 2000 = 1500.
    GetPlayer().OnPlayerReborn(GetPlayer());

    EXPECT_THAT(
        TakeRecords(),
        ElementsAre("10 CityWallBlood 1 [750.0,1000.0]", "10 CityWallBlood 1 [750.0,2000.0]",
                    "10 CityWallBlood 1 [1500.0,2000.0]", "10 Reborn 1 null"));
}

TEST_F(FightRecordTest, NotesEachDecisionOnAnOffer) {
    CardLotteryMachine& lottery = StartRun().GetCardLotteryMachine();
    TakeRecords();
    PrizeList offer;
    lottery.AddDraw(1, {});
    lottery.Draw(offer, false);
    lottery.Refresh(GetPlayer(), offer, false, false);
    ASSERT_EQ(offer.size(), 3u);
    // Read after the refresh, so that it names a card of the offer that is then decided on.
    const std::string first = Json(offer[0]->card->GetCardLevelDefine().Name).ToString();

    lottery.ChooseCard(offer[0], GetPlayer(), offer);
    // Given in reverse order, to show that the record keeps the order of the choice and not that
    // of the offer.
    lottery.TakeCardPrizes({offer[2], offer[1]}, GetPlayer(), offer);
    lottery.Discard(*offer[0]->card, offer, GetPlayer());
    EXPECT_THAT(
        TakeRecords(),
        ElementsAre("0 RefreshDrawSkillCard 1 null",
                    Format("0 DrawSkillCard 1 [{0},{1}]", Quote(offer), first),
                    Format("0 DrawLottery 1 [{0},{1}]", Quote(offer), Quote({offer[2], offer[1]})),
                    Format("0 DiscardSkillCard 1 [{0}]", first)));
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
