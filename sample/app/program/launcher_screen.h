#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene_object.h"

namespace Wallkeep::Sample {

/// Reads the launcher's scene as a player would: its tips, hints, download progress and dialogs.
class LauncherScreen {
public:
    explicit LauncherScreen(Engine::SceneObject& scene) : _scene(scene) {}

    /// Switches on the tips, which the launcher leaves hidden. From its second frame on.
    void ShowTips();
    /// The lines that are on the screen now and have not been before.
    std::vector<std::string> TakeNewLines();
    /// The open dialog's text, or else the notice of a failure or of maintenance, or else empty.
    std::string GetHint() const;
    /// The furthest that the loading bar has been seen, from 0 to 1.
    float GetShownProgress() const { return _shownProgress; }

private:
    /// 0 while the bar is hidden.
    float GetProgress() const;
    Engine::SceneObject& Find(std::string_view path) const;
    /// Empty while the label is hidden.
    std::string Read(std::string_view path) const;

    Engine::SceneObject& _scene;
    std::set<std::string> _seen;
    float _shownProgress = 0.0f;
};

} // namespace Wallkeep::Sample
