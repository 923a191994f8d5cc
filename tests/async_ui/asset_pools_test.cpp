/*
 * Checks when the sprite and audio clip pools let their assets go, and how they answer failed
 * loads and misuse. A test takes an asset through an allocate operation, gives it back with Free
 * where a count is held, and then moves time on, because release waits for a periodic check. Frame
 * time brings that check about, while a clip's age is read from a manual clock, so the clip tests
 * have to move both.
 */
#include "app_client/resource_pool.h"
#include "async_ui/atlas_sprite_pool.h"
#include "async_ui/audio_clip_pool.h"
#include "base/format.h"
#include "base/text.h"
#include "tests/async_ui/async_ui_fixture.h"
#include "tests/support/base/manual_clock.h"

namespace Wallkeep::AsyncUIManager {
namespace {

using testing::ElementsAre;

struct AssetPoolTest : AsyncUITest {
    // The operation must already be done, so a test that holds loads completes them first. The
    // result is read before Destroy(false), which leaves the pool's count with the caller.
    template <class T>
    static T* Take(IAllocateAsyncOperation<T>* operation) {
        EXPECT_TRUE(Require(operation, "The operation").IsDone());
        T* result = operation->GetResult();
        operation->Destroy(false);
        return result;
    }

    // The Ref turns false when the sprite is destroyed, so a test can still ask about it after its
    // atlas has gone.
    static Engine::Ref<Engine::Sprite> TakeSprite(std::string_view name) {
        return Take<Engine::Sprite>(AtlasSpritePool::CreateAllocateAsyncOperation("Icons", name));
    }

    static Engine::AudioClip* TakeClip(std::string_view name, bool manualRelease) {
        return Take<Engine::AudioClip>(
            AudioClipPool::CreateAllocateAsyncOperation(name, manualRelease));
    }

    // The manual clock moves first, so the check that the 30-second frame sets off already sees
    // the new age.
    void CheckAfter(std::int64_t seconds) {
        Clock.AdvanceMilliseconds(seconds * 1000);
        Step(30.0f);
    }

