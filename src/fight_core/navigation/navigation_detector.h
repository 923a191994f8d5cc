#pragma once

#include "platform/engine/vector3.h"

namespace Wallkeep::AppCore {

struct CheckPlotResult {
    bool Block = false;
    int PlotType = 0;
    float Height = 0.0f;
};

/// Tells the navigation what the terrain is like.
class INavigationDetector {
public:
    virtual ~INavigationDetector() = default;

    int TerrainLayer = 0;
    int StaticBlockLayer = 0;
    int SightStaticBlockLayer = 0;

    /// Probes the rectangle of that size around world (x, z).
    virtual CheckPlotResult CheckPlot(float x, float z, float width, float height) const = 0;
    virtual bool CanSee(Vector3 src, Vector3 dst) const = 0;
};

/// Reports flat, open ground everywhere, whatever the layers are. Fights rely on that.
class NavigationDetector final : public INavigationDetector {
public:
    CheckPlotResult CheckPlot(float, float, float, float) const override { return {}; }
    bool CanSee(Vector3, Vector3) const override { return true; }
};

} // namespace Wallkeep::AppCore
