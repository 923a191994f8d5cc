/*
 * Exercises the text, date and other small helpers at the borders where a simple implementation
 * would go wrong. Each test stands alone and compares results with fixed values, mostly over
 * tables of cases. Several of them turn on the difference between bytes and characters in UTF-8,
 * or on callbacks that interfere with the work in progress.
 */
#include <pugixml.hpp>

#include <algorithm>

#include "common/containers/logic_dictionary.h"
#include "common/text/array_extensions.h"
#include "common/text/bit_helper.h"
#include "common/text/collation.h"
#include "common/text/date_time_extensions.h"
#include "common/text/dictionary_extensions.h"
#include "common/text/exception_extensions.h"
#include "common/text/id_card.h"
#include "common/text/profiler_marker.h"
#include "common/text/rect2.h"
#include "common/text/rfc3986_encoder.h"
#include "common/text/string_extensions.h"
#include "common/text/user_id_helper.h"
#include "common/text/xml_extensions.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using TextTest = CommonTest;

TEST_F(TextTest, WildcardsMatchWholeCharacters) {
    // The pattern comes first, the text second. A question mark takes exactly one character, so
    // "火?" matches two characters although each has three bytes. Wildcard signs in the text are
    // ordinary characters.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"", "", true},
        {"", "a", false},
        {"a**", "a", true},
        {"?", "", false},
        {"?*", "", false},
        {"*.json", ".json", true},
        {"*.json", "x.jsonx", false},
        {"*ab*abc", "aababababc", true},
        {"a*b", "a*xb", true},
        {"火?", "火球", true},
        {"火??", "火球", false},
        {"*??", "球", false},
        {"ab?d", "ABCD", false},
        {"a", "?", false},
    };
    for (const auto& [wildcard, text, matches] : cases) {
        EXPECT_EQ(WildcardMatch(wildcard, text), matches) << wildcard << " against " << text;
    }
    EXPECT_TRUE(WildcardMatch("éb?d", "ÉBCD", true));
    // With nine stars and no "b" in the text, a matcher that tried every way of dividing the text
    // would take far too long.
    EXPECT_FALSE(WildcardMatch("*a*a*a*a*a*a*a*a*b", std::string(5000, 'a')));
}

TEST_F(TextTest, SurrogatesAreReplacedOncePerCharacter) {
    EXPECT_EQ(RemoveSurrogatePairs("墙😀😀한", "#"), "墙##한");
    // Here the surrogates are encoded one by one, in three bytes each. A high and a low one
    // together give a single mark, and a lone one also gives a mark.
    EXPECT_EQ(RemoveSurrogatePairs("\xED\xA0\xBD\xED\xB8\x80-\xED\xA0\xBD", "#"), "#-#");
}

TEST_F(TextTest, PercentEncodingSparesOnlyTheUnreserved) {
    EXPECT_EQ(RFC3986Encoder::Encode("aZ9 ~._-/é", CaseOption::Lower), "aZ9%20~._-%2f%c3%a9");
    EXPECT_EQ(RFC3986Encoder::Encode("é", CaseOption::Upper), "%C3%A9");
}

TEST_F(TextTest, TheCultureOrdersLettersBeforeCaseAndChineseByPinyin) {
    for (const std::vector<std::string>& ordered :
         {std::vector<std::string>{"", "a_b", "a1", "ab", "Ab", "ac", "Card10", "Card9"},
          std::vector<std::string>{"冰", "火", "雷", "一"}}) {
        // Starting from the reverse order makes sure that the sort has to do the work. By code
        // point "一" would come first, while by pinyin (yi) it comes last.
        std::vector<std::string> sorted(ordered.rbegin(), ordered.rend());
        std::ranges::sort(sorted, CultureLess());
        EXPECT_EQ(sorted, ordered);
    }
}

TEST_F(TextTest, WeeksRunFromMondayToSunday) {
    const DateTime monday(2024, 1, 8, 10);
    // Only eleven hours apart, but Sunday the 7th closes the week before. Sunday the 14th, six
    // days later, still belongs to Monday's week.
    EXPECT_FALSE(IsInSameWeek(monday, DateTime(2024, 1, 7, 23)));
    EXPECT_TRUE(IsInSameWeek(DateTime(2024, 1, 14, 23), monday));
    EXPECT_TRUE(IsInSameDay(monday, DateTime(2024, 1, 8, 23, 59, 59)));
    EXPECT_FALSE(IsInSameDay(monday, DateTime(2024, 1, 9)));
}

TEST_F(TextTest, WeekOneIsTheFirstFullWeek) {
    // 1 January 2023 is a Sunday. With weeks from Monday, week one starts on the 2nd, so the 1st
    // falls into the last week of 2022. With weeks from Sunday it opens week one itself.
    EXPECT_EQ(GetWeekOfYear(DateTime(2023, 1, 1), 0, DayOfWeek::Monday), "2022-52");
    EXPECT_EQ(GetWeekOfYear(DateTime(2023, 1, 1), 0, DayOfWeek::Sunday), "2023-1");
    EXPECT_EQ(GetWeekOfYear(DateTime(2023, 1, 2), 0, DayOfWeek::Monday), "2023-1");
    EXPECT_EQ(GetWeekOfYear(DateTime(2023, 1, 2), 30, DayOfWeek::Monday), "2022-31");
    EXPECT_EQ(GetWeekOfYear(DateTime(2025, 1, 5), 0, DayOfWeek::Monday), "2024-53");
    // The first day of year 1 is a Monday, before that year's first Sunday, so the result has to
    // name year 0.
    EXPECT_EQ(GetWeekOfYear(DateTime(), 0, DayOfWeek::Sunday), "0-53");
}

