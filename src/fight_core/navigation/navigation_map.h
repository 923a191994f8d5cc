#pragma once

#include <memory>

#include "fight_core/fwd.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/vector2.h"

namespace Wallkeep::AppCore {

class INavigationDetector;

/// Makes the navigation map of a battle scene, and gives it to the published fight controller when
/// it starts. The scene's `QuadTreeMap` must have the same bounds and step.
class NavigationMap final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<NavigationMap>& fields);

    /// Made and generated on first use.
    INavigation& GetNavigation();

    /// Generates the map again, or makes it when there is none, which generates it once.
    void Generate();
    void SetupDetector(INavigationDetector& detector) const;

private:
    void DoStart() override;
    void DoDestroy() override;
    void DoDrawGizmos() override;

    void DrawStaticBlocks();
    void DrawWayPoints();
    void DrawDyBlocks();

    Vector2 _min;
    Vector2 _max;
    Vector2 _step;
    int _wayPointNear = 1;
    float _nearestWayPointRange = 40.0f;
    int _terrainLayer = 0;
    int _staticBlockLayer = 0;
    int _sightStaticBlockLayer = 0;

    /// The height at which the grid is drawn.
    int _suspensionHeight = 0;
    /// From this count on, a cell is drawn as blocked.
    int _dyBlockCount = 1;
    Color _gridColor = Color::Red;
    Color _staticBlockColor = Color::Gray;
    Color _wayPointColor = Color::Blue;
    Color _wayPointVisionColor = Color::Green;
    Color _dyBlockColor = Color::Cyan;
    bool _isShowAll = true;
    bool _isShowGrid = true;
    bool _isShowStaticBlocks = true;
    bool _isShowWayPoints = true;
    bool _isShowDyBlocks = true;
    // Scenes carry these two, but no path is drawn.
    Color _pathColor = Color::Blue;
    bool _isShowPath = true;

    std::shared_ptr<INavigation> _navigation;
};

} // namespace Wallkeep::AppCore
