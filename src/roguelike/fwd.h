/*
 * Declares types of the roguelike part in advance and brings names from other namespaces into this
 * one, so that headers can pass them by reference or pointer without including their definitions.
 * Code that uses a member, or needs a type's size, must include the header that defines it.
 */
#pragma once

#include <memory>
#include <vector>

#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

// Declared in the namespace it belongs to, which the using-declaration below then names.
struct PetDefine;

} // namespace Wallkeep::AppCore

namespace Wallkeep::DuruderuzOdov {

using AppCore::Actor;
using AppCore::Buff;
using AppCore::CharacterEffect;
using AppCore::CharacterEffectData;
using AppCore::Characters;
using AppCore::ISingleFightController;
using AppCore::LogicFrameManager;
using AppCore::PetDefine;
using AppCore::Skill;
using AppCore::SkillCardItem;
using AppCore::SkillCardItemManager;
using AppCore::SkillCardLevelDefine;
using Engine::Ref;
using Engine::SceneObject;
using Engine::Transform;
using Models::IPlayer;
using Models::SkillCardDefine;

class FrameDataManager;
class GameConfigPropertyManager;
class GameEffectsManager;
class GameTimeClock;
class IExpUpgradeController;
class IMorvaneLogic;
class IPlotActorBody;
class ISinglePlayerGameLogic;

class CityWall;
class FightingPlayer;
class PetHero;
class PetHeroManager;
class PlayerDamageStatistician;

class ActorDropManager;
class IMonsterSpawnerManager;
class ITreasureBox;

class IFightResult;
class IFightResultReport;
class IFightSettlementManager;

class CardLotteryMachine;
class ICard;
class ICardFilter;
class ISkillCardPoolSource;
class SkillCardLotteryMachine;
struct DrawCardParam;
// May stay incomplete here, since `std::shared_ptr` can be named for a type that is only declared.
struct Prize;

/// An offer, or a choice from one. The two share their prizes.
using PrizeList = std::vector<std::shared_ptr<Prize>>;
using CardFilterList = std::vector<std::shared_ptr<const ICardFilter>>;

class Curio;
class CurioManager;
class ICurioSource;

} // namespace Wallkeep::DuruderuzOdov
