/*
 * Runs asset loading from the published content through download, cache, bundle and handle to the
 * finished asset. The fixture publishes three bundles that depend on one another in a row and
 * starts the asset system. Tests then request assets by name, await the handles and compare what
 * was requested from the server, what was unloaded and what was logged. Handles keep bundles
 * loaded until they are released, so the order of release and unload calls matters throughout. A
 * second fixture builds its own manager and calls its update directly, to observe single steps of
 * the loading walk.
 */
#include "base/files.h"
#include "easy_asset/packed_bundle_query.h"
#include "easy_asset/resource_manager.h"
#include "easy_asset/web_requesters.h"
#include "platform/bundles/asset_bundle.h"
#include "platform/bundles/bundle_loader.h"
#include "platform/engine/assets.h"
#include "platform/engine/scene_template.h"
#include "tests/support/easy_asset/asset_test.h"

namespace Wallkeep::EasyAsset {
namespace {

using namespace Engine;
using Sample::ContentFault;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The bundles form a chain: "lobby" needs "ui/icons", which needs "base". A load of "Lobby/Main"
// therefore asks for all three, and one of "Note" for "base" alone. "Broken.template" names a
// component type that does not exist, so its bundle loads but the asset does not.
struct LoadingTest : AssetTest {
    LoadingTest() {
        AddBundle("base", {{"Note.txt", "hello"}, {"Hit.clip", R"({"Length": 1.5})"}});
        AddBundle("ui/icons",
                  {{"Icons.atlas", R"({"Sprites": [{"Name": "Coin", "Rect": {"width": 32}}]})"}},
                  {"base"});
        AddBundle("lobby",
                  {{"Lobby/Main.template", R"({"Children": [{"Name": "Title"}]})"},
                   {"Broken.template", R"({"Components": [{"Type": "Nothing"}]})"}},
                  {"ui/icons"});
        Publish();
        Start();
    }

    // Returns the handle without waiting, so that a test can subscribe or release before
    // completion. An unknown name throws here already.
    template <class T>
    std::shared_ptr<AssetHandle> Load(std::string_view name) {
        return Assets->LoadAssetAsync<T>(name, 0);
    }

    // Awaits the load and returns the asset itself. The handle is let go without a Release, and
    // the tests go on using the reference afterwards. The cast to a reference throws if the asset
    // is of another type.
    template <class T>
    T& Get(std::string_view name) {
        return dynamic_cast<T&>(Require(Await(Load<T>(name))->GetAssetObject(), name));
    }

