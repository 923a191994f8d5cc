#pragma once

#include <optional>

#include "fight_core/navigation/movable_object.h"
#include "fight_core/navigation/plot_dynamic_block_shape.h"

namespace Wallkeep::AppCore {

/// Blocks the cells under one object while it is enabled. The block does not follow the object by
/// itself: the owner calls `Refresh`, and `Dispose` at the end.
class DyBlockController {
public:
    DyBlockController(INavigation& navigation, IMovableObject& movableObject)
        : _navigation(&navigation), _movableObject(&movableObject) {}
    DyBlockController(const DyBlockController&) = delete;
    DyBlockController& operator=(const DyBlockController&) = delete;

    /// Applies from the next time that the block is added.
    bool NotThrough = false;

    /// Null after `Dispose`.
    INavigation* GetNavigation() const { return _navigation; }

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    // A change adds an enabled block anew, where the object is now.
    PlotDynamicBlockShape GetShape() const { return _shape; }
    void SetShape(PlotDynamicBlockShape shape);
    Vector2 GetData() const { return _data; }
    void SetData(Vector2 data);

    /// Puts the controller's one block where the object is.
    void AddDyBlock();
    /// Takes that block away as it was added, whatever has changed since.
    void DecDyBlock();

    // Further blocks of the present kind, which the caller keeps track of.
    void AddDyBlock(Vector3 pos, PlotDynamicBlockShape shape, Vector2 data);
    void DecDyBlock(Vector3 pos, PlotDynamicBlockShape shape, Vector2 data);

    /// Moves an enabled block to `newValue`, from wherever it was added.
    void Refresh(Vector3 oldValue, Vector3 newValue);
    void Dispose();

private:
    struct Block {
        Vector3 Position;
        PlotDynamicBlockShape Shape{};
        Vector2 Data;
        bool NotThrough = false;
    };

    void MoveBlock(Vector3 position);
    void Add(const Block& block);
    void Remove(const Block& block);

    INavigation* _navigation;
    IMovableObject* _movableObject;
    bool _enabled = false;
    PlotDynamicBlockShape _shape = PlotDynamicBlockShape::Circ;
    Vector2 _data;
    std::optional<Block> _added;
};

} // namespace Wallkeep::AppCore
