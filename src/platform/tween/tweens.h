#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>

#include "platform/engine/fwd.h"
#include "platform/engine/vector3.h"
#include "platform/tween/shake.h"
#include "platform/tween/tween.h"

/// Starts tweens. They advance with `FrameLoop::OnUpdate`, oldest first, and each is dropped
/// without its completion when its target is destroyed. A transform's tween changes a local value,
/// which it reads at its first step. Shakes are linear and the others out-quad until `SetEase`.
namespace Wallkeep::Engine::Tweens {

Tween Float(Object& target, float from, float to, float seconds, std::function<void(float)> set);
Tween Scale(Transform& target, Vector3 to, float seconds);
Tween Move(Transform& target, Vector3 to, float seconds);

Tween ShakeScale(Transform& target, float seconds, const Shake& shake);
Tween ShakePosition(Transform& target, float seconds, const Shake& shake);

/// Takes over fresh tweens and plays them once, stage after stage; those of one stage start
/// together: `Sequence({{grow, drop}, {wobble}})`. It is dropped with any of their targets.
Tween Sequence(std::initializer_list<std::initializer_list<Tween>> stages);

/// Decides the paths of the shakes that follow.
void Seed(std::uint32_t seed);

/// A sequence counts as one.
std::size_t GetActiveCount();

} // namespace Wallkeep::Engine::Tweens
