#pragma once

#include <string_view>
#include <vector>

#include "platform/engine/fwd.h"
#include "platform/engine/object.h"
#include "platform/engine/quaternion.h"
#include "platform/engine/vector3.h"

namespace Wallkeep::Engine {

/// A scene object's place in the tree and in space. Only local values are stored: a move allocates
/// nothing and visits no child, and a read writes nothing. Angles are in degrees.
class Transform final : public Object {
public:
    SceneObject& GetSceneObject() const { return _sceneObject; }

    Transform* GetParent() const { return _parent; }
    /// Becomes the last child of `parent`, or a root, with the same local values. Throws for a
    /// destroyed parent and for one that lies within this subtree.
    void SetParent(Transform* parent);
    /// The same, but the world position, rotation and scale are what stays.
    void SetParentKeepingWorld(Transform* parent);

    int GetChildCount() const { return _childCount; }
    Transform* GetFirstChild() const { return _firstChild; }
    Transform* GetNextSibling() const { return _nextSibling; }
    /// A copy, to walk while the tree changes.
    std::vector<Transform*> GetChildren() const;

    /// The child of that name, or the descendant at a path such as "Body/Head"; else null.
    Transform* Find(std::string_view path) const;
    /// The first descendant of that name at any depth, depth first; else null.
    Transform* FindDescendant(std::string_view name) const;

    Vector3 GetLocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 position) { _localPosition = position; }
    Quaternion GetLocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion rotation) { _localRotation = rotation; }
    Vector3 GetLocalEulerAngles() const { return _localRotation.ToEuler(); }
    void SetLocalEulerAngles(Vector3 angles) { _localRotation = Quaternion::Euler(angles); }
    Vector3 GetLocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 scale) { _localScale = scale; }
    /// No offset, no rotation, scale one.
    void ResetLocal();

    Vector3 GetPosition() const;
    void SetPosition(Vector3 position);
    Quaternion GetRotation() const;
    void SetRotation(Quaternion rotation);
    /// The product of the scales up to the root; exact unless a rotation lies under an uneven
    /// scale.
    Vector3 GetWorldScale() const;

    Vector3 GetForward() const { return GetRotation() * Vector3::Forward; }
    void SetForward(Vector3 direction) { SetRotation(Quaternion::LookRotation(direction)); }
    void LookAt(Vector3 target);
    /// Turns in the transform's own space.
    void Rotate(Quaternion turn);
    void Rotate(Vector3 axis, float angle) { Rotate(Quaternion::AngleAxis(angle, axis)); }

    Vector3 LocalToWorld(Vector3 point) const;
    /// An axis of scale zero gives zero.
    Vector3 WorldToLocal(Vector3 point) const;

private:
    friend SceneObject;

    explicit Transform(SceneObject& sceneObject) : _sceneObject(sceneObject) {}

    void Link(Transform& parent);
    void Unlink();
    void Relink(Transform* parent);

    SceneObject& _sceneObject;
    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One;

    // Siblings are a linked list, so that leaving a parent of thousands costs no walk.
    Transform* _parent = nullptr;
    Transform* _firstChild = nullptr;
    Transform* _lastChild = nullptr;
    Transform* _previousSibling = nullptr;
    Transform* _nextSibling = nullptr;
    int _childCount = 0;
};

} // namespace Wallkeep::Engine
