/*
 * Checks how tables of fields drive the reading of JSON into structs and the writing back. Each
 * struct lists its fields in DescribeFields, FromJson fills an object from the text, and ToJson
 * writes it in table order. Failures and unknown keys are both reported with the path to the
 * member, so most tests compare whole messages. The later tests cover the UnknownKeyListener, the
 * wording of its messages and paths joined by hand through ReadAt.
 */
#include "base/record.h"

#include <map>
#include <set>

#include <gmock/gmock.h>

#include "base/bytes.h"
#include "base/date_time.h"
#include "base/exception.h"
#include "base/json.h"
#include "base/value_io.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

enum class Side { None = 0, Left = 1, Right = 2 };
// The values combine as bits, so "Left, Right" reads as 3.
WALLKEEP_FLAGS(Side, None, Left, Right);

struct Cell {
    // A default other than zero shows when a cell's text leaves the row out: it is written back as
    // 7.
    std::int16_t Row = 7;
    float Weight = 0.0f;
    int Count = 0;
};

void DescribeFields(FieldTable<Cell>& fields) {
    WALLKEEP_FIELD(fields, Row);
    WALLKEEP_FIELD(fields, Weight);
    // Both ends are allowed: 1000 is read, while 1001 and -0.5 are refused.
    WALLKEEP_FIELD(fields, Count).Within(0, 1000);
}

struct Named {
    std::string Name = "unnamed";

    static void DescribeFields(FieldTable<Named>& fields) { WALLKEEP_FIELD(fields, Name); }
};

/// Moves `Named` away from the start of `Wave`.
struct Padding {
    double Unlisted = 0.0;
};

// Holds one member of each kind that the table supports here. Named is not the first base, so a
// field described for Named is found only if the pointer is adjusted from Wave to that base.
struct Wave : Padding, Named {
    Side Sides{};
    std::uint64_t Damage = 0;
    std::optional<std::string> Hint;
    std::vector<Cell> Cells;
    std::unique_ptr<Wave> Next;
    std::vector<std::pair<int, bool>> Gates;
    std::map<Side, std::set<std::string>> Tags;
    Bytes Seed;
    DateTime Start;
    TimeSpan Length;
    int Cache = 0;

    int GetTimeout() const { return _timeout; }
    // Zero becomes 10, so the written value tells whether the reader went through this setter.
    void SetTimeout(int seconds) { _timeout = seconds == 0 ? 10 : seconds; }

    static void DescribeFields(FieldTable<Wave>& fields) {
        // The base comes first in the table, so its Name is also written first.
        fields.Base<Named>();
        WALLKEEP_FIELD(fields, Sides);
        WALLKEEP_FIELD(fields, Damage);
        WALLKEEP_FIELD(fields, Hint);
        WALLKEEP_FIELD(fields, Cells);
        WALLKEEP_FIELD(fields, Next);
        WALLKEEP_FIELD(fields, Gates);
        WALLKEEP_FIELD(fields, Tags);
        WALLKEEP_FIELD(fields, Seed);
        WALLKEEP_FIELD(fields, Start);
        WALLKEEP_FIELD(fields, Length);
        // A transient field is neither read nor written, and its key counts as unknown.
        WALLKEEP_FIELD(fields, Cache).Transient();
        fields.Property<&Wave::GetTimeout, &Wave::SetTimeout>("Timeout");
    }

private:
    int _timeout = 0;
};

// Has no table of its own and is read through the DescribeFields that it inherits from Wave.
struct BossWave : Wave {};

