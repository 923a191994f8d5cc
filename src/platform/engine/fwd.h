/*
 * Declares engine types for headers that need no full definition.
 */
#pragma once

namespace Wallkeep::Engine {

class Component;
class Object;
class SceneObject;
class Transform;

template <class T>
class Ref;

} // namespace Wallkeep::Engine
