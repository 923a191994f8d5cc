/*
 * Keeps one block in the block manager in step with an object and its settings. Enabling, a
 * changed shape or data, and `Refresh` all end in `MoveBlock`, which takes the old block away and
 * adds a new one. `_added` holds a full copy of what was added, and its removal works from that
 * copy alone. The overloads with explicit arguments go past `_added`, so `Dispose` does not take
 * their blocks away.
 */
#include "fight_core/navigation/dy_block_controller.h"

#include <utility>

#include "base/checks.h"
#include "fight_core/entities/node.h"
#include "fight_core/navigation/block_manager.h"
#include "fight_core/navigation/navigation.h"

namespace Wallkeep::AppCore {

void DyBlockController::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) == enabled) {
        return;
    }
    if (enabled) {
        AddDyBlock();
    } else {
        DecDyBlock();
    }
}

void DyBlockController::SetShape(PlotDynamicBlockShape shape) {
    if (std::exchange(_shape, shape) != shape && _enabled) {
        AddDyBlock();
    }
}

void DyBlockController::SetData(Vector2 data) {
    if (data == _data) {
        return;
    }
    _data = data;
    if (_enabled) {
        AddDyBlock();
    }
}

void DyBlockController::AddDyBlock() {
    MoveBlock(Require(_movableObject, "The blocking object").GetNode().GetPosition());
}

void DyBlockController::DecDyBlock() {
    if (_added) {
        Remove(*_added);
        _added.reset();
    }
}

void DyBlockController::AddDyBlock(Vector3 pos, PlotDynamicBlockShape shape, Vector2 data) {
    Add({pos, shape, data, NotThrough});
}

void DyBlockController::DecDyBlock(Vector3 pos, PlotDynamicBlockShape shape, Vector2 data) {
    // Reads `NotThrough` as it is now, so the flag must not change between such an addition and
    // its removal, or the other counter goes down.
    Remove({pos, shape, data, NotThrough});
}

void DyBlockController::Refresh(Vector3 /*oldValue*/, Vector3 newValue) {
    if (_enabled) {
        MoveBlock(newValue);
    }
}

void DyBlockController::Dispose() {
    // Comes first because `Remove` still needs `_navigation`.
    SetEnabled(false);
    _navigation = nullptr;
    _movableObject = nullptr;
}

void DyBlockController::MoveBlock(Vector3 position) {
    // Works from the stored values. If a radius has grown from 2 to 3, removing by the new one
    // would lower cells that were never raised.
    DecDyBlock();
    const Block block{position, _shape, _data, NotThrough};
    Add(block);
    _added = block;
}

void DyBlockController::Add(const Block& block) {
    IBlockManager& blocks = Require(_navigation, "The navigation").GetBlockManager();
    if (block.NotThrough) {
        blocks.AddNotThroughBlock(block.Position, block.Shape, block.Data);
    } else {
        blocks.AddDynamicBlock(block.Position, block.Shape, block.Data);
    }
}

void DyBlockController::Remove(const Block& block) {
    IBlockManager& blocks = Require(_navigation, "The navigation").GetBlockManager();
    if (block.NotThrough) {
        blocks.DecNotThroughBlock(block.Position, block.Shape, block.Data);
    } else {
        blocks.DecDynamicBlock(block.Position, block.Shape, block.Data);
    }
}

} // namespace Wallkeep::AppCore
