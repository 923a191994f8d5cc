#pragma once

#include <cstddef>

#include "models/fwd.h"
#include "platform/engine/fwd.h"

namespace Wallkeep::AppClient {

class IApp;
class IGMCommandExecutor;

} // namespace Wallkeep::AppClient

namespace Wallkeep::AppCore {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;

/// A frame steps thousands of actors, so what one step reads is laid out to fill as few lines of
/// this size as it can.
inline constexpr std::size_t CacheLineSize = 64;

class DelayFireSkillHaloWarning;
class FightRootObject;
class IGameLogic;
class ILogicWork;
class IMovingLerp;
class ISingleFightController;
class LogicFrameManager;
class SingleFightController;

class FixedTargetTracker;
class MovableTargetTracker;
class Node;
class TargetTracker;

class Character;
class CharacterEffect;
class Characters;
struct CharacterEffectData;
struct CharactersData;

class Actor;
class AI;
class Buff;
class Dart;
class Halo;
class Link;
class Ring;
class Skill;
class SkillCardItem;
class SkillCardItemManager;
class StaticActorManager;
class Zone;

struct ActorDefine;
struct AIDefine;
struct BuffDefine;
struct DartDefine;
struct GameDefine;
struct HaloDefine;
struct LinkDefine;
struct RestrainDefine;
struct RingDefine;
struct SkillCardLevelDefine;
struct SkillDefine;

enum class ActorType;
enum class InRangeType;
enum class UnionType;

class INavigation;
class IQuadTree;
class ISightManager;
class PlotInfoInQuadTree;
class QuadEntity;

} // namespace Wallkeep::AppCore
