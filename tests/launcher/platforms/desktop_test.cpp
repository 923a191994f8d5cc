#include "base/exception.h"
#include "base/files.h"
#include "base/temp_folder.h"
#include "launcher/platforms/display_settings.h"
#include "launcher/platforms/file_dialogs.h"
#include "platform/engine/folders.h"
#include "platform/native/recording_desktop.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep::GameMain {
namespace {

using namespace DisplaySettings;
using testing::ElementsAre;

using DesktopTest = ProcessTest;

TEST_F(DesktopTest, AnImageIsCopiedOnlyWhenTheUserConfirms) {
    const TempFolder folder;
    Engine::SetFolders(Engine::Folders::Under(folder.GetPath()));
    const std::string shot = folder.PathOf("shot.png");
    const std::string kept = folder.PathOf("kept.png");
    WriteFileAtomically(shot, AsBytes("new"));
    WriteFileAtomically(kept, AsBytes("the old one"));
    WindowsImageSaver saver;
    std::vector<bool> outcomes;
    saver.OnSave = [&](IImageSaver&, bool saved) { outcomes.push_back(saved); };

    saver.Save(shot, "image/png");
    Native::RecordingDesktop& desktop = Native::RecordingDesktop::Install();
    saver.Save(shot, "image/png");
    desktop.ChosenPath = kept;
    EXPECT_THROW(saver.Save(folder.PathOf("absent.png"), "image/png"), IOException);
    saver.Save(shot, "image/png");

    EXPECT_THAT(outcomes, ElementsAre(false, false, true));
    EXPECT_EQ(ReadAllText(kept), "new");
    const Native::ShownDialog expected{true,
                                       {"Image(*.png;*.jpg;*.gif)", "*.png;*.jpg;*.gif"},
                                       Engine::GetFolders().PersistentData,
                                       "Save Image",
                                       "JPG|PNG|GIF",
                                       530952};
    EXPECT_EQ(desktop.GetDialogs().at(0), expected);
}

TEST_F(DesktopTest, TheOpenDialogGivesTheChosenPath) {
    const auto ask = [] { return OpenFileDialogHelper::GetOpenFileName("", "/in", "Open", "txt"); };
    EXPECT_EQ(ask(), std::nullopt);
    Native::RecordingDesktop& desktop = Native::RecordingDesktop::Install();
    desktop.ChosenPath = "/in/a.txt";
    EXPECT_EQ(ask(), "/in/a.txt");
    EXPECT_EQ(desktop.GetDialogs().at(0).InitialDir, "/in");
    EXPECT_FALSE(desktop.GetDialogs().at(0).IsSave);
}

TEST_F(DesktopTest, DisplayModesGiveEachSizeOnce) {
    EXPECT_EQ(GetCurrentScreenSize(SM_CXSCREEN), 0);
    EXPECT_TRUE(GetAllResolution().empty());
    EXPECT_FALSE(GetMaxResolution().IsValid());

    Native::RecordingDesktop& desktop = Native::RecordingDesktop::Install();
    for (const auto& [width, height] :
         {std::pair{800, 600}, {1600, 1200}, {800, 600}, {1920, 900}}) {
        desktop.DisplayModes.push_back({.dmDeviceName = {'T', 'V'},
                                        .dmBitsPerPel = 32,
                                        .dmPelsWidth = width,
                                        .dmPelsHeight = height,
                                        .dmDisplayFrequency = 60});
    }
    EXPECT_EQ(GetCurrentScreenSize(SM_CYSCREEN), 1920);
    EXPECT_THAT(GetAllResolution(),
                ElementsAre(Vector2{800, 600}, Vector2{1600, 1200}, Vector2{1920, 900}));
    Utils::ResolutionValue largest(1600, 1200);
    largest.Key = "does not count";
    EXPECT_EQ(GetMaxResolution(), largest);
    EXPECT_EQ(desktop.DisplayModes[0].ToString(), " 800×600  32Bits  60Hz  TV");
}

} // namespace
} // namespace Wallkeep::GameMain
