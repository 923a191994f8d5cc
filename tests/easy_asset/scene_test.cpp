/*
 * Follows scenes from the load request through activation to unloading, and compares the root
 * objects of the world after each step. A single load replaces what is there, an additive one
 * joins it, and a suspended one waits until its provider is told to activate. Handles, bundles and
 * the scene list must agree whichever way a load ends.
 */
#include "platform/engine/scene_object.h"
#include "platform/engine/world.h"
#include "tests/support/easy_asset/asset_test.h"

namespace Wallkeep::EasyAsset {
namespace {

using Engine::SceneMode;
using testing::ElementsAre;
using testing::StartsWith;

// "Bad.scene" is a scene that cannot be built, and "Note.txt" is an asset that is no scene at all;
// the two fail in different ways.
struct SceneLoadingTest : AssetTest {
    SceneLoadingTest() {
        AddBundle("town", {{"Town.scene", R"({"Children": [{"Name": "Gate"}, {"Name": "Inn"}]})"},
                           {"Bad.scene", R"({"Layer": 99})"},
                           {"Note.txt", ""}});
        AddBundle("cave", {{"Cave.scene", R"({"Children": [{"Name": "Bat"}]})"}});
        Publish();
        Start();
    }

    // With suspends set, the load stops short of activation and the caller has to allow it through
    // the scene provider.
    std::shared_ptr<SceneHandle> Load(std::string_view name, SceneMode mode = SceneMode::Single,
                                      bool suspends = false) {
        return Assets->LoadSceneAsync(name, mode, suspends, 0);
    }

    // Lists root objects in the world's order, which the exact comparisons in the tests rely on.
    static Names GetRoots() {
        Names names;
        for (const Engine::SceneObject* root : Engine::World::Instance().GetRoots()) {
            names.push_back(root->GetName());
        }
        return names;
    }
};

TEST_F(SceneLoadingTest, ASingleSceneReplacesTheOthersAndCanBeReturnedToAtOnce) {
    // Cached, the scenes change well within one sweep of the providers.
    Await(Download({"town", "cave"}));
    Start();
    // Of these two objects only "Kept" may survive the single load of the town.
    Engine::SceneObject::Create("Kept").KeepAcrossScenes();
    Engine::SceneObject::Create("Splash");
    const auto town = Await(Load("Town"));
    // Asking again for the scene that is present yields the same handle. It starts no second load,
    // so the timing line is logged once.
    EXPECT_EQ(Load("Town"), town);
    EXPECT_THAT(GetRoots(), ElementsAre("Kept", "Gate", "Inn"));
    EXPECT_THAT(Infos, ElementsAre(StartsWith("load scene [Town] spent ")));

    Await(Load("Cave"));
    EXPECT_FALSE(town->IsValid());
    EXPECT_THAT(GetRoots(), ElementsAre("Kept", "Bat"));
    Await(Load("Town"));
    EXPECT_THAT(GetRoots(), ElementsAre("Kept", "Gate", "Inn"));
}

TEST_F(SceneLoadingTest, AnUnloadWaitsForTheLoadAndTakesOnlyThatSceneAndItsBundle) {
    Await(Load("Town"));
    Load("Cave", SceneMode::Additive);
    // The load of "Cave" has not been awaited. The unload has to let it finish first and then
    // leave the town alone.
    EXPECT_TRUE(Await(Assets->UnLoadSceneAsync("Cave"))->IsSuccess());
    EXPECT_THAT(GetRoots(), ElementsAre("Gate", "Inn"));
    EXPECT_THAT(Unloaded, ElementsAre("cave"));
    EXPECT_EQ(Assets->UnLoadSceneAsync("Cave")->GetError(), "Cave Is Not Loaded");
}

TEST_F(SceneLoadingTest, ASuspendedLoadWaitsForActivationAndForbidsTheEnd) {
    const auto town = Load("Town", SceneMode::Single, true);
    // Allowed too early, before the load has reached its waiting point, this has no effect. At
    // progress 0.9 there are still no roots, and the call has to be repeated below.
    town->GetSceneProvider()->SetAllowSceneActivation(true);
    StepWhile([&] { return town->GetProgress() < 0.9f; });
    EXPECT_THAT(GetRoots(), ElementsAre());
    EXPECT_THROW(Assets->Destroy(), InvalidOperationException);

    town->GetSceneProvider()->SetAllowSceneActivation(true);
    EXPECT_EQ(Await(town)->GetStatus(), EOperationStatus::Succeed);
}

TEST_F(SceneLoadingTest, AForcedUnloadCancelsASceneThatIsAboutToActivate) {
    const auto town = Load("Town", SceneMode::Single, true);
    StepWhile([&] { return town->GetProgress() < 0.9f; });
    town->GetSceneProvider()->SetAllowSceneActivation(true);
    // Comes after activation is allowed but before a frame carries it out, so neither a root nor a
    // scene entry may appear in the next two frames.
    Assets->ForceUnloadAllAssetsFromBundle("town");
    Step(2);
    EXPECT_THAT(GetRoots(), ElementsAre());
    EXPECT_TRUE(Engine::SceneManager::Instance().GetScenes().empty());
}

TEST_F(SceneLoadingTest, ABadSceneFailsAndLeavesThePresentOne) {
    Await(Load("Cave"));
    EXPECT_EQ(Await(Load("Bad"))->GetStatus(), EOperationStatus::Failed);
    EXPECT_EQ(Await(Load("Note"))->GetStatus(), EOperationStatus::Failed);
    EXPECT_THAT(Errors, ElementsAre("The load scene is invalid : Bad",
                                    "Failed to load scene : Assets/Resource/Note.txt"));
    // Both failures together leave a single entry in the engine's own log.
    EXPECT_EQ(EngineLog.Take().size(), 1u);
    EXPECT_THAT(GetRoots(), ElementsAre("Bat"));
}

} // namespace
} // namespace Wallkeep::EasyAsset
