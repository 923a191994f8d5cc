/*
 * Builds bundles from inline files, packs them for a local content server, and runs an
 * `EasyAssets` against it. The calls go in order: `AddBundle` only collects, `Publish` packs and
 * fills `Manifest`, and `Start` hands that manifest over. Waiting means stepping engine frames,
 * whose update event drives `Assets`.
 */
#include "tests/support/easy_asset/asset_test.h"

#include <algorithm>
#include <random>

#include "base/files.h"
#include "base/format.h"
#include "easy_asset/content_packer.h"
#include "platform/engine/folders.h"
#include "tests/support/engine/step_until.h"

namespace Wallkeep::EasyAsset {

std::string MakeNoise(std::size_t size) {
    std::string noise(size, '\0');
    // The generator is made anew with its default seed, hence the equal bytes; `mutable` lets its
    // state advance from byte to byte.
    std::ranges::generate(noise, [random = std::minstd_rand()]() mutable {
        return static_cast<char>(random() >> 8);
    });
    return noise;
}

AssetTest::AssetTest() {
    Engine::SetFolders(Engine::Folders::Under(Folder.GetPath()));
    EasyAssetLogger::SetLogger(this);
    _updating = Engine::FrameLoop::Instance().OnUpdate.Subscribe([this] {
        if (Assets) {
            Assets->Update();
        }
    });
}

AssetTest::~AssetTest() {
    // Goes first, so that whatever it logs or unloads on its way out still finds this fixture, and
    // the check below covers engine log lines from that time too.
    Assets.reset();
    EasyAssetLogger::SetLogger(nullptr);
    EXPECT_THAT(EngineLog.Take(), testing::IsEmpty());
}

void AssetTest::AddBundle(const std::string& name, const Files& files, const Names& dependencies) {
    Names paths;
    for (const auto& [path, content] : files) {
        paths.push_back("Assets/Resource/" + path);
        WriteFileAtomically(Folder.PathOf("project/" + paths.back()), AsBytes(content));
    }
    // The plan is not emptied by `Publish`, so a later one packs the earlier bundles again.
    _plan.Add(Json::Object({{"Name", name},
                            {"Paths", ToJson(paths)},
                            {"Dependencies", ToJson(dependencies)},
                            {"Necessary", true}}));
}

void AssetTest::Publish() {
    WriteFileAtomically(Folder.PathOf("project/bundles.json"), AsBytes(_plan.ToString()));
    PackContent(Folder.PathOf("project"), Folder.PathOf("server"));
    Manifest = CompatibilityAssetBundleManifestData::FromJson(
        ReadAllText(Folder.PathOf("server/manifest.json")));
}

std::shared_ptr<InitializationOperation> AssetTest::Start(
    const CompatibilityAssetBundleManifestData* builtIn, bool simulates) {
    Assets = std::make_unique<EasyAssets>();
    Assets->OnBundleLoaderDestroyed +=
        [this](const std::string& name) { Unloaded.push_back(name); };
    return Await(Assets->Initialize(simulates, true, &Manifest, builtIn, *this));
}

void AssetTest::StepWhile(FunctionRef<bool()> condition) {
    StepUntil([&] { return !condition(); });
}

void AssetTest::Step(int frames) {
    // With 2 the condition sees 2, 1 and 0, so two frames run; zero or less runs none.
    StepWhile([&] { return frames-- > 0; });
}

std::shared_ptr<ResourceDownloaderOperation> AssetTest::Download(const Names& bundles) {
    const auto download = Assets->CreateDownloader(bundles);
    download->BeginDownload();
    return download;
}

std::shared_ptr<PreLoadBundlesOperation> AssetTest::Preload(const Names& bundles) {
    const auto preload = Assets->PreloadBundlesAsync(bundles);
    preload->BeginPreload();
    return preload;
}

AssetTest::Names AssetTest::TakeRequests() {
    Names requests;
    for (const Sample::HttpRequest& request : Server.TakeRequests()) {
        const auto range = request.Headers.find("range");
        // The path loses its first character, the slash: "/a" with the range "bytes=5-" becomes "a
        // bytes=5-".
        requests.push_back(request.Path.substr(1) +
                           (range == request.Headers.end() ? "" : " " + range->second));
    }
    return requests;
}

std::string AssetTest::GetCachePath(const std::string& bundle, const std::string& file) const {
    // The hash comes from the current `Manifest`, so a `Publish` that changes the bundle's hash
    // changes this path too.
    return Format("{0}/EasyAsset/CacheFiles/{1}/{2}/{3}", Engine::GetFolders().PersistentData,
                  bundle, Manifest.ToAssetBundleManifest().Details.Get(bundle).m_Hash, file);
}

std::string AssetTest::GetRemoteMainURL(std::string_view fileName) const {
    return Format("{0}/{1}", RemoteRoot, fileName);
}

} // namespace Wallkeep::EasyAsset
