#pragma once

#include <memory>
#include <vector>

#include "base/function_ref.h"
#include "fight_core/fwd.h"
#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/vector2.h"

namespace Wallkeep::AppCore {

class ISightStaticBlockItem;

/// Makes the sight manager of a battle scene, gives it to the published fight controller when it
/// starts, and starts its updater before the first logic frame.
class SightMap final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<SightMap>& fields);

    /// Made on first use, from the colliders that the scene has by then.
    ISightManager& GetSightManager();

private:
    void DoStart() override;
    void DoDestroy() override;
    void DoDrawGizmos() override;

    void StartUpdater(LogicFrameManager& frames);
    /// Column by column.
    void ForeachCell(FunctionRef<void(const ISightStaticBlockItem&)> visit);
    void DrawUnions(const ISightStaticBlockItem& cell);

    Vector2 _min;
    Vector2 _max;
    Vector2 _step;
    int _unionCount = 0;
    int _sightHeight = 0;
    int _terrainLayer = 0;
    int _sightStaticBlockLayer = 0;
    int _sightBlockLayer = 0;
    int _maxItemCountPerFrame = 10;

    /// The height at which the grid is drawn.
    int _suspensionHeight = 0;
    Color _gridColor = Color::Red;
    Color _blockColor = Color::Magenta;
    std::vector<Color> _unionColors{{0.0f, 1.0f, 0.0f, 0.5f},
                                    {1.0f, 0.92156863f, 0.015686275f, 0.5f},
                                    {0.0f, 0.0f, 1.0f, 0.5f}};
    bool _isShowAll = true;
    bool _isShowGrid = true;
    bool _isShowBlock = true;
    bool _isShowUnions = true;

    std::shared_ptr<ISightManager> _sightManager;
};

} // namespace Wallkeep::AppCore
