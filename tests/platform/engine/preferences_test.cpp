/*
 * Checks that preferences outlive a restart, imitated within one process by resetting its state
 * and pointing it at the same temporary folder again.
 */
#include "platform/engine/preferences.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/files.h"
#include "base/temp_folder.h"
#include "platform/engine/folders.h"
#include "platform/engine/frame_loop.h"
#include "tests/support/base/process_test.h"
#include "tests/support/engine/engine_log_recorder.h"

namespace Wallkeep::Engine {
namespace {

struct PreferencesTest : ProcessTest {
    Preferences& Restart() {
        ResetProcessState();
        // The folders are set after the reset and before Instance() is asked for, so that the new
        // store looks in Root, which lives as long as the test.
        SetFolders(Folders::Under(Root.GetPath()));
        return Preferences::Instance();
    }

    TempFolder Root;
};

TEST_F(PreferencesTest, SavedValuesKeepTheirKindsAcrossARestart) {
    Preferences& before = Restart();
    before.SetInt("int", -2);
    before.SetFloat("whole", 2.0f);
    before.SetFloat("fraction", 3.3f);
    before.SetFloat("nan", std::nanf(""));
    before.SetString("text", "2 \"城墙\"");
    before.SetString("broken", "\xFF");
    before.SetInt("deleted", 1);
    before.DeleteKey("deleted");
    before.Save();
    before.SetInt("unsaved", 1);

    const Preferences& after = Restart();
    EXPECT_EQ(after.GetInt("int"), -2);
    EXPECT_EQ(after.GetFloat("whole"), 2.0f);
    EXPECT_EQ(after.GetFloat("fraction"), 3.3f);
    EXPECT_EQ(after.GetString("text"), "2 \"城墙\"");
    // 2.0 was saved as a float and must not come back as an int merely because it is whole, so the
    // fallback 9 is returned.
    EXPECT_EQ(after.GetInt("whole", 9), 9);
    EXPECT_FALSE(after.HasKey("deleted"));
    EXPECT_FALSE(after.HasKey("unsaved"));
}

TEST_F(PreferencesTest, QuittingSaves) {
    Restart().SetInt("key", 1);
    // Nothing calls Save() here, so the value can reach the next start only through Quit().
    FrameLoop::Instance().Quit();
    EXPECT_EQ(Restart().GetInt("key"), 1);
}

TEST_F(PreferencesTest, ADamagedFileCountsAsEmpty) {
    EngineLogRecorder log;
    const std::string path = Root.PathOf("damaged.json");
    // A text cut short, an array at the top, and an object with unusable members; the last shows
    // that one bad member costs the valid "a" as well.
    for (const std::string_view text : {"{\"a\": 1", "[1]", R"({"a": 1, "b": 1e99, "c": {}})"}) {
        WriteFileAtomically(path, AsBytes(text));
        Preferences::Instance().Open(path);
        EXPECT_FALSE(Preferences::Instance().HasKey("a"));
        EXPECT_THAT(log.Take(), testing::ElementsAre(testing::StartsWith("Warning")));
    }
}

} // namespace
} // namespace Wallkeep::Engine
