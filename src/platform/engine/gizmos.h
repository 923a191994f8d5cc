#pragma once

#include <vector>

#include "base/process_state.h"
#include "platform/engine/color.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::Engine {

/// Takes down what components draw in `DoDrawGizmos`, in order. Each `World::DrawGizmos` starts a
/// new picture. Main thread only.
class Gizmos {
public:
    struct Line {
        bool operator==(const Line&) const = default;

        Vector3 From;
        Vector3 To;
        Wallkeep::Color Color;
    };

    /// Solid, and aligned with the axes.
    struct Box {
        bool operator==(const Box&) const = default;

        Vector3 Center;
        Vector3 Size;
        Wallkeep::Color Color;
    };

    static Gizmos& Instance() { return ProcessWide<Gizmos>::Get(); }

    void DrawLine(Vector3 from, Vector3 to, Color color) { _lines.push_back({from, to, color}); }
    void DrawBox(Vector3 center, Vector3 size, Color color) {
        _boxes.push_back({center, size, color});
    }

    const std::vector<Line>& GetLines() const { return _lines; }
    const std::vector<Box>& GetBoxes() const { return _boxes; }

    void Clear() {
        _lines.clear();
        _boxes.clear();
    }

private:
    std::vector<Line> _lines;
    std::vector<Box> _boxes;
};

} // namespace Wallkeep::Engine
