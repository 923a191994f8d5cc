/*
 * Reads one-field JSON objects and short lists into define records and checks which numbers are
 * accepted and what the failure message says. ReadFailure turns a read into a string, empty on
 * success, so that one comparison covers both outcomes. The tables pair a field or an effect with
 * its expected result, and the largest values themselves are still accepted.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "base/exception.h"
#include "base/json.h"
#include "fight_core/actors/actor_define.h"
#include "fight_core/ai/ai_define.h"
#include "fight_core/buffs/buff_define.h"
#include "fight_core/characters/character_effect_data.h"
#include "fight_core/darts/dart_define.h"
#include "fight_core/halos/halo_define.h"
#include "fight_core/links/link_define.h"
#include "fight_core/skills/skill_define.h"

namespace Wallkeep::AppCore {
namespace {

using testing::HasSubstr;

/// The failure of reading `json`, or "" when it reads.
template <class Record>
std::string ReadFailure(const std::string& json) {
    // The record is thrown away, as only the outcome of reading counts. An exception of another
    // type is not caught here and fails the test.
    try {
        FromJson<Record>(json);
    } catch (const InvalidDataException& failure) {
        return failure.GetMessage();
    }
    return "";
}

// 9999999 is how designers write "for ever"; the top is about what 64-bit milliseconds hold.
TEST(DefineBounds, ATimeOfADefineIsAnyThatMillisecondsIn64BitsHold) {
    // A row pairs a field with the reader of its record, because a name such as Duration occurs in
    // several records. A time field is tested only if it has a row here.
    const struct {
        const char* Field;
        std::function<std::string(const std::string&)> Read;
    } fields[] = {
        {"BornTime", ReadFailure<ActorDefine>},
        {"EasyTime", ReadFailure<ActorDefine>},
        {"DiedTime", ReadFailure<ActorDefine>},
        {"DiedFallbackTime", ReadFailure<ActorDefine>},
        {"ThinkInterval", ReadFailure<AIDefine>},
        {"MaxThinkInterval", ReadFailure<AIDefine>},
        {"Duration", ReadFailure<BuffDefine>},
        {"MinDuration", ReadFailure<BuffDefine>},
        {"Interval", ReadFailure<BuffDefine>},
        {"FireAccResetTimeout", ReadFailure<BuffDefine>},
        {"FireDelay", ReadFailure<BuffDefine>},
        {"FrontTime", ReadFailure<SkillDefine>},
        {"BackTime", ReadFailure<SkillDefine>},
        {"CdTime", ReadFailure<SkillDefine>},
        {"MinCdTime", ReadFailure<SkillDefine>},
        {"DartRepeatInterval", ReadFailure<SkillDefine>},
        {"DartShotInterval", ReadFailure<SkillDefine>},
        {"JackupTime", ReadFailure<SkillDefine>},
        {"FallbackTime", ReadFailure<SkillDefine>},
        {"PullTime", ReadFailure<SkillDefine>},
        {"Duration", ReadFailure<DartDefine>},
        {"MaxDuration", ReadFailure<DartDefine>},
        {"DurationStay", ReadFailure<DartDefine>},
        {"HitDelay", ReadFailure<DartDefine>},
        {"HitValidTime", ReadFailure<DartDefine>},
        {"RandomInterval", ReadFailure<DartDefine>},
        {"HitCdTime", ReadFailure<DartDefine>},
        {"StayTime", ReadFailure<DartDefine>},
        {"Duration", ReadFailure<HaloDefine>},
        {"DelayTriggerTime", ReadFailure<HaloDefine>},
        {"Duration", ReadFailure<LinkDefine>},
        {"DyingEffectFreeTime", ReadFailure<ActorDefine>},
        {"DelayFreeSeconds", ReadFailure<ActorDefine>},
        {"AutoFreeWaitSeconds", ReadFailure<ActorDefine>},
    };
    for (const auto& [field, read] : fields) {
        SCOPED_TRACE(field);
        // 0 or less keeps the meaning that the field gives it.
        const auto withTime = [&](const char* time) {
            return std::string(R"({")") + field + R"(": )" + time + "}";
        };
        // The times have no lower bound down to -1e18. The largest, 9e15 s, is 9e18 ms, just under
        // the 64-bit maximum of about 9.22e18.
        for (const char* time : {"-1e18", "0", "0.033", "1e6", "9999999", "9e15"}) {
            EXPECT_EQ(read(withTime(time)), "") << time;
        }
        // Spelled as the message prints them, because the same text is used in the expected
        // message.
        for (const char* time : {"1E+16", "1E+18"}) {
            EXPECT_THAT(read(withTime(time)),
                        HasSubstr(std::string(field) + ": " + time +
                                  " is more than the largest, 9000000000000000"));
        }
    }
}

// Volleys that no interval spaces are bounded where they are fired, not where they are read.
TEST(DefineBounds, ASkillMakesAtMostTheMostDartsOfAVolley) {
    // Only the darts of one volley are bounded on reading: 1000 passes together with the largest
    // int as the repeat count. Negative counts are read without complaint, down to the smallest
    // int for DartCount.
    EXPECT_EQ(ReadFailure<SkillDefine>(R"({"DartCount": 1000, "DartRepeatCount": 2147483647})"),
              "");
    EXPECT_EQ(ReadFailure<SkillDefine>(R"({"DartCount": -2147483648, "DartRepeatCount": -5})"), "");
    EXPECT_EQ(ReadFailure<SkillDefine>(R"({"DartCount": 1001})"),
              "DartCount: 1001 is more than the largest, 1000");
}

// An effect can also take darts away, so the bound holds on both sides, from -1000 to 1000
// inclusive. It depends on the type: RepeatCount with 1e10 and AttackForce with -3e9 are read
// without a failure.
TEST(DefineBounds, ADartCountEffectAddsAtMostTheMostDartsOfAVolley) {
    using Effects = std::vector<CharacterEffectData>;
    const struct {
        const char* Effect;
        const char* Failure;
    } cases[] = {
        {R"({"Type": "DartCount", "Value": 1000})", ""},
        {R"({"Type": "DartCount", "Value": -1000})", ""},
        {R"({"Type": "DartCount", "Value": 1001})",
         "[1]: Value: a DartCount effect of 1001 is more than the largest, 1000"},
        {R"({"Type": "DartCount", "Value": -3e9})",
         "[1]: Value: a DartCount effect of -3000000000 is less than the smallest, -1000"},
        // The type may follow the value, and a factor is bounded as an amount is.
        {R"({"Value": 1e10, "Style": "Factor", "Type": "DartCount"})",
         "[1]: Value: a DartCount effect of 10000000000 is more than the largest, 1000"},
        {R"({"Type": "RepeatCount", "Value": 1e10})", ""},
        {R"({"Type": "AttackForce", "Value": -3e9})", ""},
    };
    for (const auto& [effect, failure] : cases) {
        // A valid effect goes first, so the tested one has index 1 and the message has to point at
        // [1], the element that failed.
        const std::string list =
            std::string(R"([{"Type": "DartCount", "Value": 1}, )") + effect + "]";
        EXPECT_EQ(ReadFailure<Effects>(list), failure) << effect;
    }
    // An accepted DartCount effect must also keep its members, so the name and the value are read
    // back.
    const auto read = FromJson<Effects>(R"([{"Name": "Arrows", "Type": "DartCount", "Value": 2}])");
    EXPECT_EQ(read.at(0).Name, "Arrows");
    EXPECT_EQ(read.at(0).Value, 2.0f);
}

} // namespace
} // namespace Wallkeep::AppCore