TEST(Record, ReadsEveryKindOfFieldAndWritesItBackInTableOrder) {
    // The members stand in another order than the table, which must not matter to reading. A real
    // number without a fraction, such as 2.0, is accepted for an integer field.
    const auto wave = FromJson<BossWave>(R"({
        "Timeout": 0, "Cache": 5, "Unknown": [{}], "Name": "first", "Sides": "Left, Right",
        "Damage": 18446744073709551615, "Hint": "", "Cells": [{"Weight": 3.3}, {"Row": 2.0, "Count": 1000}],
        "Gates": {"9": true, "-1": false}, "Tags": {"Right": ["b", "a"], "1": null},
        "Seed": "AP8=", "Start": "2024-03-09T08:05:00Z", "Length": "1.02:00:00"})");

    EXPECT_EQ(wave.Name, "first");
    // The text gives 5, but the field is transient and keeps its default.
    EXPECT_EQ(wave.Cache, 0);
    EXPECT_EQ(wave.Cells.at(0).Weight, 3.3f);
    // A vector of pairs keeps the order of the text, so 9 stays ahead of -1; a map would sort
    // them.
    EXPECT_THAT(wave.Gates, ElementsAre(Pair(9, true), Pair(-1, false)));
    EXPECT_THAT(wave.Seed, ElementsAre(0x00, 0xff));
    EXPECT_EQ(wave.Start, DateTime(2024, 3, 9, 8, 5));
    // Parsing and printing the expected text drops its line breaks and spaces but keeps the member
    // order, so the comparison also checks that order. Flags are written as numbers, both as a
    // value (3) and as map keys ("1" and "2"), and the null set comes back as an empty array.
    EXPECT_EQ(ToJson(wave).ToString(), Json::Parse(R"({
        "Name": "first", "Sides": 3, "Damage": 18446744073709551615, "Hint": "",
        "Cells": [{"Row": 7, "Weight": 3.3, "Count": 0}, {"Row": 2, "Weight": 0.0, "Count": 1000}], "Next": null,
        "Gates": {"9": true, "-1": false}, "Tags": {"1": [], "2": ["a", "b"]},
        "Seed": "AP8=", "Start": "2024-03-09T08:05:00Z", "Length": "1.02:00:00", "Timeout": 10})")
                                           .ToString());
}

TEST(Record, LetterCaseMattersUnlessTheReaderSaysOtherwise) {
    constexpr std::string_view Text = R"({"name": "a", "SIDES": "left"})";
    // A key in other letter case names no field, so the default stays and nothing is thrown.
    EXPECT_EQ(FromJson<Wave>(Text).Name, "unnamed");

    const auto lenient = FromJson<Wave>(Text, {.IgnoreCase = true});
    EXPECT_EQ(lenient.Name, "a");
    EXPECT_EQ(lenient.Sides, Side::Left);
}

TEST(Record, ANullMemberReadsAsAbsent) {
    const auto wave = FromJson<Wave>(R"({"Name": null, "Sides": null, "Damage": null,
        "Cells": null, "Next": null, "Seed": null, "Start": null, "Timeout": null})");
    // Nulls must leave the defaults alone and skip the setter: a call with zero would make the
    // timeout 10, while an untouched Wave writes 0.
    EXPECT_EQ(ToJson(wave).ToString(), ToJson(Wave()).ToString());
}

TEST(Record, AWrongValueIsNamedByItsPath) {
    // Each case pairs a text with the whole message expected. Limits are checked against the
    // number as written: 3e9 fits no int, yet it is reported as above 1000, and -0.5 is refused
    // before any rounding could make it 0. 32768 is one past the largest 16-bit row. A map key
    // that does not convert is reported under its own name, as in "Gates.x".
    const std::pair<const char*, const char*> cases[] = {
        {"[]", "expected an object, found an array"},
        {R"({"Name": 1})", "Name: expected a string, found an integer"},
        {R"({"Next": {"Cells": [{}, {"Row": "2"}]}})",
         "Next.Cells[1].Row: expected an integer, found a string"},
        {R"({"Cells": [{"Row": 1.5}]})", "Cells[0].Row: expected an integer, found a real number"},
        {R"({"Cells": [{"Row": 32768}]})", "Cells[0].Row: the number is out of range"},
        {R"({"Cells": [{"Weight": 1e39}]})", "Cells[0].Weight: the number is out of range"},
        {R"({"Cells": [{"Count": 1001}]})", "Cells[0].Count: 1001 is more than the largest, 1000"},
        {R"({"Cells": [{"Count": 3e9}]})",
         "Cells[0].Count: 3000000000 is more than the largest, 1000"},
        {R"({"Cells": [{"Count": -0.5}]})", "Cells[0].Count: -0.5 is less than the smallest, 0"},
        {R"({"Timeout": 18446744073709551615})", "Timeout: the number is out of range"},
        {R"({"Damage": -1})", "Damage: the number is out of range"},
        {R"({"Damage": 1e30})", "Damage: the number is out of range"},
        {R"({"Sides": "Up"})", "Sides: \"Up\" is not a Side; it is one of None, Left or Right"},
        {R"({"Sides": "Lefft"})", "Sides: \"Lefft\" is not a Side; did you mean Left?"},
        {R"({"Sides": "Left, Rihgt"})", "Sides: \"Rihgt\" is not a Side; did you mean Right?"},
        {R"({"Gates": {"x": true}})", "Gates.x: expected an integer, found a string"},
        {R"({"Seed": "A=8="})", "Seed: The text is not Base64."},
        {R"({"Start": "soon"})", "Start: \"soon\" is not a date"},
    };
    for (const auto& testCase : cases) {
        EXPECT_THAT([&] { FromJson<Wave>(testCase.first); },
                    testing::ThrowsMessage<InvalidDataException>(testing::StrEq(testCase.second)));
    }
}

