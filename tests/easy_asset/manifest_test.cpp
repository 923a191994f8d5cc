/*
 * Checks how a manifest turns into a bundle query, which manifests are refused, and how the packer
 * produces one from a project folder. Most tests fill the fixture's manifest record by record,
 * spoil or extend it, and then build a query from it. Building the query is what validates the
 * tables and logs duplicate names, so the manifest has to be complete before that call.
 */
#include <filesystem>
#include <functional>

#include "base/files.h"
#include "easy_asset/asset_name_build_helper.h"
#include "easy_asset/content_packer.h"
#include "easy_asset/packed_bundle_query.h"
#include "tests/support/easy_asset/asset_test.h"

namespace Wallkeep::EasyAsset {
namespace {

using Data = CompatibilityAssetBundleManifestData;
using testing::ElementsAre;

struct ManifestTest : AssetTest {
    // Keys and values belong together by index, so both grow here in step. Each bundle gets CRC 7
    // and the same hash, on which later expectations rest. Change the returned record before the
    // next call, which may move the list's elements.
    AdressesDetails& Add(const std::string& name, const Names& dependencies = {}) {
        Manifest.m_Keys.push_back(name);
        Manifest.m_Values.push_back({name, 7, "0aF", dependencies});
        return Manifest.m_Addresses.emplace_back(AdressesDetails{name, name});
    }

