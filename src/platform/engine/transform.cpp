#include "platform/engine/transform.h"

#include "base/exception.h"
#include "platform/engine/scene_object.h"

namespace Wallkeep::Engine {

namespace {

Vector3 Unscale(Vector3 value, Vector3 scale) {
    const auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {divide(value.X, scale.X), divide(value.Y, scale.Y), divide(value.Z, scale.Z)};
}

} // namespace

void Transform::SetParent(Transform* parent) {
    Relink(parent);
    _sceneObject.RefreshActive();
}

void Transform::SetParentKeepingWorld(Transform* parent) {
    const Vector3 position = GetPosition();
    const Quaternion rotation = GetRotation();
    const Vector3 scale = GetWorldScale();
    Relink(parent);
    SetPosition(position);
    SetRotation(rotation);
    _localScale = parent ? Unscale(scale, parent->GetWorldScale()) : scale;
    _sceneObject.RefreshActive();
}

std::vector<Transform*> Transform::GetChildren() const {
    std::vector<Transform*> children;
    for (Transform* child = _firstChild; child; child = child->_nextSibling) {
        children.push_back(child);
    }
    return children;
}

Transform* Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child = _firstChild; child; child = child->_nextSibling) {
        if (child->_sceneObject.GetName() == path.substr(0, slash)) {
            return slash == path.npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Transform* Transform::FindDescendant(std::string_view name) const {
    for (Transform* child = _firstChild; child; child = child->_nextSibling) {
        if (child->_sceneObject.GetName() == name) {
            return child;
        }
        if (Transform* found = child->FindDescendant(name)) {
            return found;
        }
    }
    return nullptr;
}

void Transform::ResetLocal() {
    _localPosition = Vector3::Zero;
    _localRotation = Quaternion::Identity;
    _localScale = Vector3::One;
}

Vector3 Transform::GetPosition() const {
    return _parent ? _parent->LocalToWorld(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    _localPosition = _parent ? _parent->WorldToLocal(position) : position;
}

Quaternion Transform::GetRotation() const {
    return _parent ? _parent->GetRotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
    _localRotation = _parent ? _parent->GetRotation().Inverse() * rotation : rotation;
}

Vector3 Transform::GetWorldScale() const {
    return _parent ? Vector3::Scale(_parent->GetWorldScale(), _localScale) : _localScale;
}

void Transform::LookAt(Vector3 target) {
    const Vector3 direction = target - GetPosition();
    if (direction != Vector3::Zero) {
        SetForward(direction);
    }
}

void Transform::Rotate(Quaternion turn) {
    _localRotation = (_localRotation * turn).Normalized();
}

Vector3 Transform::LocalToWorld(Vector3 point) const {
    for (const Transform* step = this; step; step = step->_parent) {
        point =
            step->_localPosition + step->_localRotation * Vector3::Scale(point, step->_localScale);
    }
    return point;
}

Vector3 Transform::WorldToLocal(Vector3 point) const {
    const Vector3 inParent = _parent ? _parent->WorldToLocal(point) : point;
    return Unscale(_localRotation.Inverse() * (inParent - _localPosition), _localScale);
}

void Transform::Link(Transform& parent) {
    _parent = &parent;
    _previousSibling = parent._lastChild;
    (_previousSibling ? _previousSibling->_nextSibling : parent._firstChild) = this;
    parent._lastChild = this;
    ++parent._childCount;
}

void Transform::Unlink() {
    if (!_parent) {
        return;
    }
    (_previousSibling ? _previousSibling->_nextSibling : _parent->_firstChild) = _nextSibling;
    (_nextSibling ? _nextSibling->_previousSibling : _parent->_lastChild) = _previousSibling;
    --_parent->_childCount;
    _parent = _previousSibling = _nextSibling = nullptr;
}

void Transform::Relink(Transform* parent) {
    if (parent == _parent) {
        return;
    }
    if (IsDestroyed() || (parent && parent->IsDestroyed())) {
        throw ObjectDisposedException("A destroyed scene object can be neither parent nor child.");
    }
    for (const Transform* ancestor = parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this) {
            throw ArgumentException("A scene object cannot be placed under itself.");
        }
    }
    Unlink();
    if (parent) {
        Link(*parent);
    }
}

} // namespace Wallkeep::Engine
