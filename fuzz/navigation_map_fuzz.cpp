// The input is a saved navigation map, or the records inside one.
#include "fight_core/navigation/navigation.h"
#include "fuzz/fuzzer.h"
#include "fuzz/map_input.h"

namespace Wallkeep {
namespace {

using AppCore::Navigation;

/// Nothing is in sight, so that every search goes by the way points.
struct BlindDetector final : AppCore::INavigationDetector {
    AppCore::CheckPlotResult CheckPlot(float, float, float, float) const override { return {}; }
    bool CanSee(Vector3, Vector3) const override { return false; }
};

void LoadAndSearch(MemoryStream stream) {
    Navigation map(std::make_unique<BlindDetector>());
    if (!Accepts([&] { map.LoadFromStream(stream); })) {
        return;
    }
    const Vector3 from(0.5f, 0.0f, 0.5f);
    const Vector3 to(1.5f, 0.0f, 1.5f);
    std::vector<Vector3> path;
    // A map may be saved before its vision map is complete.
    Accepts<KeyNotFoundException>([&] { map.FindPathWithWayPoint(from, to, path); });
    map.FindPathWithAStar(from, to, path, 8);
    map.RemoveIsolatedWayPoints();

    MemoryStream saved;
    map.SaveToStream(saved);
    saved.SetPosition(0);
    Navigation().LoadFromStream(saved);
}

} // namespace

void Fuzz(ByteSpan input) {
    LoadAndSearch(MemoryStream(CopyBytes(input)));
    LoadAndSearch(PackMap(Navigation::Version, input));
}

} // namespace Wallkeep
