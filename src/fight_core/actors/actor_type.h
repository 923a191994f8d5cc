#pragma once

#include "base/enums.h"

namespace Wallkeep::AppCore {

/// What an actor is. Target filters test it as a set of flags.
enum class ActorType {
    None = 0,
    Hero = 1 << 0,
    Monster = 1 << 1,
    Trap = 1 << 2,
    Tower = 1 << 3,
    Home = 1 << 4,
    NavZone = 1 << 5,
    Door = 1 << 6,
    Boss = 1 << 7,
    DyBlock = 1 << 8,
    Part = 1 << 9,
    Drop = 1 << 10,
    Exp = 1 << 11,
    Coin = 1 << 12,
    Award = 1 << 13,
    Fence = 1 << 14,
    SupplyBox = 1 << 15,
    NPC = 1 << 16,
    Elite = 1 << 17,
    Plot = 1 << 18,
};
WALLKEEP_FLAGS(ActorType, None, Hero, Monster, Trap, Tower, Home, NavZone, Door, Boss, DyBlock,
               Part, Drop, Exp, Coin, Award, Fence, SupplyBox, NPC, Elite, Plot);

enum class ActorState { NotBorn, Stand, Walk, Easy, Died };
WALLKEEP_ENUM(ActorState, NotBorn, Stand, Walk, Easy, Died);

/// The point of an actor that a range is measured from: its node position, or its hit point.
enum class InRangeType { Default, HitPoint };
WALLKEEP_ENUM(InRangeType, Default, HitPoint);

enum class EffectPosition { None, Head, Body, Foot };
WALLKEEP_ENUM(EffectPosition, None, Head, Body, Foot);

} // namespace Wallkeep::AppCore
