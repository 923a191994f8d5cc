#pragma once

#include <cstdint>
#include <map>

#include "base/process_state.h"
#include "platform/engine/frame_loop.h"

namespace Wallkeep::Engine {

enum class Key { F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12 };

/// The keys that debugging aids listen for. Main thread only.
class Keyboard {
public:
    static Keyboard& Instance() { return ProcessWide<Keyboard>::Get(); }

    /// For the host. The release belongs to the next frame.
    void Release(Key key) { _releaseFrames[key] = FrameLoop::Instance().GetFrameCount() + 1; }

    /// Whether the key came up in this frame.
    bool WasReleased(Key key) const {
        const auto found = _releaseFrames.find(key);
        return found != _releaseFrames.end() &&
               found->second == FrameLoop::Instance().GetFrameCount();
    }

private:
    std::map<Key, std::int64_t> _releaseFrames;
};

} // namespace Wallkeep::Engine
