#pragma once

#include "common/random/random_extensions.h"
#include "platform/engine/rect.h"
#include "platform/engine/vector3.h"

// These join the common draws: a second `RandomExtensions` would hide those from the whole fight.
namespace Wallkeep::inline Common2::RandomExtensions {

/// A point at a random distance from `center`, in a random horizontal direction. It takes three
/// draws; unless `maxRange` is positive, it takes one and gives the centre.
Vector3 Next(Random& random, Vector3 center, float minRange, float maxRange);

/// A point of the ground, at least `spacing` inside `rect`. It draws x, then z.
Vector3 Next(Random& random, const Rect& rect, float spacing);

} // namespace Wallkeep::inline Common2::RandomExtensions
