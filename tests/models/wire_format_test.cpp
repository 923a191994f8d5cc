#include <gmock/gmock.h>

#include "base/json.h"
#include "base/text.h"
#include "common/crypto/hex_convert.h"
#include "common/serialization/message_serializer.h"
#include "models/fight/fight_data.h"
#include "models/fight/fight_results.h"
#include "models/maps/map.h"
#include "models/player/player.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep::Models {
namespace {

using testing::HasSubstr;

// The server reads these bytes. They are worked out by hand from the keys and from MessagePack.
struct WireFormat : CommonTest {
    template <class T>
    static std::string Encode(const T& message) {
        return HexConvert::ToString(MessageSerializer::Instance().Serialize(message),
                                    CaseOption::Lower);
    }

    template <class T>
    static void ExpectBytes(const T& message, std::string_view spacedHex) {
        IMessageSerializer& serializer = MessageSerializer::Instance();
        const std::string hex = ReplaceAll(spacedHex, " ", "");
        EXPECT_EQ(Encode(message), hex);
        EXPECT_EQ(Encode(serializer.Deserialize<T>(serializer.Serialize(message))), hex)
            << "after reading back";
    }

    template <class T>
    static void Expect(std::string_view json, std::string_view spacedHex) {
        SCOPED_TRACE(json);
        ExpectBytes(FromJson<T>(json), spacedHex);
    }
};

TEST_F(WireFormat, PlayerRecords) {
    Expect<Pet>(R"({"SyncId":300, "UserId":5, "Id":7, "QualityLevel":2})", "95 cd012c 05 07 c0 02");
    Expect<Stone>(R"({"Id":3, "QualityLevel":4})", "97 00 00 03 c0 04 c2 a0");
    Expect<CurioRecord>(R"({"DefineName":"", "Level":3})", "94 00 00 a0 03");
    Expect<SkillCardRecord>(R"({"DefineName":"a", "Level":3, "UpPoint":4})", "95 00 00 a161 03 04");
    Expect<PetSlot>(R"({"Index":20, "Id":3, "Level":4, "StoneActiveState1":true})",
                    "99 00 00 14 03 04 c2 c3 c2 c2");
    Expect<StoneSuitItem>(R"({"Index":1, "StoneId0":3, "StoneId2":-1})", "97 00 00 01 03 00 ff 00");
    Expect<StoneCodex>(R"({"Id":"a", "Character":"b", "CharacterValue":1, "ActiveState":true})",
                       "96 00 00 a161 a162 ca3f800000 c3");
    Expect<ArtifactRecord>(R"({"DefineName":"a", "Level":3, "Character":"b", "CharacterValue":0.5,
        "PendingLevel":7, "PendingCharacter":"c", "PendingCharacterValue":2, "CertainCount":10})",
                           "9b 00 00 a161 03 a162 ca3f000000 c2 07 a163 ca40000000 0a");
    // Reading the unlocked state stamps the record, and the time that follows must win.
    Expect<MissionRecord>(R"({"State":"Unlocked", "Progress":4, "FinishTimes":5,
        "UnlockTime":"1970-01-01T00:01:00Z", "ProgressTime":"2000-01-01T00:00:00Z"})",
                          "97 00 00 c0 01 04 05 d6ff0000003c");
}

TEST_F(WireFormat, Reports) {
    Expect<ZiRidFightResultReportData>(
        R"({"FightId":1, "LevelName":"a", "ProfitExtraMultiplier":1,
        "LevelPassed":true, "GameDurationMs":4, "HasStar2":true, "Missions":["b"], "IsEscape":true,
        "ActicvedCurioes":["c"], "KillCount":12, "SkillCardsLevel":{"d":2}, "KillMonsters":["e"]})",
        "dc0010 01 a161 ca3f800000 c3 04 c2 c3 c2 91a162 c0 c3 91a163 0c 81a16402 91a165 90");
    Expect<DeadmanFightResultReportData>(
        R"({"FightId":1, "LevelName":"a", "KillCount":3,
        "ChosenSkillCards":[], "ActicvedCurioes":["b"], "TotalDamage":18446744073709551615,
        "GameDurationMs":8})",
        "9a 01 a161 c2 03 90 80 91a162 cfffffffffffffffff 08 ca00000000");
    Expect<AbyssChallengeFightResultReportData>(R"({"FightId":1, "BeginLevelName":"a",
        "GameDurationMs":4, "Missions":["b"], "MonsterBuffs":["c"]})",
                                                "99 01 a161 c0 c2 04 c0 91a162 90 91a163");
}

TEST_F(WireFormat, Results) {
    Expect<ZiRidFightResultData>(R"({"FightId":1, "LevelName":"a", "Survived":true, "KillCount":4,
        "AwardsResult":[{"DefineName":"b", "Amount":200}], "HasStar1":true, "HasStar3":true,
        "Duration":9, "PassedWaveCount":10})",
                                 "9b 01 a161 9192a162ccc8 c3 04 c3 c2 c3 c2 09 0a");
    Expect<DeadmanFightResultData>(R"({"FightId":1, "KillCount":3, "TotalDamage":4})",
                                   "96 01 a0 90 03 04 c2");
    Expect<AbyssChallengeFightResultData>(R"({"BeginLevelName":"a", "LastPassedLevelName":"b"})",
                                          "95 00 a161 a162 c2 90");
}

TEST_F(WireFormat, FramePayloads) {
    Expect<InitFightFrameData>(R"({"WinningStreak":1, "LosingStreak":2, "CurioDefines":["b"],
        "SkillCardLevelDefines":[{"Name":"a", "Level":3}], "TotalAttackForce":2,
        "FightingPets":[{"Define":"c", "QualityLevel":4, "Level":5}]})",
                               "96 01 02 9192a16103 91a162 9193a1630405 cb4000000000000000");
    Expect<DiscardSkillCardFrameData>(R"({"CardLevelDefine":"a"})", "91 a161");
    Expect<DrawSkillCardFrameData>(R"({"SkillCardLevelDefines":["a"], "Chosen":"b"})",
                                   "92 91a161 a162");
    Expect<DrawSkillCardLotteryFrameData>(R"({"TakeList":["a"]})", "92 90 91a161");
    Expect<CityWallBloodFrameData>(R"({"Blood":1, "MaxBlood":2})", "92 ca3f800000 ca40000000");
}

TEST_F(WireFormat, ACopyOfTheFightRecordSeesLaterFramesAndKeepsNoPayloadApartFromAnEmptyOne) {
    const FightData recorder{-2, std::make_shared<std::vector<FightFrameData>>()};
    const FightData copy = recorder;
    recorder.FightFrames->push_back({7, FightFrameType::Reborn, 1, std::nullopt});
    recorder.FightFrames->push_back({7, FightFrameType::CityWallBlood, 1, Bytes()});
    ExpectBytes(copy, "92 fe 92 94070501c0 9407cd03e801c400");
}

TEST_F(WireFormat, ConfigurationGoesByNameAndOnlyJsonSpellsAMapsUsage) {
    Expect<LevelAward>(R"({"AwardName":"a", "Amount":2})",
                       "82 a941776172644e616d65 a161 a6416d6f756e74 02");

    const auto map = FromJson<Map>(R"({"Usage":"Room, Direct"})");
    EXPECT_THAT(ToJson(map).ToString(), HasSubstr(R"("Usage":"Direct, Room")"));
    EXPECT_EQ(Encode(map.Usage), "05");
    EXPECT_EQ(ToJson(FromJson<MapUsage>("7")).ToString(), R"("All")");
}

} // namespace
} // namespace Wallkeep::Models