    ManualClock& Clock = ManualClock::Install();
};

TEST_F(AssetPoolTest, AnAtlasGoesAtTheCheckAfterItsLastSpriteCameBack) {
    const auto coin = TakeSprite("Coin");
    EXPECT_EQ(TakeSprite("Coin"), coin);
    EXPECT_FALSE(TakeSprite("Missing"));
    AtlasSpritePool::Free(coin);
    Step(30.0f);
    AtlasSpritePool::Free(coin);
    // The count reaches zero with the second Free, but Gem is taken before the next check, which
    // therefore has to keep the atlas.
    const auto gem = TakeSprite("Gem");
    Step(30.0f);
    AtlasSpritePool::Free(gem);
    Step(29.0f);
    EXPECT_FALSE(WasReleased("Icons"));

    Step(1.0f);
    EXPECT_FALSE(coin);
    EXPECT_TRUE(TakeSprite("Coin"));
    EXPECT_THAT(Loader.Calls, ElementsAre("load Icons 0", "release Icons", "load Icons 0"));
}

TEST_F(AssetPoolTest, MisuseIsReportedAndChangesNoCount) {
    const auto coin = TakeSprite("Coin");
    const auto gem = TakeSprite("Gem");
    AtlasSpritePool::Free(coin);
    // The second Free of Coin must not use up Gem's count. If it did, the check below would
    // release the atlas and `gem` would turn false.
    AtlasSpritePool::Free(coin);
    AtlasSpritePool::Free(nullptr);
    AudioClipPool::Free("");
    EXPECT_EQ(AtlasSpritePool::GetSprite("Other", "Coin"), nullptr);
    EXPECT_EQ(AudioClipPool::GetAudioClip("Other", false), nullptr);
    // Unlike GetAudioClip, this returns null without adding an error, so the list below names the
    // clip "Other" once.
    EXPECT_EQ(AudioClipPool::CreateAllocateAsyncOperation("Other", false), nullptr);
    // A name of megabytes from content makes a short line.
    const std::string longName(1 << 20, 'x');
    EXPECT_EQ(AudioClipPool::GetAudioClip(longName, false), nullptr);
    Step(30.0f);
    EXPECT_TRUE(gem);
    EXPECT_THAT(GetErrors(),
                ElementsAre("Coin: free sprite is not allocated",
                            "not found spriteAtlas : Other , And not supported syncload !",
                            "not found audio clip : Other , And not supported syncload !",
                            Format("not found audio clip : {0} , And not supported syncload !",
                                   ShownName{longName})));
    EXPECT_THAT(EngineLog.Take(),
                ElementsAre("Warning: free sprite is null", "Warning: free audioClip is null"));
}

TEST_F(AssetPoolTest, ARequestAfterAFailedLoadLoadsAfresh) {
    Loader.HoldLoads();
    Loader.Add("Late", "");
    auto* failed = AudioClipPool::CreateAllocateAsyncOperation("Late", false);
    EXPECT_FALSE(failed->IsDone());
    Loader.CompleteLoads();

    Loader.AddAsset("Late", std::make_shared<Engine::AudioClip>("Late", 1.0f));
    // `failed` has not been destroyed yet, so the pool must start a new load here and not share
    // the one that ended without a clip.
    auto* retried = AudioClipPool::CreateAllocateAsyncOperation("Late", false);
    Loader.CompleteLoads();
    EXPECT_EQ(Take<Engine::AudioClip>(failed), nullptr);
    EXPECT_NE(Take<Engine::AudioClip>(retried), nullptr);
}

TEST_F(AssetPoolTest, ALoadThatEndedUnannouncedDoesNotBlockItsNameForGood) {
    Loader.HoldLoads();
    Loader.Add("Late", "");
    auto* stranded = AudioClipPool::CreateAllocateAsyncOperation("Late", false);
    // As a forced unload does.
    AppClient::ResourcePool::LoadResourceAsync<Engine::AudioClip>("Late", 0)->Completed.Clear();
    Loader.CompleteLoads();

    Loader.AddAsset("Late", std::make_shared<Engine::AudioClip>("Late", 1.0f));
    auto* retried = AudioClipPool::CreateAllocateAsyncOperation("Late", false);
    Loader.CompleteLoads();
    EXPECT_NE(Take<Engine::AudioClip>(stranded), nullptr);
    EXPECT_NE(Take<Engine::AudioClip>(retried), nullptr);
}

TEST_F(AssetPoolTest, AClipLastsThirtyThousandSecondsFromItsLastUse) {
    TakeClip("Hit", false);
    TakeClip("Win", false);
    CheckAfter(10);
    TakeClip("Hit", false);
    // The clock now stands at 29999, one second short for Win. At 30000 Win goes, while Hit, used
    // again at 10, is only 29990 old and lasts until 30010.
    CheckAfter(29989);
    EXPECT_FALSE(WasReleased("Win"));
    CheckAfter(1);
    EXPECT_TRUE(WasReleased("Win"));
    EXPECT_FALSE(WasReleased("Hit"));
    CheckAfter(10);
    EXPECT_TRUE(WasReleased("Hit"));
}

TEST_F(AssetPoolTest, AHeldClipOutlastsAutomaticRequestsAndTheirCancellation) {
    AudioClipPool::SetReleaseCheckConfig(0, 100);
    TakeClip("Hit", false);
    TakeClip("Hit", true);
    TakeClip("Hit", false);
    AudioClipPool::CreateAllocateAsyncOperation("Hit", false)->Destroy(true);
    // Hit is ten times past its limit of 100 here but still held by the manual request.
    // WasReleased searches the whole history, so the check after Free covers this moment too.
    CheckAfter(1000);
    AudioClipPool::Free("Hit");
    CheckAfter(99);
    EXPECT_FALSE(WasReleased("Hit"));
    CheckAfter(1);
    EXPECT_TRUE(WasReleased("Hit"));
}

} // namespace
} // namespace Wallkeep::AsyncUIManager
