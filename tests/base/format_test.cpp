#include "base/format.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <utility>

#include "base/text.h"

namespace Wallkeep {
namespace {

enum class Taste { None = 0, Sweet = 1, Sour = 2, Salty = 8 };
WALLKEEP_FLAGS(Taste, None, Sweet, Sour, Salty);

TEST(Format, FillsPlaceholders) {
    EXPECT_EQ(Format("{1}{{{0}}}{1}", "a", 'b'), "b{a}b");
    EXPECT_EQ(Format("[{0,4}|{0,-4}|{1}]", -7, true), "[  -7|-7  |True]");
    EXPECT_EQ(Format("[{0,3}]", "城墙"), "[ 城墙]");
    EXPECT_EQ(Format("{0:X2} {1:x2} {2:D3}", 10, std::int16_t{-1}, -5), "0A ffff -005");
    EXPECT_EQ(Format("{0} {1} {2}", 1.0f, 0.1f, 0.25), "1 0.1 0.25");
    EXPECT_EQ(Format("{0:F0} {1:F1} {2:F1} {3,6:F2}", 2.5, 9.96f, -0.01, 3), "3 10.0 0.0   3.00");
    EXPECT_EQ(Format("{0}", std::make_exception_ptr(IOException(
                                "outer", std::make_exception_ptr(TimeoutException("inner"))))),
              "IOException: outer ---> TimeoutException: inner");
}

TEST(Format, RejectsMalformedPlaceholders) {
    for (const char* format : {"{", "}", "{}", "{1}", "{-1}", "{0,x}", "{0,99999}", "{0:Q}"}) {
        EXPECT_THROW(Format(format, 1), FormatException) << format;
    }
}

TEST(Format, DescribesWhatItRejectsToTheAuthorOfTheText) {
    const std::pair<const char*, const char*> mistakes[] = {
        {"Trade {0}% for {5} levels {}.", "'{5}' names value 5, which the text is not given"},
        {"{like this}", "'{like this}' names no value: a placeholder is the number of a value"},
        {"{} left", "'{}' names no value"},
        {"a {0 b", "'{0 b' opens a placeholder that is never closed; write {{ for a brace"},
        {"a } b", "a '}' closes no '{'; write }} for a brace"},
        {"{0,x}", "'{0,x}' has the width 'x', which is no number"},
        {"{0,99999}", "'{0,99999}' has the width 99999, past the largest, 999"},
        {"{1:Q}", "'{1:Q}' has the format 'Q', which is none for this value"},
    };
    for (const auto& [format, mistake] : mistakes) {
        EXPECT_THAT(DescribeFormatMistake(format, {1, 2}), testing::StartsWith(mistake)) << format;
    }
    // A text's own style is none for a number, and is ignored for a text.
    EXPECT_EQ(DescribeFormatMistake("{0:Q} {{{1:F1}}}", {"text", 2.5f}), "");
}

TEST(Enums, FlagSetsConvertToAndFromNames) {
    EXPECT_EQ(Format("{0}", Taste::Salty | Taste::Sweet), "Sweet, Salty");
    EXPECT_EQ(EnumName(static_cast<Taste>(5)), "5");
    EXPECT_EQ(ParseEnum<Taste>("Sour ,Sweet"), Taste::Sweet | Taste::Sour);
    EXPECT_EQ(ParseEnum<Taste>("8"), Taste::Salty);
    EXPECT_EQ(ParseEnum<Taste>("sour", true), Taste::Sour);
    for (const char* text : {"sour", "", "Sweet,", "4294967297"}) {
        EXPECT_EQ(ParseEnum<Taste>(text), std::nullopt) << text;
    }
}

TEST(Text, ConvertsBetweenEncodingsAndReplacesWhatIsMalformed) {
    EXPECT_EQ(ToUtf16("aé中😀"), u"aé中😀");
    EXPECT_EQ(ToUtf8(u"aé中😀"), "aé中😀");
    EXPECT_EQ(ToUtf16("\xE4\xB8z\xED\xA0\x80\xFF"), u"\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xD800, u'a'}), "\uFFFDa");
}

TEST(Text, ShowsALongNameCutAtACharactersStart) {
    EXPECT_EQ(Format("'{0}'", ShownName{"Mudling"}), "'Mudling'");
    const std::string exact(ShownName::MostShownBytes, 'a');
    EXPECT_EQ(ShownName{exact}.ToString(), exact);
    // 79 letters and then a character of three bytes that would straddle the cut.
    const std::string straddling = std::string(ShownName::MostShownBytes - 1, 'a') + "中" + "b";
    EXPECT_EQ(ShownName{straddling}.ToString(),
              std::string(ShownName::MostShownBytes - 1, 'a') + "... (83 bytes)");
}

TEST(Text, OffersTheNamesThatAMisspeltNameWasLikelyMeantToBe) {
    const std::vector<std::string_view> fields = {"Blood", "Bleed", "Attack", "BloodScale",
                                                  "Speed"};
    struct Case {
        std::string_view Wanted;
        std::vector<std::string_view> Nearest;
    };
    const Case cases[] = {
        {"Blod", {"Blood"}},           // one letter dropped; "Bleed" is two edits away
        {"Bleod", {"Blood", "Bleed"}}, // as near to both, in their order
        {"Bolod", {"Blood"}},          // two letters swapped
        {"blood", {"Blood"}},          // letter case is no difference, and it is offered alone
        {"Speed", {}},                 // the name itself is not offered
        {"Wisdom", {}},                // nothing near
        {"Atack", {"Attack"}},
        {"BloodScal", {"BloodScale"}},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(NearestNames(each.Wanted, fields), each.Nearest) << each.Wanted;
    }
    EXPECT_EQ(NearestNames("Bleod", fields, 1), std::vector<std::string_view>{"Blood"});
    const std::vector<std::string_view> axes = {"x", "y", "z"};
    EXPECT_EQ(NearestNames("X", axes), std::vector<std::string_view>{"x"});
    EXPECT_EQ(NearestNames("w", axes), axes);
    // A class's short name is found from its full name, whose namespace is a third of it.
    const std::vector<std::string_view> classes = {"AddBuffs", "AddPetHeroCharacterEffects"};
    EXPECT_EQ(NearestNames("AddPetHeroCharacterEffectsExecutor", classes),
              std::vector<std::string_view>{"AddPetHeroCharacterEffects"});

    const std::vector<std::string_view> three = {"A", "B", "C"};
    EXPECT_EQ(JoinChoices(std::span(three).first(1)), "A");
    EXPECT_EQ(JoinChoices(std::span(three).first(2)), "A or B");
    EXPECT_EQ(JoinChoices(three), "A, B or C");
    EXPECT_EQ(Format("{0} {1}", IndefiniteArticle("ActorType"), "ActorType"), "an ActorType");
    EXPECT_EQ(IndefiniteArticle("GameType"), "a");

    // A message offers the near names, else every choice while they are few.
    EXPECT_EQ(OfferChoices(std::span(three).first(1), three, 8), "; did you mean A?");
    EXPECT_EQ(OfferChoices({}, three, 3), "; it is one of A, B or C");
    EXPECT_EQ(OfferChoices({}, std::span(three).first(1), 3), "; it can only be A");
    EXPECT_EQ(OfferChoices({}, three, 2), "");
    EXPECT_EQ(OfferChoices({}, {}, 2), "");
}

// Paths that share their folder are judged by their last step, which alone tells them apart.
TEST(FormatTest, OffersTheNearPathsOfAFolderByTheirLastStep) {
    const std::vector<std::string> templates = {"Templates/Brute", "Templates/Critter",
                                                "Templates/Totem", "Effects/Brute"};
    struct Case {
        std::string_view Wanted;
        std::string_view Offer;
    };
    const Case cases[] = {
        {"Templates/Critte", "; did you mean Templates/Critter?"},
        // Every template shares the folder's ten letters, and none is near the rest.
        {"Templates/Bogle", "."},
        {"Templats/Brute", "; did you mean Templates/Brute?"},
        {"Effects/Brte", "; did you mean Effects/Brute?"},
        {"Brute", "."},
        // Written as the file that holds it, five letters away.
        {"Templates/Totem.json", "; did you mean Templates/Totem?"},
        {"Templates/Totem.json.json", "."},
        {"Templates/Bogle.json", "."},
        // The name of another file only in letter case, which the loader tells apart.
        {"templates/totem", "; did you mean Templates/Totem? File names are case-sensitive."},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(OfferNearestPath(each.Wanted, templates), each.Offer) << each.Wanted;
    }
    EXPECT_EQ(OfferNearest("Templates/Bogle", templates, "!"),
              "; did you mean Templates/Brute or Templates/Totem?");
}

} // namespace
} // namespace Wallkeep
