/*
 * Declares types ahead of their definitions and brings fight core and engine names into the
 * presentation namespace, so that headers can refer to them cheaply.
 */
#pragma once

#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

// A scoped enum declared without a type is an `int` underneath, so its definition must agree.
enum class ActorState;
enum class PlayEffectType;
struct DamageResult;

} // namespace Wallkeep::AppCore

namespace Wallkeep::Presentation {

using AppCore::Actor;
using AppCore::ActorDefine;
using AppCore::ActorState;
using AppCore::ActorType;
using AppCore::Buff;
using AppCore::Characters;
using AppCore::DamageResult;
using AppCore::ISingleFightController;
using AppCore::PlayEffectType;
using AppCore::Skill;
using AppCore::SkillDefine;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;

class AnimationPlayer;
class CameraController;
class PlotActorBody;
class ScrollPlot;
class SpriteRenderHPBar;

} // namespace Wallkeep::Presentation
