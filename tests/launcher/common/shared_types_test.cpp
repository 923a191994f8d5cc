/*
 * Pins the behaviour of small launcher types: version parsing and comparison, integer vectors,
 * placeholder replacement, device kinds and optional JSON members. Two further tests show that the
 * default logger and local storage pass through to the engine, and how times become whole seconds.
 * The value tests stand alone, while those that touch process-wide services run in a process
 * fixture.
 */
#include <gmock/gmock.h>

#include <climits>
#include <map>

#include "base/json.h"
#include "launcher/common/client_operating_system.h"
#include "launcher/common/head_frame_setting.h"
#include "launcher/common/local_storage.h"
#include "launcher/common/logger.h"
#include "launcher/common/short_version.h"
#include "launcher/common/string_extensions.h"
#include "launcher/common/unix_timestamp.h"
#include "launcher/common/vector_int.h"
#include "platform/engine/preferences.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::GameMain {
namespace {

// A part that is no number, or is too big for an int, becomes 0 without spoiling the others:
// 2147483648.1 gives 0.1.0. Blanks and a sign around a number are accepted, missing parts are 0
// and a fourth is dropped.
TEST(ShortVersion, ReadsWhatItCanOfEachPart) {
    const std::pair<const char*, const char*> cases[] = {
        {"1.2", "1.2.0"},     {"", "0.0.0"},
        {"1.x.3", "1.0.3"},   {"v1.2.3", "0.2.3"},
        {"1.2.3.4", "1.2.3"}, {" +1 .-2. 3", "1.-2.3"},
        {"2", "2.0.0"},       {"2147483648.1", "0.1.0"}};
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(ShortVersion(text).ToString(), expected) << text;
    }
}

TEST(ShortVersion, ComparesByNumberAndMayIgnoreTheRevision) {
    EXPECT_GT(ShortVersion("1.10.0"), ShortVersion("1.9.9"));
    EXPECT_EQ(ShortVersion("1.2.9").CompareTo(ShortVersion("1.2.0")), 1);
    EXPECT_EQ(ShortVersion("1.2.9").CompareMainVerTo(ShortVersion("1.2.0")), 0);
    EXPECT_EQ(ShortVersion("1.2.9").CompareMainVerTo(ShortVersion("1.3.0")), -1);
}

TEST(VectorInt, WrapsAroundAndHashesItsComponents) {
    using Models::Vector2Int;
    using Models::Vector3Int;
    EXPECT_EQ((Vector2Int{INT_MAX, 1} + Vector2Int{1, 1}).ToString(), "(-2147483648,2)");
    EXPECT_EQ((Vector3Int{1, 2, INT_MIN} - Vector3Int{0, 3, 1}).ToString(), "(1,-1,2147483647)");
    // A fixed number, so a change to the hash formula shows up here.
    EXPECT_EQ((Vector3Int{1, 2, 3}).GetHashCode(), 158400);
}

TEST(Placeholders, AreReplacedOneAfterAnother) {
    using BaseTypes::StringExtensions::ReplaceWithPlaceholders;
    // Later pairs also see what earlier ones put in: ABa becomes BBa, then 77a. An empty key is
    // skipped, and case matters, so the small a stays.
    EXPECT_EQ(ReplaceWithPlaceholders("ABa", {{"A", "B"}, {"", "never"}, {"B", 7}}), "77a");
    EXPECT_EQ(ReplaceWithPlaceholders("{n}", std::map<std::string, int>{{"{n}", 3}}), "3");
}

TEST(SharedTypes, MiniGamesAreNeitherDesktopNorMobile) {
    using ClientOperatingSystemExtensions::ToClientDeviceType;
    EXPECT_EQ(ToClientDeviceType(ClientOperatingSystem::H5), ClientDeviceType::Desktop);
    EXPECT_EQ(ToClientDeviceType(ClientOperatingSystem::iOS), ClientDeviceType::Mobile);
    EXPECT_EQ(ToClientDeviceType(ClientOperatingSystem::WXMiniGame), ClientDeviceType::Undefined);
}

TEST(SharedTypes, AHeadFrameKeepsAbsentApartFromEmpty) {
    const auto setting = FromJson<HeadFrameSetting>(R"({"HeadFrame": "gold", "HeadTitle": ""})");
    EXPECT_EQ(setting, (HeadFrameSetting{"gold", std::nullopt, ""}));
}

using LauncherServicesTest = ProcessTest;

TEST_F(LauncherServicesTest, TheDefaultBackEndsAreTheEngines) {
    EngineLogRecorder log;
    // The text is logged as it is, not treated as a format that lacks its argument.
    Common::Logger::Instance().LogWarning("{0}");
    Common::Logger::Instance().LogError("bad");
    EXPECT_THAT(log.Take(), testing::ElementsAre("Warning: {0}", "Error: bad"));

    DefaultLocalStorage::Instance().SetInt("GameNoticeId", 4);
    EXPECT_EQ(Engine::Preferences::Instance().GetInt("GameNoticeId"), 4);
    DefaultLocalStorage::Instance().DeleteAll();
    EXPECT_EQ(DefaultLocalStorage::Instance().GetInt("GameNoticeId"), 0);
}

// 1900 ms after the epoch is second 1, not 2, and a time before the epoch gives 0 instead of a
// negative number.
TEST_F(LauncherServicesTest, TheClockTruncatesAndNeverGoesBelowZero) {
    using Clock = Common::DefaultUnixTimestamp;
    EXPECT_EQ(Clock::FromDateTime(Clock::Epoch() + TimeSpan::FromMilliseconds(1900)), 1);
    EXPECT_EQ(Clock::FromDateTime(Clock::Epoch() - TimeSpan::FromMilliseconds(1000)), 0);
}

} // namespace
} // namespace Wallkeep::GameMain