    static bool IsLoaded(std::string_view bundle) {
        return Bundles::AssetBundle::FindLoaded(bundle) != nullptr;
    }
};

TEST_F(LoadingTest, ASecondStartLoadsFromTheCacheAndDownloadsNothing) {
    // The first pass downloads all three bundles. The second starts again over the same cache
    // folder and must find everything there, hence 0 downloads and 0 requests.
    for (const int downloads : {3, 0}) {
        ASSERT_TRUE(Start()->IsSuccess());
        const Names necessary = Assets->GetNecessaryPackages().value();
        const auto download = Await(Download(necessary));
        EXPECT_TRUE(download->IsSuccess());
        EXPECT_EQ(download->GetTotalDownloadCount(), downloads);
        EXPECT_TRUE(Await(Preload(necessary))->IsSuccess());

        const Ref<SceneObject> original = &Get<SceneObject>("Lobby/Main");
        // The copy is an instance independent of its template: after Destroy the template is gone
        // and the Ref to it tests false, while the copy still has its child.
        const Ref<SceneObject> copy = &SceneTemplate::Instantiate(*original);
        EXPECT_EQ(copy->GetName(), "Main");
        EXPECT_EQ(Get<TextAsset>("Note").GetText(), "hello");
        EXPECT_EQ(Get<AudioClip>("Hit").GetLength(), 1.5f);
        EXPECT_EQ(Get<SpriteAtlas>("Icons").GetSprite("Coin")->GetRect().Width, 32.0f);
        EXPECT_EQ(Get<SpriteAtlas>("Icons").GetSprite("Gem"), nullptr);
        EXPECT_EQ(std::ssize(TakeRequests()), downloads);

        Assets->Destroy();
        EXPECT_FALSE(original);
        EXPECT_TRUE(copy->GetTransform().Find("Title"));
    }
    EXPECT_THAT(Errors, IsEmpty());
}

TEST_F(LoadingTest, AnAssetBringsItsDependenciesAndHoldsThemUntilItsLastHandleIsReleased) {
    const auto first = Load<SceneObject>("Lobby/Main");
    const auto second = Await(Load<SceneObject>("Lobby/Main"));
    const auto note = Await(Load<TextAsset>("Note"));
    EXPECT_THAT(TakeRequests(), UnorderedElementsAre("lobby", "ui/icons", "base"));
    // The second handle was awaited, not this one. Both stand for the same asset, so the first has
    // its object too.
    const Ref<Object> asset = first->GetAssetObject();
    EXPECT_EQ(second->GetAssetObject(), &*asset);
    EXPECT_EQ(second->GetOwnerBundleName(), "lobby");

    first->Release();
    // The repeated Release must not count against the second handle, which still holds the asset.
    // If it did, the unload that follows would take "lobby" away.
    first->Release();
    Assets->TryUnloadBundle("lobby");
    EXPECT_THAT(Unloaded, IsEmpty());

    second->Release();
    Assets->TryUnloadBundle("lobby");
    // With the last handle gone, "lobby" goes and takes "ui/icons" with it, while "base" stays
    // because the handle of "Note" still holds it.
    EXPECT_THAT(Unloaded, ElementsAre("lobby", "ui/icons"));
    EXPECT_FALSE(asset);
    EXPECT_TRUE(IsLoaded("base"));

    note->Release();
    Assets->UnloadUnusedAssets();
    EXPECT_FALSE(IsLoaded("base"));
    // The sweep has unloaded "base", yet the record of unloaded bundles does not grow: it still
    // lists the two from the explicit unload.
    EXPECT_EQ(Unloaded.size(), 2u);
}

TEST_F(LoadingTest, CompletedReachesDroppedHandlesAndLateSubscribersButNoReleasedHandle) {
    Names calls;
    const auto record = [&](std::string name) {
        return [&calls, name](IAssetHandle&) { calls.push_back(name); };
    };
    // The temporary handle is dropped at the end of this statement, and its callback must still
    // run once the load completes.
    Load<TextAsset>("Note")->Completed += record("dropped");
    const auto releasing = Load<TextAsset>("Note");
    const auto released = Load<TextAsset>("Note");
    // This callback runs ahead of the one on the other handle and releases both, so "released"
    // must not be recorded although its load has finished.
    releasing->Completed += [&](IAssetHandle& self) {
        self.Release();
        released->Release();
    };
    released->Completed += record("released");
    // The handle is already complete when this subscribes, so the callback has to be called
    // straight from the subscription. No later frame is stepped.
    Await(Load<TextAsset>("Note"))->Completed += record("late");
    EXPECT_THAT(calls, ElementsAre("dropped", "late"));
}

TEST_F(LoadingTest, ASynchronousWaitDownloadsAndLoadsWithoutAFrame) {
    Server.AddFault("/base", ContentFault::Fail);
    const auto handle = Load<SceneObject>("Lobby/Main");
    int completions = 0;
    handle->Completed += [&](IAssetHandle&) { ++completions; };
    // No frame is stepped before this call: it has to get through the failed request for "base"
    // and the loads of all three bundles by itself.
    handle->WaitForAsyncComplete();
    EXPECT_NE(handle->GetAssetObject(), nullptr);
    // Two ordinary frames follow, in which a second call of the completion callback would show up.
    Step(2);
    EXPECT_EQ(completions, 1);
}

TEST_F(LoadingTest, FailedLoadsSayWhy) {
    // An unknown name is refused at the request and leaves no entry in the error log. The two
    // cases after it fail later, inside the load, and do log.
    EXPECT_THAT([&] { Load<TextAsset>("Nothing"); },
                testing::ThrowsMessage<KeyNotFoundException>("asset path is invalid : 'Nothing'"));
    EXPECT_EQ(Await(Load<AudioClip>("Note"))->GetAssetObject(), nullptr);
    EXPECT_EQ(Await(Load<SceneObject>("Broken"))->GetStatus(), EOperationStatus::Failed);
    // The 'Nothing' in this list is the component type in "Broken.template", not the asset name
    // requested above.
    EXPECT_THAT(Errors, ElementsAre(HasSubstr("no AudioClip"), HasSubstr("'Nothing'")));
}

TEST_F(LoadingTest, AFailedDependencyFailsTheAssetUntilItIsUnloaded) {
    Server.AddFault("/base", ContentFault::Fail, 3);
    const auto failed = Await(Load<SpriteAtlas>("Icons"));
    EXPECT_THAT(failed->GetLastError(), HasSubstr("503"));
    // The release has to come first, because a bundle that a handle still holds is not unloaded.
    // After the unload a fresh load succeeds, so the failure does not outlast the failed bundle.
    failed->Release();
    Assets->TryUnloadBundle("ui/icons");
    EXPECT_NE(Await(Load<SpriteAtlas>("Icons"))->GetAssetObject(), nullptr);
}

TEST_F(LoadingTest, AForcedUnloadTakesHandlesAndPinsAndTheNextPreloadLoadsAgain) {
    Await(Preload({"lobby", "base"}));
    const auto handle = Await(Load<SceneObject>("Lobby/Main"));
    // Nothing goes here, since the preload pins its bundles and the handle holds "lobby". The
    // forced unload then disregards both, sparing the bundles it is given by name.
    Assets->UnloadUnusedAssets();
    Assets->ForceUnloadAllBundles(Names{"base"});
    EXPECT_THAT(Unloaded, ElementsAre("lobby", "ui/icons"));
    EXPECT_FALSE(handle->IsValid());
    EXPECT_EQ(handle->GetAssetObject(), nullptr);
    EXPECT_TRUE(IsLoaded("base"));

    EXPECT_TRUE(Await(Preload({"lobby"}))->IsSuccess());
    EXPECT_TRUE(IsLoaded("lobby"));
}

TEST_F(LoadingTest, DestructionAbortsOperationsSilentlyEvenFromOneOfTheirCallbacks) {
    // Created but not begun: BeginPreload is called on it further down, when its manager no longer
    // exists, and that must end in failure without a crash.
    const auto unstarted = Assets->PreloadBundlesAsync(Names{"base"});
    const auto handle = Load<TextAsset>("Note");
    const auto download = Download({"lobby", "base"});
    const auto preload = Preload({"lobby"});
    handle->Completed += [](IAssetHandle&) { ADD_FAILURE(); };
    download->OnDownloadOverCallback += [](auto&, bool) { ADD_FAILURE(); };
    preload->OnLoadOverCallback += [](auto&, bool) { ADD_FAILURE(); };
    // Destroys the whole asset system from inside a callback of one of its own operations, before
    // the request for the file has gone out. The request list is therefore still empty at the end.
    download->OnStartDownloadFileCallback += [&](auto&, auto) { Assets.reset(); };
    Step();
    unstarted->BeginPreload();

    Start();
    for (const auto status : {unstarted->GetStatus(), handle->GetStatus(), download->GetStatus(),
                              preload->GetStatus()}) {
        EXPECT_EQ(status, EOperationStatus::Failed);
    }
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(LoadingTest, TheFacadeInitialisesOnceAndRefusesRequestsAfterItsEnd) {
    EasyAssets assets;
    // Destroy before Initialize changes nothing. The next load reports a missing initialisation
    // rather than a disposed object.
    assets.Destroy();
    EXPECT_THROW(assets.LoadAssetAsync<TextAsset>("Note", 0), NullReferenceException);
    const auto first = assets.Initialize(false, true, &Manifest, nullptr, *this);
    const CompatibilityAssetBundleManifestData empty;
    // The second call returns the running operation and ignores the empty manifest. Had it been
    // taken over, the name "Note" would be unknown in the next line.
    EXPECT_EQ(assets.Initialize(false, true, &empty, nullptr, *this), first);
    EXPECT_NE(assets.LoadAssetAsync<TextAsset>("Note", 0), nullptr);

    assets.Destroy();
    assets.Destroy();
    // No frame has been stepped since Initialize, so the operation was still unfinished and is
    // ended as failed.
    EXPECT_EQ(first->GetStatus(), EOperationStatus::Failed);
    EXPECT_THROW(assets.LoadAssetAsync<TextAsset>("Note", 0), ObjectDisposedException);
}

TEST_F(LoadingTest, EditorSimulationReadsTheProjectAndNeedsNoServer) {
    // The published bundle says "hello", so "edited" can come only from this project file.
    WriteFileAtomically(Folder.PathOf("project/Assets/Resource/Note.txt"), AsBytes("edited"));
    Start(nullptr, true);
    EXPECT_EQ(Get<TextAsset>("Note").GetText(), "edited");
    EXPECT_TRUE(Get<SceneObject>("Lobby/Main").GetTransform().Find("Title"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

/// Drives a manager of its own by hand, over a cache that holds the bundle "base".
struct ResourceManagerTest : LoadingTest {
    // The download through the fixture's own asset system comes first. The second cache is then
    // opened on the same folder and finds "base" there, while "ui/icons" and "lobby" still have to
    // be downloaded.
    ResourceManagerTest() {
        Await(Download({"base"}));
        Cache->Initialize({Folder.PathOf("persistent/EasyAsset/CacheFiles"), "__data", "__info"});
        const auto initialization = std::make_shared<InitializationOperation>(Cache);
        OperationScheduler::Instance().StartOperation(initialization);
        Await(initialization);
        Manager->Initialize(false, true, 3, 10, Query,
                            std::make_shared<DownloadManager>(&WebRequesterFactory::Create));
    }

    void Pin(std::string_view bundle, std::uint32_t priority) {
        Manager->PreloadBundleAsync(*Query->GetBundleInfo(bundle), priority);
    }

    // The loader is used without a null test, so the bundle must have been pinned before, or be a
    // dependency of one that was.
    bool HasAskedForDownload(std::string_view bundle) const {
        return Manager->TryGetAssetBundleLoader(bundle)->IsCreatingDownloader();
    }

    // Has to be declared before the query, whose initialiser passes it on; members are initialised
    // in the order of their declaration.
    std::shared_ptr<BundleCache> Cache = std::make_shared<BundleCache>();
    std::shared_ptr<IBundleQuery> Query =
        std::make_shared<PackedBundleQuery>(Manifest, nullptr, *this, Cache);
    std::shared_ptr<ResourceManager> Manager = std::make_shared<ResourceManager>();
};

// The walk passes "ui/icons", which asks for its download, then "base", which succeeds from the
// cache and ends the walk. "lobby" gets its turn in the second update.
TEST_F(ResourceManagerTest, AfterADownloadIsAskedForTheWalkStopsAtTheFirstSuccess) {
    Pin("ui/icons", 0);
    Pin("lobby", 0);
    Manager->Update();
    EXPECT_TRUE(HasAskedForDownload("ui/icons"));
    EXPECT_TRUE(Manager->TryGetAssetBundleLoader("base")->IsDone());
    EXPECT_FALSE(HasAskedForDownload("lobby"));
    Manager->Update();
    EXPECT_TRUE(HasAskedForDownload("lobby"));
}

// Pinned second as in the test above, but with a higher priority, "lobby" is reached in the first
// update.
TEST_F(ResourceManagerTest, AHigherPriorityGoesToTheFrontOfTheWalk) {
    Pin("ui/icons", 0);
    Pin("lobby", 10000);
    Manager->Update();
    EXPECT_TRUE(HasAskedForDownload("lobby"));
}

TEST_F(ResourceManagerTest, LoadedBundlesAreSweptForUnheldProvidersEvery64thUpdate) {
    const auto handle =
        Manager->LoadAssetAsync(*Query->GetAssetInfo("Note"), AssetType::Of<TextAsset>(), 0);
    handle->WaitForAsyncComplete();
    handle->Release();
    // The provider must still exist before each of the 64 updates and be gone after the last.
    // Release alone does not remove it, and its bundle outlives it.
    for (int update = 1; update <= 64; ++update) {
        ASSERT_NE(Manager->TryGetAssetProvider("Note"), nullptr) << update;
        Manager->Update();
    }
    EXPECT_EQ(Manager->TryGetAssetProvider("Note"), nullptr);
    EXPECT_TRUE(IsLoaded("base"));
}

TEST_F(ResourceManagerTest, APreloadWithoutAListFailsAndOneWithNothingToStartSucceeds) {
    const auto run = [&](std::optional<std::vector<BundleInfo>> list, int countPerBatch) {
        const auto preload =
            std::make_shared<PreLoadBundlesOperation>(Manager, list, countPerBatch);
        preload->OnLoadProgressCallback += [](int, int, auto, auto) { ADD_FAILURE(); };
        preload->BeginPreload();
        Step();
        return preload;
    };
    EXPECT_EQ(run(std::nullopt, 2)->GetError(), "Download list is null.");
    EXPECT_TRUE(run(std::vector<BundleInfo>(), 2)->IsSuccess());
    // A batch size of 0 starts nothing, even with a bundle in the list, and has to end in success
    // instead of waiting for ever.
    EXPECT_TRUE(run(Query->GetBundleInfos(Names{"base"}), 0)->IsSuccess());
}

} // namespace
} // namespace Wallkeep::EasyAsset
