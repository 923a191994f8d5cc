/*
 * Takes bundle content through encoding, recompression and loading, and checks that damaged files
 * and faulty indexes are refused. The tests build content with `MakeContent`, encode it, and put
 * it at the fixture's `Path`, which each `Write` replaces. `BundleRecompression` and `BundleLoad`
 * then read it from disk, run to their end by `Finish()`.
 */
#include <filesystem>

#include "base/files.h"
#include "base/temp_folder.h"
#include "platform/bundles/asset_bundle.h"
#include "platform/engine/assets.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep::Bundles {
namespace {

struct BundleFileTest : ProcessTest {
    static Bytes MakeContent(std::size_t size) {
        const PackedFile files[] = {{"a", Bytes(size, 'a')}, {"b", {'b'}}};
        return AssetBundle::BuildContent("name", files);
    }

    std::string Write(ByteSpan file) const {
        WriteFileAtomically(Path, file);
        return Path;
    }

    TempFolder Folder;
    // Must stay below `Folder`: members are initialised in the order of declaration, and this one
    // asks the folder for its path.
    std::string Path = Folder.PathOf("bundle");
};

TEST_F(BundleFileTest, EveryFormHasTheSameContentAndCrc) {
    const Bytes content = MakeContent(3'000'000);
    // Taken over the content and not the encoded file, so the same value serves for the LZ4 file
    // and the plain one.
    const std::uint32_t crc = ComputeCrc(content);
    Write(EncodeBundleFile(content, Compression::Lz4));
    EXPECT_LT(ReadAllBytes(Path).size(), content.size() / 100);

    const std::string plain = Folder.PathOf("new/plain");
    EXPECT_EQ(BundleRecompression(Path, plain, Compression::None, crc).Finish(),
              BundleResult::Success);
    EXPECT_TRUE(ReadAllBytes(plain) == EncodeBundleFile(content, Compression::None));
    // The file is sound here; a CRC that is off by one is enough to get null.
    EXPECT_EQ(AssetBundle::LoadFromFile(plain, crc + 1), nullptr);

    BundleLoad load(plain, crc);
    EXPECT_FALSE(load.Step());
    // One step has read about 0.35 of the 3,000,000 bytes, some 1,050,000, so the load is seen
    // partway before `Finish()` does the rest.
    EXPECT_NEAR(load.GetProgress(), 0.35f, 0.01f);
    ASSERT_EQ(load.Finish(), BundleResult::Success);
    const auto* asset =
        load.GetBundle()->LoadAsset("b", Engine::AssetType::Of<Engine::TextAsset>());
    EXPECT_EQ(dynamic_cast<const Engine::TextAsset&>(*asset).GetText(), "b");
    EXPECT_EQ(AssetBundle::FindLoaded("name"), load.GetBundle());
}

TEST_F(BundleFileTest, AFileCutChangedOrExtendedAnywhereIsRefusedAndLeavesNoCopy) {
    const Bytes content = MakeContent(100);
    const Bytes sound = EncodeBundleFile(content, Compression::Lz4);
    const std::string copy = Folder.PathOf("copies/copy");
    const auto isRefused = [&](ByteSpan file) {
        // No CRC is passed, so the refusal has to come from the file alone. The removal stands
        // last in the `&&` chain: the copy must be read first, and a copy with other content, or
        // one made from a file of another length, stays behind and fails the final check for an
        // empty folder.
        const BundleResult result =
            BundleRecompression(Write(file), copy, Compression::None).Finish();
        // A changed LZ4 block can be another spelling of the same content.
        const bool isHarmless =
            result == BundleResult::Success &&
            ReadAllBytes(copy) == EncodeBundleFile(content, Compression::None) &&
            file.size() == sound.size() && std::filesystem::remove(copy);
        return result != BundleResult::Success || isHarmless;
    };
    for (std::size_t i = 0; i < sound.size(); ++i) {
        Bytes changed = sound;
        // Flips all eight bits, so the byte differs whatever it was.
        changed[i] ^= 0xFF;
        EXPECT_TRUE(isRefused(changed)) << i;
        // Keeps the bytes before `i`; with `i` at 0 the file is empty.
        EXPECT_TRUE(isRefused(ByteSpan(sound).first(i))) << i;
    }
    Bytes extended = sound;
    extended.push_back(0);
    EXPECT_TRUE(isRefused(extended));
    EXPECT_TRUE(std::filesystem::is_empty(Folder.PathOf("copies")));
}

TEST_F(BundleFileTest, AHostileIndexIsRefusedEvenUnderARightCrc) {
    struct Fault {
        const char* What;
        int Offset;
        std::uint8_t Value;
    };
    const Fault faults[] = {
        {"name's length", 3, 0xFF}, {"count", 11, 0xFF},  {"kind", 17, 5},   {"same path", 30, 'a'},
        {"overlap", 32, 0},         {"offset", 35, 0xFF}, {"length", 36, 2},
    };
    // The byte is changed before encoding, so any checksum that the encoding computes fits the
    // faulty content, and only a check of the index itself can refuse it.
    for (const auto& [what, offset, value] : faults) {
        Bytes content = MakeContent(4);
        content.at(offset) = value;
        EXPECT_EQ(BundleLoad(Write(EncodeBundleFile(content, Compression::Lz4))).Finish(),
                  BundleResult::NotValidData)
            << what;
    }
}

} // namespace
} // namespace Wallkeep::Bundles
