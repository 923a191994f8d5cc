/*
 * Keeps the state of one player through a run and reports its changes as events. `Create` measures
 * the team, publishes the result and builds the heroes; the constructor then copies the names and
 * levels of the player's collection and lends the wall the hero manager. Experience waits in a
 * store until `ApplyExp` turns it into levels, while coins and kills count at once. The wall holds
 * the manager by a raw pointer, which the constructor sets and the destructor takes back.
 */
#include "roguelike/models/fighting_player.h"

#include "base/numerics.h"
#include "common/messaging/pub_sub_system.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/actor_level_manager.h"
#include "models/player/player.h"
#include "roguelike/models/city_wall.h"
#include "roguelike/models/pet_hero_manager.h"
#include "roguelike/models/player_damage_statistician.h"
#include "roguelike/models/team_power.h"

namespace Wallkeep::DuruderuzOdov {

using AppCore::ActorLevelManager;

namespace {

/// The float is relied on: it rounds amounts past 2^24. In it the largest int becomes 2^31, one
/// past the range, so the conversion saturates, and so does the sum.
int AddThroughFloat(int total, int amount) {
    // Just the added amount is rounded, not the running total: 5 plus 16777217 gives 16777221,
    // since the amount becomes 16777216 first.
    return SaturatingAdd(total, SaturatingTruncateTo<int>(static_cast<float>(amount)));
}

} // namespace

std::unique_ptr<FightingPlayer> FightingPlayer::Create(IPlayer& player,
                                                       std::shared_ptr<CityWall> cityWall,
                                                       int winningStreak, int losingStreak,
                                                       ISinglePlayerGameLogic& gameLogic) {
    // Checked first, so that a null wall stops the call before `GatherTeamPower` touches the run
    // or the message goes out.
    Require(cityWall, "The player's city wall");
    TeamPower power = GatherTeamPower(player, losingStreak, gameLogic);
    PubSubSystem::Publish(power.Announcement);
    auto heroes = std::make_unique<PetHeroManager>(gameLogic, losingStreak, player,
                                                   power.Announcement.TotalAttackForce,
                                                   std::move(power.TeamStickers));
    // The constructor is private, which `std::make_unique` could not reach.
    return std::unique_ptr<FightingPlayer>(new FightingPlayer(
        player, winningStreak, losingStreak, gameLogic, std::move(cityWall), std::move(heroes)));
}

FightingPlayer::FightingPlayer(IPlayer& player, int winningStreak, int losingStreak,
                               ISinglePlayerGameLogic& gameLogic,
                               std::shared_ptr<CityWall> cityWall,
                               std::unique_ptr<PetHeroManager> petHeroManager)
    : PlayerModel(player),
      UserId(player.GetUserId()),
      WinningStreak(winningStreak),
      LosingStreak(losingStreak),
      _cityWall(std::move(cityWall)),
      _petHeroManager(std::move(petHeroManager)),
      _statistician(std::make_unique<PlayerDamageStatistician>()) {
    // A card without a definition name is kept as an empty name, so the list has one entry for
    // each record.
    for (const auto& card : player.GetSkillCardRecords().GetValues()) {
        SkillCardLevelDefines.emplace_back(card->GetDefineName().value_or(""), card->GetLevel());
    }
    for (const auto& curio : player.GetCurioRecords().GetValues()) {
        CurioDefines.push_back(curio->GetDefineName().value_or(""));
    }
    // `LvUpExp` is the bar of the current `Level`, so the two are set together.
    Level = ActorLevelManager::MinLevel;
    LvUpExp = ActorLevelManager::Instance().GetItem(Level).UpExp;
    _statistician->Init(gameLogic, *_petHeroManager);
    // Last, so that a failure above leaves the wall without a dangling pointer.
    _cityWall->SetPetHeroManager(_petHeroManager.get());
}

// The wall is shared and may outlive this object. This body runs before the members are destroyed,
// so the wall loses its pointer while the manager still exists.
FightingPlayer::~FightingPlayer() {
    _cityWall->SetPetHeroManager(nullptr);
}

void FightingPlayer::Clear() {
    _statistician->Clear();
    _cityWall->Clean();
    _petHeroManager->Clean();
}

Actor& FightingPlayer::GetActor() const {
    return _cityWall->GetActor();
}

Actor* FightingPlayer::TryGetActor() const {
    return _cityWall->TryGetActor();
}

void FightingPlayer::AddExp(int exp) {
    _storedExp = AddThroughFloat(_storedExp, exp);
}

// The store is emptied before the levels are worked out, so experience that a handler adds
// meanwhile waits for the next call. An empty store raises no event.
void FightingPlayer::ApplyExp() {
    if (_storedExp != 0) {
        ApplyExp(std::exchange(_storedExp, 0));
    }
}

// At the top level the experience is dropped without an event.
void FightingPlayer::ApplyExp(int exp) {
    const ActorLevelManager& levels = ActorLevelManager::Instance();
    if (Level >= levels.GetMaxLevel()) {
        return;
    }
    const int oldLevel = Level;
    int previousExp = CurrentExp;
    CurrentExp = AddThroughFloat(CurrentExp, exp);

    // With bars of 100 and then 150, 80 held and 190 added make 270: the first pass leaves 170,
    // the second 20, two levels up. Each pass raises `Level`, so even a bar of 0 cannot keep the
    // loop going past the top level.
    while (CurrentExp >= LvUpExp) {
        if (++Level >= levels.GetMaxLevel()) {
            // At the top level the bar stays full and keeps the size of the level below; what is
            // left over is lost.
            CurrentExp = LvUpExp;
            break;
        }
        previousExp = LvUpExp;
        CurrentExp = SaturatingSubtract(CurrentExp, LvUpExp);
        LvUpExp = levels.GetItem(Level).UpExp;
    }

    // Handlers see the final `Level` and `LvUpExp` in both events. Several levels gained at once
    // raise one `OnLevelUp`, from the first level to the last.
    OnCurrentExpChanged(*this, CurrentExp, previousExp);
    if (Level != oldLevel) {
        OnLevelUp(*this, Level, oldLevel);
    }
}

void FightingPlayer::AddCoin(int coin, bool /*applyGreed*/) {
    const int oldCoin = std::exchange(DroppedCoin, AddThroughFloat(DroppedCoin, coin));
    OnCoinChanged(*this, DroppedCoin, oldCoin);
}

void FightingPlayer::OnKillMonster(Actor& target) {
    const int oldCount = KillCount++;
    const std::string& name = target.GetDefine().Name;
    // A repeated kill raises `KillCount` but leaves the name where its first kill put it.
    if (!KillMonsters.Contains(name)) {
        KillMonsters.Add(name);
    }
    OnKill(*this, target, KillCount, oldCount);
}

void FightingPlayer::RebornBySelf() {
    if (CheckSelfRebornCount()) {
        Reborn(SelfRebornCount);
    }
}

void FightingPlayer::RebornByAds() {
    if (CheckAdsRebornCount()) {
        Reborn(AdsRebornCount);
    }
}

void FightingPlayer::RebornByDiamond() {
    if (CheckDiamondRebornCount()) {
        Reborn(DiamondRebornCount);
    }
}

// The count goes up last: handlers of `OnPlayerReborn` still see the old one, and a destroyed
// actor throws before a revival is used up.
void FightingPlayer::Reborn(int& usedCount) {
    GetActor().Born();
    OnPlayerReborn(*this);
    ++usedCount;
}

} // namespace Wallkeep::DuruderuzOdov
