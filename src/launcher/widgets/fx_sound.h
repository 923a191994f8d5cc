#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "async_ui/async_loader_context_interface.h"
#include "base/task.h"
#include "platform/engine/audio_source.h"

namespace Wallkeep::GameMain {

/// Plays sound effects on a fixed set of audio sources, at the player's volume.
class FXSound final : public Engine::Component, public AsyncUIManager::IAsyncLoaderContextProvider {
public:
    static void DescribeFields(FieldTable<FXSound>& fields);

    /// The last one that started; null before that, and once it is destroyed.
    static FXSound* GetInstance();

    /// Plays the clip once it has loaded. The sound is dropped when every source is busy, or the
    /// same clip is in its first half. A failure is logged and never reaches the caller.
    void Play(std::string_view audioPath);

    std::shared_ptr<AsyncUIManager::IAsyncLoaderContext> GetAsyncLoaderContext() override;

protected:
    void DoStart() override;
    void DoDestroy() override;

private:
    Task<> PlayAsync(std::string_view audioPath);
    bool HasJustStarted(const Engine::AudioClip& clip) const;

    std::vector<Engine::Ref<Engine::AudioSource>> _audioSources;
};

} // namespace Wallkeep::GameMain
