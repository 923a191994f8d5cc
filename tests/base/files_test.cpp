/*
 * Tests whole-file reads and writes in a temporary folder, and the check that keeps a relative
 * name inside its folder. The name checks work on text alone and need no files.
 */
#include "base/files.h"

#include <gmock/gmock.h>

#include <filesystem>

#include "base/exception.h"
#include "base/temp_folder.h"

namespace Wallkeep {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Files, AWriteMakesFoldersReplacesTheFileAndLeavesNoDraft) {
    const TempFolder folder;
    const std::string path = folder.PathOf("saves/slot.json");
    const Bytes large(100'000, 7);
    WriteFileAtomically(path, large);
    EXPECT_EQ(ReadAllBytes(path), large);
    // Shorter than the first content, so leftovers would show; the byte order mark is dropped on
    // reading as text.
    WriteFileAtomically(path, AsBytes("\xEF\xBB\xBF{}"));
    EXPECT_EQ(ReadAllText(path), "{}");

    EXPECT_THROW(WriteFileAtomically(folder.PathOf("saves"), large), IOException);
    const std::filesystem::recursive_directory_iterator entries(folder.GetPath());
    // The saves folder and slot.json make two; a draft left by any of the three writes would add a
    // third.
    EXPECT_EQ(std::distance(begin(entries), end(entries)), 2);
}

TEST(Files, AFailedReadNamesTheFile) {
    const TempFolder folder;
    EXPECT_THAT([&] { ReadAllBytes(folder.PathOf("absent.bin")); },
                ThrowsMessage<IOException>(HasSubstr("absent.bin")));
    EXPECT_THROW(ReadAllBytes(folder.GetPath()), IOException);
}

TEST(Files, ANameMustStayInsideItsFolder) {
    using namespace std::string_view_literals;
    for (const auto name : {"a.json"sv, "maps/a.json"sv, "./a"sv, "..a/b.."sv}) {
        EXPECT_TRUE(StaysInsideFolder(name)) << name;
    }
    // The sv suffix keeps the zero byte in the last name, which a C string would cut to "..".
    for (const auto name : {""sv, "./"sv, ".."sv, "a/../../b"sv, "a\\..\\..\\b"sv, "/etc/hosts"sv,
                            "\\a"sv, "C:a"sv, "..\0a"sv}) {
        EXPECT_FALSE(StaysInsideFolder(name)) << name;
    }
    EXPECT_EQ(JoinInsideFolder("content", "maps/a.json"), "content/maps/a.json");
    EXPECT_THROW(JoinInsideFolder("content", "../a"), ArgumentException);
}

} // namespace
} // namespace Wallkeep