/// Keeps what a reader says of the keys that name no field.
struct KeptUnknownKeys final : UnknownKeyListener {
    // Called once for each unknown key, in the order of the text. The path is copied into a
    // string, while the field names are kept as views, so they must outlive the read. Each call
    // replaces the previous list of fields.
    void OnUnknownKey(std::string_view path, std::span<const std::string_view> fields) override {
        Paths.emplace_back(path);
        Fields.assign(fields.begin(), fields.end());
    }

    std::vector<std::string> Paths;
    std::vector<std::string_view> Fields;
};

TEST(Record, AKeyThatNamesNoFieldIsIgnoredAndToldToTheListenerByItsPath) {
    constexpr std::string_view Text = R"({"Nme": "a", "Cells": [{"Row": 1}, {"Wieght": 2}],
        "Next": {"Cells": [{"Count": 3, "Cuont": 4}]}, "Tags": {"Left": ["x"]}, "Cache": 5,
        "Gates": {"1": true}})";
    KeptUnknownKeys unknown;
    const auto heard = FromJson<Wave>(Text, {.UnknownKeys = &unknown});
    // A transient field takes no key; a map's keys are names, not fields.
    EXPECT_THAT(unknown.Paths,
                ElementsAre("Nme", "Cells[1].Wieght", "Next.Cells[0].Cuont", "Cache"));
    // The last unknown key was "Cache" in the outer object, so the list left behind is that of
    // Wave.
    EXPECT_THAT(unknown.Fields, testing::Contains("Name"));
    // Each step that the reader adds to the path has to be taken off again by the end.
    EXPECT_TRUE(unknown.GetPath().empty());
    // The keys change nothing, and without a listener nothing is said.
    EXPECT_EQ(ToJson(heard).ToString(), ToJson(FromJson<Wave>(Text)).ToString());
    EXPECT_EQ(heard.Name, "unnamed");

    // A failure leaves no step of its path behind for the next read.
    EXPECT_THROW(FromJson<Wave>(R"({"Cells": [{"Row": "x"}]})", {.UnknownKeys = &unknown}),
                 InvalidDataException);
    // The exception left from inside Cells[0].Row, three steps deep, and unwinding had to remove
    // them all.
    EXPECT_TRUE(unknown.GetPath().empty());
}