    // Throws if the manifest does not hold together. Without a built-in manifest no bundle counts
    // as a streaming asset.
    PackedBundleQuery MakeQuery(const Data* builtIn = nullptr) {
        return {Manifest, builtIn, *this, nullptr};
    }
};

// For "a" the walk goes through "b" to "c", then to "d", and lists each bundle after its own
// dependencies, with "c" once: c, b, d. In the cycle, "x" reaches itself through "y" and so
// appears in its own list.
TEST_F(ManifestTest, DependenciesComeBeforeTheirUsersAndACycleOrALongChainEnds) {
    Add("a", {"b", "d"});
    Add("b", {"c"});
    Add("c");
    Add("d", {"c"});
    Add("x", {"y"});
    Add("y", {"x"});
    PackedBundleQuery query = MakeQuery();
    const auto dependenciesOf = [&](std::string_view bundle) {
        Names names;
        for (const BundleInfo* info : query.GetBundleDependBundleInfos(bundle)) {
            names.push_back(info->BundleName);
        }
        return names;
    };
    EXPECT_THAT(dependenciesOf("a"), ElementsAre("c", "b", "d"));
    EXPECT_THAT(dependenciesOf("x"), ElementsAre("x", "y"));
    // Equal addresses show that the list is kept and not built anew for each question.
    EXPECT_EQ(&query.GetBundleDependBundleInfos("a"), &query.GetBundleDependBundleInfos("a"));

    AssetBundleManifest chain;
    // Each number depends on the next. The last, "50000", has no entry of its own and is still
    // listed, first because it is deepest. A walk that recursed once per link could exhaust the
    // stack at this length.
    for (int i = 0; i < 50'000; ++i) {
        chain.Details.Add(std::to_string(i), {.m_Dependencies = {std::to_string(i + 1)}});
    }
    EXPECT_EQ(chain.GetAllDependencies("0").front(), "50000");
}

TEST_F(ManifestTest, TheFirstOfTwoNamesWins) {
    for (const std::string bundle : {"first", "second"}) {
        AdressesDetails& record = Add(bundle);
        record.m_AssetNames = record.m_Addresses = {"Shared", bundle};
    }
    // The record of "second" claims a scene called "first", a name that the first bundle already
    // uses for an asset. Scenes and assets share one set of names.
    Manifest.m_Addresses.back().m_Scenes = {"first"};
    // The keys now are first, second, first, surplus, against three values. The repeated key must
    // not replace the earlier entry, so the CRC stays 7 and not 8, and the key without a value is
    // tolerated.
    Manifest.m_Keys.insert(Manifest.m_Keys.end(), {"first", "surplus"});
    Manifest.m_Values.push_back({"first", 8, "1"});

    const PackedBundleQuery query = MakeQuery();
    EXPECT_EQ(query.GetAssetMainBundleInfo("Shared")->EngineCRC, 7u);
    EXPECT_EQ(query.GetAssetMainBundleInfo("Nothing"), nullptr);
    // "Shared" belongs to "first", so both names lead to one bundle, listed once. The empty name
    // is logged and skipped, and the order is that of the first need.
    EXPECT_THAT(query.GetToDownloadAssetsBundles(Names{"second", "", "Shared", "first"}),
                ElementsAre("second", "first"));
    EXPECT_THAT(Errors,
                ElementsAre("asset [Shared] name duplicated !", "Scene [first] name duplicated !",
                            "assetName intended to download is null !"));
}

TEST_F(ManifestTest, ABuiltInCopyNeedsTheSameHashAndCrc) {
    Add("same").m_FileName = "same.file";
    Add("crc");
    Add("hash");
    Data builtIn = Manifest;
    // Index 1 is "crc" and index 2 is "hash", in the order of the Add calls. Each differs from the
    // built-in copy in just that one value.
    builtIn.m_Values[1].m_Crc = 8;
    builtIn.m_Values[2].m_Hash = "1";
    const PackedBundleQuery query = MakeQuery(&builtIn);
    EXPECT_EQ(query.GetBundleInfo("same")->StreamingAssetPath,
              Folder.PathOf("streaming/EasyAsset/same.file"));
    EXPECT_EQ(query.GetBundleInfo("same")->RemoteURL, Server.GetUrl() + "/same.file");
    EXPECT_FALSE(query.GetBundleInfo("crc")->IsStreamingAsset());
    EXPECT_FALSE(query.GetBundleInfo("hash")->IsStreamingAsset());
    EXPECT_FALSE(MakeQuery().GetBundleInfo("same")->IsStreamingAsset());
}

TEST_F(ManifestTest, NamesAndHashesThatAreUnsafeAsPathsAreRefused) {
    Add("a");
    for (std::string* field :
         {&Manifest.m_Keys[0], &Manifest.m_Values[0].m_FileName, &Manifest.m_Values[0].m_Hash,
          &Manifest.m_Addresses[0].m_BundleName, &Manifest.m_Addresses[0].m_FileName}) {
        // Kept so that the field can be put back after its round; each refusal then has a single
        // cause. Both ways in are tested, parsing the JSON and building a query from a manifest
        // already in memory.
        const std::string sound = *field;
        for (const char* hostile :
             {"", ".", "..", "/etc/a", "a/../../b", "..\\a", "a/./b", "C:a"}) {
            *field = hostile;
            EXPECT_THROW(Data::FromJson(ToJson(Manifest).ToString()), InvalidDataException)
                << hostile;
            EXPECT_THROW(MakeQuery(), InvalidDataException) << hostile;
        }
        *field = sound;
    }
    EXPECT_FALSE(Data::FromJson(ToJson(Manifest).ToString()).m_NecessaryPackages);
}

TEST_F(ManifestTest, TablesThatDoNotFitTogetherAreRefused) {
    // The first entry repeats a whole bundle. A repeated key alone is accepted, as the test of
    // duplicate names shows; here the address record is there twice as well.
    const std::function<void()> faults[] = {
        [&] { Add("a"); },
        [&] { Add("b", {"unknown"}); },
        [&] { Add("b").m_AssetNames = {"NoAddress"}; },
        [&] { Add("b").m_FileSize = -1; },
        [&] { Manifest.m_Values.clear(); },
        [&] { Manifest.m_Values[0].m_Hash = "xyz"; },
    };
    for (const auto& spoil : faults) {
        // Each fault starts from a fresh manifest with the one sound bundle "a", on which the
        // faults build. The index of the fault is printed on failure.
        Manifest = {};
        Add("a");
        spoil();
        EXPECT_THROW(MakeQuery(), InvalidDataException) << &spoil - faults;
    }
}

TEST(AssetNameTest, OnlyResourceAddressesAreShortened) {
    // The resource prefix goes, and so does what follows a dot, even a dot in a folder name:
    // "a.b/c" becomes "a". The ".mat" ending is kept, and addresses outside the resource folder
    // stay whole.
    const std::pair<const char*, const char*> cases[] = {
        {"Assets/Resource/UI/Main.asset", "UI/Main"},
        {"Assets/Resource/Fx/glow.mat", "Fx/glow.mat"},
        {"Assets/Resource/a.b/c", "a"},
        {"Assets/Resource/plain", "plain"},
        {"Assets/Other/x.png", "Assets/Other/x.png"},
    };
    for (const auto& [address, name] : cases) {
        std::string validated;
        const auto validator = [&](auto, auto, std::string_view result) { validated = result; };
        EXPECT_EQ(AssetNameBuildHelper::GetAssetName("bundle", address, validator), name);
        EXPECT_EQ(validated, name);
    }
}

TEST_F(ManifestTest, ThePackerTakesWholeFoldersAndWritesNothingForFaultyContent) {
    const auto write = [&](const std::string& path, std::string_view text) {
        WriteFileAtomically(Folder.PathOf("project/" + path), AsBytes(text));
    };
    const auto pack = [&](std::string_view plan) {
        write("bundles.json", plan);
        return PackContent(Folder.PathOf("project"), Folder.PathOf("output"));
    };
    write("Assets/Resource/B.txt", "b");
    write("Assets/Resource/A/Town.scene", "{}");
    write("Assets/Resource/A/C.template", "{}");
    write("Code.bytes", "code");
    write("Bad.template", "{");

    // In turn: a repeated bundle name, a name that climbs out of the folder, an unknown
    // dependency, a missing path, a template that does not parse, and one file claimed by two
    // bundles. None may leave even an output folder behind.
    for (const char* plan :
         {R"([{"Name": "a"}, {"Name": "a"}])", R"([{"Name": "../a"}])",
          R"([{"Name": "a", "Dependencies": ["b"]}])", R"([{"Name": "a", "Paths": ["Nothing"]}])",
          R"([{"Name": "a", "Paths": ["Bad.template"]}])",
          R"([{"Name": "a", "Paths": ["Code.bytes"]},
                                 {"Name": "b", "Paths": ["Code.bytes"]}])"}) {
        EXPECT_THROW(pack(plan), IOException) << plan;
    }
    EXPECT_FALSE(std::filesystem::exists(Folder.PathOf("output")));

    const char* plan = R"([{"Name": "a", "Paths": ["Code.bytes", "Assets"]}])";
    const Data before = pack(plan);
    // The names come out sorted, although the plan lists "Code.bytes" before the folder. The scene
    // is kept apart, under its bare name without its folder.
    EXPECT_THAT(before.m_Addresses[0].m_AssetNames, ElementsAre("A/C", "B", "Code.bytes"));
    EXPECT_THAT(before.m_Addresses[0].m_Scenes, ElementsAre("Town"));
    EXPECT_EQ(ToJson(pack(plan)), ToJson(before));
    // The new text is as long as the old one, so the hash has to follow the content and not the
    // size.
    write("Code.bytes", "edit");
    EXPECT_NE(pack(plan).m_Values[0].m_Hash, before.m_Values[0].m_Hash);
}

} // namespace
} // namespace Wallkeep::EasyAsset
