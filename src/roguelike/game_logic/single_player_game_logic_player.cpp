/*
 * Builds the player's side of a run in three steps: the city wall, the born points from the wall's
 * template, and the fighting player with the heroes. The second step waits for the template to
 * load, so the wall already exists, and can die or be destroyed, while there is no player yet.
 * Kills by the wall and by the heroes end in the same counter. Their subscriptions share one list,
 * which lasts until the wall's actor is destroyed.
 */
#include "roguelike/game_logic/single_player_game_logic_base.h"

#include "app_client/resource_loader.h"
#include "base/format.h"
#include "base/text.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/definitions/player_extensions.h"
#include "models/fight_consts.h"
#include "models/player/player.h"
#include "roguelike/game_logic/wall_template_wait.h"
#include "roguelike/models/city_wall.h"
#include "roguelike/models/fighting_player.h"
#include "roguelike/models/pet_hero_born_points.h"
#include "roguelike/models/pet_hero_manager.h"

namespace Wallkeep::DuruderuzOdov {

using AppCore::DamageResult;
using AppCore::DamageSource;

// `player` is held by reference across the wait, so it has to outlive the returned task.
Task<> SinglePlayerGameLogicBase::AddPlayerActors(IPlayer& player) {
    // `_cityWall` is set before the wait, so a second call is refused even while the first is
    // still waiting for the template.
    if (_cityWall) {
        throw InvalidOperationException("The player's actors have been added already.");
    }
    CreateCityWall(player);

    _wallTemplateWait = std::make_unique<WallTemplateWait>(_cityWall->GetActor());
    // If the wall is destroyed during the wait, the task is cancelled and the two steps below do
    // not run.
    SceneObject* wallTemplate = co_await _wallTemplateWait->GetTask();

    CopyBornPoints(*wallTemplate, _cityWall->GetActor().GetDefine().EntityTemplate);
    CreatePlayer(player);
}

void SinglePlayerGameLogicBase::CreateCityWall(IPlayer& player) {
    constexpr int slotIndex = Models::FightConsts::VehiclePetSlotIndex;
    const Models::PetSlot* slot = player.GetPetSlots().TryGetValue(slotIndex);
    if (!slot) {
        throw KeyNotFoundException(Format("The player has no pet slot {0}.", slotIndex));
    }
    const Models::Pet& pet = player.GetPets().GetValue(slot->GetId());
    const auto define = AppCore::PetExtensions::GetDefine(pet);
    if (!define) {
        throw InvalidDataException(
            Format("The city wall's pet define is missing: PetDefines.json has no '{0}', the pet "
                   "of slot {1}.",
                   ShownName{pet.GetDefineName().value_or("")}, slotIndex));
    }
    _cityWall = CityWall::Create(GetFightController(), player, *define, CityWallPosition);

    Actor& wall = _cityWall->GetActor();
    // Buffs and handlers go on before `Init`, which lets the actor be born, so that events raised
    // by its birth already find them.
    wall.AddBuffs(_rules.CityWallBuffs);
    WatchCityWall(wall);
    _cityWall->Init();
    // Comes last, so the controller is given a wall that is born and carries its buffs.
    GetFightController().SetCityWallActor(&wall);
}

void SinglePlayerGameLogicBase::WatchCityWall(Actor& wall) {
    // Clearing the list drops this subscription along with the others, including the heroes' kill
    // event that `CreatePlayer` adds later.
    _wallAndHeroEvents.push_back(
        wall.OnDestroy.Subscribe([this](Actor&) { _wallAndHeroEvents.clear(); }));
    _wallAndHeroEvents.push_back(
        wall.OnDied.Subscribe([this](Actor& dead, Actor&) { OnCityWallActorDied(*this, dead); }));
    _wallAndHeroEvents.push_back(wall.OnKill.Subscribe(
        [this](Actor&, Actor& target, const DamageSource&) { CountKill(target); }));
    _wallAndHeroEvents.push_back(
        wall.OnDamagedBy.Subscribe([this](Actor& hit, Actor& attacker, DamageResult result) {
            OnCityWallActorDamagedBy(*this, hit, attacker, result);
        }));
}

/// The template comes from content, so each failure names the file that the loader read it from.
void SinglePlayerGameLogicBase::CopyBornPoints(SceneObject& wallTemplate,
                                               std::string_view templateName) {
    // A lambda, so that the source is looked up just when a message needs it.
    const auto source = [&] {
        return AppClient::ResourceLoader::Instance().GetSourceName(templateName);
    };
    const auto* bornPoints = wallTemplate.GetComponent<PetHeroBornPoints>();
    if (!bornPoints) {
        throw InvalidDataException(Format(
            "{0}: Components: the city wall's template has no PetHeroBornPoints.", source()));
    }
    const auto& points = bornPoints->m_BornPoints;
    constexpr std::size_t Needed = PetHeroManager::MAX_PET_HERO_COUNT;
    if (points.size() < Needed) {
        throw InvalidDataException(
            Format("{0}: PetHeroBornPoints.m_BornPoints: The city wall's template has {1} of {2} "
                   "born points.",
                   source(), points.size(), Needed));
    }
    // More points than needed are accepted and copied too, but the check covers the first `Needed`
    // entries, so only those are sure to be set.
    for (std::size_t index = 0; index < Needed; ++index) {
        if (!points[index]) {
            throw InvalidDataException(Format(
                "{0}: PetHeroBornPoints.m_BornPoints[{1}]: The hero's born point is missing.",
                source(), index));
        }
    }
    // Assigned after all checks, so a faulty template leaves the former list unchanged.
    _bornPoints = points;
}

void SinglePlayerGameLogicBase::CreatePlayer(IPlayer& player) {
    _createdPlayer =
        FightingPlayer::Create(player, _cityWall, _rules.WinningStreak, _rules.LosingStreak, *this);
    PetHeroManager& heroes = _createdPlayer->GetPetHeroManager();
    // Subscribed before `heroes.Init()`, so a kill during the heroes' setup is counted as well.
    _wallAndHeroEvents.push_back(
        heroes.OnPetHeroKill.Subscribe([this](PetHeroManager&, PetHero&, Actor& target,
                                              const DamageSource&) { CountKill(target); }));

    // The buffs that the heroes are born with ask the logic for their skill cards.
    _player = _createdPlayer.get();
    // On failure `GetPlayer` returns null again, while `_createdPlayer` goes on owning the cleared
    // object, since handlers may still refer to it. The exception then passes to whoever awaits
    // `AddPlayerActors`.
    try {
        heroes.Init();
    } catch (...) {
        _player = nullptr;
        _createdPlayer->Clear();
        throw;
    }
}

void SinglePlayerGameLogicBase::CountKill(Actor& target) {
    // Targets whose type has the Drop flag are no kills. `_player` is null until `CreatePlayer`
    // sets it, so what the wall kills during the wait for its template is not counted.
    if (_player && !HasAny(target.GetDefine().Type, AppCore::ActorType::Drop)) {
        _player->OnKillMonster(target);
    }
}

} // namespace Wallkeep::DuruderuzOdov