TEST(Record, AnUnknownKeyIsWordedWithTheFieldsThatItWasLikelyMeantToBe) {
    // The name given here starts each message, ahead of the path.
    UnknownKeyMessages messages("Waves.json");
    // The outer value is a map, so its key "First" becomes the first step of every path without
    // being checked against a table.
    FromJson<std::map<std::string, Wave>>(
        R"({"First": {"Cells": [{"Wieght": 1}], "Nmae": "a", "Colour": "red",
            "WaveName": "b", "Next": {"WaveCells": []}}})",
        {.UnknownKeys = &messages});
    // A field with a word around it, as another file may spell it, is likely meant too.
    EXPECT_THAT(messages.GetMessages(),
                ElementsAre("Waves.json: First.Cells[0].Wieght: no field of that name; did you "
                            "mean Weight?",
                            "Waves.json: First.Nmae: no field of that name; did you mean Name?",
                            "Waves.json: First.Colour: no field of that name, so it is ignored.",
                            "Waves.json: First.WaveName: no field of that name; did you mean Name?",
                            "Waves.json: First.Next.WaveCells: no field of that name; did you mean "
                            "Cells?"));
}

// The entries of a file that is a list are named by their `Name` too; deeper lists by index alone.
TEST(Record, AnEntryOfAListIsNamedByItsName) {
    // In the second entry the misspelt key stands before "Name", yet its message already carries
    // 'Second', so the name has to be looked up before the members are read in turn.
    constexpr std::string_view Text = R"([{"Name": "First"}, {"Nmae": "x", "Name": "Second",
        "Next": {"Cells": [{"Cuont": 1}]}}, {"Name": ""}])";
    UnknownKeyMessages messages("Waves.json");
    FromJson<std::vector<Wave>>(Text, {.UnknownKeys = &messages});
    EXPECT_THAT(messages.GetMessages(),
                ElementsAre(HasSubstr("Waves.json: [1] 'Second'.Nmae:"),
                            HasSubstr("Waves.json: [1] 'Second'.Next.Cells[0].Cuont:")));
    EXPECT_THAT([&] { FromJson<std::vector<Wave>>(R"([{}, {"Name": "Second", "Damage": -1}])"); },
                testing::ThrowsMessage<InvalidDataException>(
                    testing::StrEq("[1] 'Second'.Damage: the number is out of range")));
    // An empty name adds nothing, and the entry is known by its index alone.
    EXPECT_THAT([&] { FromJson<std::vector<Wave>>(R"([{}, {"Damage": -1, "Name": ""}])"); },
                testing::ThrowsMessage<InvalidDataException>(
                    testing::StrEq("[1].Damage: the number is out of range")));
}

// A value walked by hand names the path to the bad member as a reader does.
TEST(Record, AHandWalkedReadJoinsItsStepsToThePath) {
    const auto readThird = [](const char* json) {
        // The steps nest from the outside in. A step in brackets joins without a dot and a field
        // with one, which gives "Waves[2].Next".
        return ReadAt("Waves", [&] { return ReadAt("[2]", [&] { return FromJson<Wave>(json); }); });
    };
    EXPECT_THAT([&] { readThird(R"({"Next": {"Cells": [{"Row": "2"}]}})"); },
                testing::ThrowsMessage<InvalidDataException>(testing::StrEq(
                    "Waves[2].Next.Cells[0].Row: expected an integer, found a string")));
    // A message without a path of its own gets the step and a colon in front.
    EXPECT_THAT(
        [&] { ReadAt("Layer", [] { throw InvalidDataException("there is no layer 32"); }); },
        testing::ThrowsMessage<InvalidDataException>(
            testing::StrEq("Layer: there is no layer 32")));
    EXPECT_EQ(readThird(R"({"Name": "third"})").Name, "third");
}

// Many fields may hold one word: those that add the fewest letters to it are offered, as many as
// near names are.
TEST(Record, AnUnknownKeyWithinManyFieldsOffersTheClosestFew) {
    // BuffCount and CountDown add four letters to "Count" and EliteSpawnerCount adds twelve. The
    // other two add thirteen each and fall outside the three that are offered.
    constexpr std::string_view Fields[] = {"NormalSpawnerCount", "EliteSpawnerCount",
                                           "DrawSkillCardCount", "BuffCount", "CountDown"};
    EXPECT_EQ(DescribeUnknownKey("Levels.json", "[0].Count", Fields),
              "Levels.json: [0].Count: no field of that name; did you mean BuffCount, CountDown or "
              "EliteSpawnerCount?");
}

} // namespace
} // namespace Wallkeep