TEST_F(TextTest, ABirthdayMustBeARealDate) {
    EXPECT_EQ(IdCard::GetBirthday("11010119900102123X"), DateTime(1990, 1, 2));
    // In turn: month 13, 29 February in a common year, a letter "o" in place of a zero, and a
    // number one character short.
    for (const char* id :
         {"11010119901301123X", "11010119900229123X", "110101199o0101123X", "11010119900101123"}) {
        EXPECT_FALSE(IdCard::GetBirthday(id)) << id;
    }
}

TEST_F(TextTest, SmallHelpersKeepTheirBorders) {
    // The limit is set through a static call and must be in place before the robot checks below.
    // Ids under 10000 are neither real nor robots.
    UserIdHelper::SetMinRobotId(100000);
    EXPECT_FALSE(UserIdHelper::IsReal(9999) || UserIdHelper::IsRobot(9999));
    EXPECT_TRUE(UserIdHelper::IsReal(10000));
    EXPECT_TRUE(UserIdHelper::IsRobot(100000) && !UserIdHelper::IsReal(100000));

    const Rect2 rect{{0, 0}, {2, 2}};
    EXPECT_TRUE(rect.InRect(1, 1));
    // Points on an edge count as outside, at the lower and the upper bound alike.
    EXPECT_FALSE(rect.InRect(0, 1) || rect.InRect(1, 2));

    // The bit index wraps at 32: 63 means the sign bit, and 33 in the next check means bit 1.
    EXPECT_EQ(BitHelper::SetBit(1, 63, true), INT32_MIN + 1);
    EXPECT_TRUE(BitHelper::GetBit(2, 33));

    const std::vector<int> none;
    EXPECT_THROW(Last(none), ArgumentOutOfRangeException);

    const auto cause = std::make_exception_ptr(IOException("cause"));
    const Exception outer("outer", std::make_exception_ptr(Exception("middle", cause)));
    // Unwraps both layers and returns the innermost pointer itself, not a copy of the exception.
    EXPECT_EQ(GetOriginalException(std::make_exception_ptr(outer)), cause);
}

TEST_F(TextTest, RemoveAllSkipsWhatACallbackHasRemoved) {
    LogicDictionary<int, char> dictionary;
    for (const int key : {5, 2, 3, 1}) {
        dictionary.Add(key, static_cast<char>('0' + key));
    }
    std::string reported;
    // All keys but 2 are selected. The callback for 5 removes 3 before its turn, so 3 is neither
    // reported nor an error, and the walk goes on to 1.
    DictionaryExtensions::RemoveAll(
        dictionary, [](int key, char) { return key != 2; },
        [&](int, char value) {
            reported += value;
            dictionary.Remove(3);
        });
    EXPECT_EQ(reported, "51");
    EXPECT_EQ(dictionary.GetCount(), 1);
}

TEST_F(TextTest, AScopeSamplesOnlyAMarkerWithAHandle) {
    struct Recorder : IProfiler {
        void BeginSample(std::uintptr_t handle) override { Calls += Format("<{0}", handle); }
        void EndSample(std::uintptr_t handle) override { Calls += Format("{0}>", handle); }

        std::string Calls;
    };
    const auto recorder = std::make_shared<Recorder>();
    {
        // The sample ends when this object leaves the block. With handle 0 the scope records
        // nothing, while a direct BeginSample still passes the 0 on, which gives "<0" without an
        // end.
        const auto sampled = ProfilerMarker(7, recorder).Auto();
        const auto skipped = ProfilerMarker(0, recorder).Auto();
        ProfilerMarker(0, recorder).BeginSample();
    }
    EXPECT_EQ(recorder->Calls, "<7<07>");
}

TEST_F(TextTest, XmlIsWrittenAfterItsDeclaration) {
    pugi::xml_document document;
    const pugi::xml_node root = document.append_child("r");
    AppendChildElement(root, "a", "é<墙");
    // A name that would break the markup is refused, and the outputs below show that no element
    // was left behind.
    EXPECT_THROW(AppendChildElement(root, "a><b", ""), ArgumentException);
    // Latin-1 has é but not 墙, so only the latter becomes a question mark. UTF-16 keeps both.
    EXPECT_EQ(ToXmlString(document, XmlEncoding::Latin1, XmlFormatting::None),
              R"(<?xml version="1.0" encoding="iso-8859-1"?><r><a>é&lt;?</a></r>)");
    EXPECT_EQ(ToXmlString(document, XmlEncoding::Utf16, XmlFormatting::Indented),
              "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n<r>\n  <a>é&lt;墙</a>\n</r>");
}

} // namespace
} // namespace Wallkeep
