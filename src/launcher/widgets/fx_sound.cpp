/*
 * Plays one-shot sounds on whichever source is idle, after loading the clip asynchronously. `Play`
 * starts a coroutine and lets go of it; the coroutine picks a source, loads through this object's
 * loader context and only then decides whether to play. `DoStart` publishes the object in a
 * process-wide slot that `GetInstance` reads, and `DoDestroy` gives up the loader context.
 */
#include "launcher/widgets/fx_sound.h"

#include <algorithm>

#include "async_ui/load_extensions.h"
#include "async_ui/ui_view_context_manager.h"
#include "launcher/live/custom_config.h"
#include "platform/engine/scene_template.h"

namespace Wallkeep::GameMain {

using AsyncUIManager::UIViewContextManager;

namespace {

struct LastStarted {
    Engine::Ref<FXSound> Sound;
};

} // namespace

void FXSound::DescribeFields(FieldTable<FXSound>& fields) {
    fields.Add("m_audioSources", &FXSound::_audioSources);
}

FXSound* FXSound::GetInstance() {
    return ProcessWide<LastStarted>::Get().Sound.Get();
}

void FXSound::DoStart() {
    ProcessWide<LastStarted>::Get().Sound = this;
    for (const auto& source : _audioSources) {
        // A looping source would go on playing and never count as idle again in `PlayAsync`.
        source->IsLooping = false;
    }
}

void FXSound::DoDestroy() {
    UIViewContextManager::Instance().DestroyAsyncLoaderContext(&GetSceneObject());
}

std::shared_ptr<AsyncUIManager::IAsyncLoaderContext> FXSound::GetAsyncLoaderContext() {
    return UIViewContextManager::Instance().GetOrAddAsyncLoaderContext(GetSceneObject());
}

void FXSound::Play(std::string_view audioPath) {
    if (!audioPath.empty()) {
        PlayAsync(audioPath).Forget();
    }
}

Task<> FXSound::PlayAsync(std::string_view audioPath) {
    const auto idle = std::ranges::find_if(_audioSources,
                                           [](const auto& source) { return !source->IsPlaying(); });
    if (idle == _audioSources.end()) {
        co_return;
    }
    // Chosen before the load, so another sound may take it meanwhile; it is used all the same.
    const Engine::Ref<Engine::AudioSource> source = *idle;
    // The object may be destroyed while the load is suspended. `self` is therefore tested after
    // the wait, and ahead of `HasJustStarted`, which reads the object's members.
    const Engine::Ref<FXSound> self = this;
    auto load = AsyncUIManager::LoadAudioClipAsync(*GetAsyncLoaderContext(), audioPath, false);
    Engine::AudioClip* clip = co_await load;
    if (clip && self && !HasJustStarted(*clip)) {
        source->Clip = clip;
        source->Volume = static_cast<float>(
            Require(CustomConfig::Instance().GetConfig(), "The custom configuration")
                .GetSoundVolume());
        source->Play();
    }
}

bool FXSound::HasJustStarted(const Engine::AudioClip& clip) const {
    // Clips are compared by address, so this can be asked only once the load has delivered one.
    // For a clip of 2 seconds, a source at 0.8 gives 0.4 and blocks the new sound; at 1.0 it gives
    // exactly 0.5 and lets it through.
    return std::ranges::any_of(_audioSources, [&](const auto& source) {
        return source->IsPlaying() && source->Clip == &clip &&
               source->GetTime() / clip.GetLength() < 0.5f;
    });
}

} // namespace Wallkeep::GameMain
