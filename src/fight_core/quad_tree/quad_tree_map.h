#pragma once

#include <vector>

#include "platform/engine/color.h"
#include "platform/engine/component.h"
#include "platform/engine/vector2.h"

namespace Wallkeep::AppCore {

class QuadNode;

/// Gives the published fight controller a quadtree for each listed union when it starts. The
/// scene's `NavigationMap` must have the same bounds and step.
class QuadTreeMap final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<QuadTreeMap>& fields);

private:
    void DoStart() override;
    void DoDrawGizmos() override;

    void DrawOutline(const QuadNode& node) const;
    void DrawEntities(const QuadNode& node) const;

    Vector2 _min;
    Vector2 _max;
    /// The size of the plot cache's cells.
    Vector2 _WorldStep;
    int _depth = 0;
    std::vector<int> _unions;

    int _showUnion = 0;
    bool _showGridLine = false;
    bool _showEntities = false;
    Color _entityColor = Color::Cyan;
    /// How far each level is drawn inside the one above.
    float _nodePadding = 0.05f;
};

} // namespace Wallkeep::AppCore
