/*
 * Turns the launcher's scene into text lines and a progress value by looking up labels under fixed
 * paths. `TakeNewLines` is the step that changes state: it remembers the lines it gave and raises
 * the furthest progress, which `GetShownProgress` then reports. All reading goes through `Find`
 * and treats hidden objects as empty or 0.
 */
#include "sample/app/program/launcher_screen.h"

#include "base/checks.h"
#include "base/format.h"
#include "launcher/panels/live_tips.h"
#include "platform/engine/ui.h"

namespace Wallkeep::Sample {

void LauncherScreen::ShowTips() {
    Engine::SceneObject& panel = Find("Tips");
    auto& tips = Require(panel.GetComponent<GameMain::LiveTips>(), "The tips");
    tips.Init();
    tips.OnTick();
    panel.SetActive(true);
}

std::vector<std::string> LauncherScreen::TakeNewLines() {
    std::vector<std::string> lines;
    const auto add = [&](const std::string& line) {
        // `insert` tells whether the line is new, so a hint that stays for many frames, or comes
        // back later, is given once.
        if (_seen.insert(line).second) {
            lines.push_back(line);
        }
    };

    for (const std::string& text : {Read("ProgressHint"), GetHint()}) {
        if (!text.empty()) {
            add(text);
        }
    }
    if (const std::string tip = Read("Tips"); !tip.empty()) {
        add("Tip: " + tip);
    }
    // The bar runs a second time for the preload, which is not worth a second set of lines.
    if (const float progress = GetProgress(); progress > _shownProgress) {
        _shownProgress = progress;
        add(Format("{0,8} {1}", Read("Loading/Percent"), Read("Loading/Size")));
    }
    return lines;
}

float LauncherScreen::GetProgress() const {
    const Engine::SceneObject& bar = Find("Loading/Slider");
    return bar.IsActiveInHierarchy()
               ? Require(bar.GetComponent<Engine::Slider>(), "The loading bar").GetValue()
               : 0.0f;
}

std::string LauncherScreen::GetHint() const {
    for (const char* path : {"Privacy/Text", "Upgrade/Title", "SizeHint/Text", "Info/Text"}) {
        // The order of the paths is the precedence: an open dialog hides the text of "Info/Text".
        if (std::string text = Read(path); !text.empty()) {
            return text;
        }
    }
    return {};
}

Engine::SceneObject& LauncherScreen::Find(std::string_view path) const {
    return Require(_scene.GetTransform().Find(path), path).GetSceneObject();
}

std::string LauncherScreen::Read(std::string_view path) const {
    const Engine::SceneObject& label = Find(path);
    // A hidden parent counts too, so "Privacy/Text" reads as empty while "Privacy" is switched
    // off, whatever text it still holds.
    return label.IsActiveInHierarchy() ? Require(label.GetComponent<Engine::Text>(), path).Content
                                       : std::string();
}

} // namespace Wallkeep::Sample
