/*
 * Stands in for an actor in quadtree, sight and navigation tests, with an id, a node, a rectangle
 * and kinds. The node holds position and direction, while the rectangle is a separate copy of the
 * position with the radius.
 */
#pragma once

#include <cstdint>

#include "fight_core/entities/node.h"
#include "fight_core/navigation/movable_object.h"
#include "fight_core/quad_tree/quad_object.h"
#include "fight_core/sight/sight_object.h"

namespace Wallkeep {

/// What the spatial structures see of an actor, and no more.
class SpatialBody final : public AppCore::IQuadObject,
                          public AppCore::ISightObject,
                          public AppCore::IMovableObject {
public:
    explicit SpatialBody(std::int64_t id, Vector3 position = {}, float radius = 0.0f,
                         AppCore::QuadKinds kinds = AppCore::AnyQuadKind)
        : _id(id), _radius(radius), _kinds(kinds) {
        MoveTo(position);
    }

    // Keeps node and rectangle in step. Setting the position through `GetNode` would leave the
    // rectangle at the old place; turning the body does not matter to it.
    void MoveTo(Vector3 position) {
        _node.SetPosition(position);
        _rect = {position, _radius};
    }

    Vector3 GetPosition() const { return _node.GetPosition(); }

    std::int64_t GetId() const override { return _id; }
    AppCore::Node& GetNode() override { return _node; }
    const AppCore::Node& GetNode() const override { return _node; }
    const AppCore::QuadRect& GetQuadRect() const override { return _rect; }
    AppCore::QuadKinds GetQuadKinds() const override { return _kinds; }
    void LookAt(Vector3 focus) override { _node.LookAt(focus); }
    void SetDirection(Vector3 direction) override { _node.SetDirection(direction); }

private:
    std::int64_t _id;
    float _radius;
    AppCore::QuadKinds _kinds;
    AppCore::Node _node;
    AppCore::QuadRect _rect;
};

} // namespace Wallkeep
