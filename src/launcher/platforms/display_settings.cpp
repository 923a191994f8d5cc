#include "launcher/platforms/display_settings.h"

#include <algorithm>

namespace Wallkeep::GameMain::DisplaySettings {

namespace {

using Utils::ResolutionValue;

std::vector<ResolutionValue> ReadSizes() {
    std::vector<ResolutionValue> sizes;
    Native::IDesktop* desktop = Native::FindDesktop();
    for (int index = 0; desktop; ++index) {
        DEVMODE mode;
        mode.dmSize = sizeof(mode);
        if (!desktop->ReadDisplayMode(index, mode)) {
            break;
        }
        const ResolutionValue size(mode.dmPelsWidth, mode.dmPelsHeight);
        if (std::ranges::find(sizes, size) == sizes.end()) {
            sizes.push_back(size);
        }
    }
    return sizes;
}

std::int64_t CountPixels(const ResolutionValue& size) {
    return std::int64_t{size.Width} * size.Height;
}

} // namespace

int GetCurrentScreenSize(int index) {
    Native::IDesktop* desktop = Native::FindDesktop();
    return desktop ? desktop->GetScreenMetric(index) : 0;
}

std::vector<Vector2> GetAllResolution() {
    std::vector<Vector2> sizes;
    for (const ResolutionValue& size : ReadSizes()) {
        sizes.push_back({static_cast<float>(size.Width), static_cast<float>(size.Height)});
    }
    return sizes;
}

ResolutionValue GetMaxResolution() {
    const std::vector<ResolutionValue> sizes = ReadSizes();
    return sizes.empty() ? ResolutionValue() : *std::ranges::max_element(sizes, {}, CountPixels);
}

} // namespace Wallkeep::GameMain::DisplaySettings
