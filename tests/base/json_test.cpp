/*
 * Checks how Json parses, builds and prints, by comparing printed text, member look-ups and the
 * exact messages of InvalidDataException. The parsing tests feed literal text to Json::Parse and
 * either print the value back or catch the failure, while the building test grows an object
 * through Set and Add. Each test makes its own values, so none depends on another having run.
 */
#include "base/json.h"

#include <cmath>

#include <gmock/gmock.h>

#include "base/exception.h"

namespace Wallkeep {
namespace {

TEST(Json, KeepsMemberOrderAndEveryKindOfNumber) {
    // The largest number here is 2^64 - 1, which neither a signed 64-bit integer nor a double can
    // hold, so the round trip would change it if all numbers went through one of those types.
    const std::string text = R"({"z":[1,-2,2.5,18446744073709551615],"a":{"\"\n":null},"m":true})";
    // The byte order mark and the comment have to be skipped, since the printed result is compared
    // with the bare text.
    const Json json = Json::Parse("\xEF\xBB\xBF// a comment\n" + text);

    EXPECT_EQ(json.ToString(), text);
    EXPECT_EQ(json.As<Json>(), json);
    EXPECT_EQ(ToJson(json), json);
}

TEST(Json, IsBuiltPieceByPieceAndIndentsByTwoSpaces) {
    Json json = Json::Object({{"id", 1}, {"none", Json::Array()}});
    // Add turns a null member into an array, whereas the Add on an object further down throws.
    json.Set("list", nullptr).Add(3.3f);
    // Setting a name that exists keeps its place: "id" still prints first.
    json.Set("id", "seven");
    // JSON has no way to write NaN, so it prints as null.
    json.Set("nan", std::nan(""));

    EXPECT_EQ(json.ToString(JsonStyle::Indented), R"({
  "id": "seven",
  "none": [],
  "list": [
    3.3
  ],
  "nan": null
})");
    EXPECT_EQ(json.Find("absent"), nullptr);
    EXPECT_THROW(json.At("absent"), InvalidDataException);
    EXPECT_THROW(json.Add(1), InvalidDataException);
}

TEST(Json, RefusesMalformedAndBottomlessText) {
    for (const char* text : {"", "{", "[1,]", "{} {}", R"({"a" 1})", "1e999", "\"\xff\""}) {
        EXPECT_THROW(Json::Parse(text), InvalidDataException) << text;
    }
    const auto nested = [](std::size_t depth) {
        return std::string(depth, '[') + std::string(depth, ']');
    };
    EXPECT_NO_THROW(Json::Parse(nested(Json::MaxDepth)));
    // This depth must end in an exception and not in an exhausted call stack.
    EXPECT_THROW(Json::Parse(nested(1'000'000)), InvalidDataException);
}

// A reader would see only one of the two members; which one would be the reader's choice.
TEST(Json, RefusesANameThatItsObjectHoldsTwiceAndSaysWhere) {
    const auto failure = [](std::string_view text) {
        try {
            Json::Parse(text, RepeatedNames::Refuse);
        } catch (const InvalidDataException& thrown) {
            return thrown.GetMessage();
        }
        return std::string("no failure");
    };
    EXPECT_EQ(failure(R"({"a": 1, "a": 2})"), "a: the object already holds a member of this name");
    EXPECT_EQ(failure(R"({"x": [{}, {"b": {"c": 1, "c": 1}}]})"),
              "x[1].b.c: the object already holds a member of this name");
    // Siblings and nested objects may reuse a name.
    EXPECT_NO_THROW(
        Json::Parse(R"([{"a": 1}, {"a": 2}, {"b": {"b": {"b": 1}}}])", RepeatedNames::Refuse));
}

// As the readers say a number past its field's range, where it is written.
TEST(Json, SaysWhereANumberPastAnyDoubleIsWritten) {
    const auto failure = [](std::string_view text) {
        try {
            Json::Parse(text);
        } catch (const InvalidDataException& thrown) {
            return thrown.GetMessage();
        }
        return std::string("no failure");
    };
    EXPECT_EQ(failure(R"({"Wall": {"Base": {"Blood": 1e400}}})"),
              "Wall.Base.Blood: the number is out of range");
    EXPECT_EQ(failure(R"({"x": [{}, {"b": [1, -1e999]}]})"),
              "x[1].b[1]: the number is out of range");
    EXPECT_EQ(failure("1e400"), "the number is out of range");
    EXPECT_EQ(Json::Parse("[1e308]").GetElements()[0].As<double>(), 1e308);
}

// What other programs send is read as before: both members stay, and a look-up sees the last.
TEST(Json, KeepsARepeatedNameUnlessToldToRefuseIt) {
    const Json json = Json::Parse(R"({"id": 1, "id": 2})");
    EXPECT_EQ(json.GetMembers().size(), 2u);
    EXPECT_EQ(json.At("id").As<int>(), 2);
}

} // namespace
} // namespace Wallkeep
