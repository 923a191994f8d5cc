#pragma once

#include <memory>
#include <queue>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/event.h"
#include "common/containers/logic_set.h"
#include "roguelike/fwd.h"
#include "roguelike/models/treasure_box.h"

namespace Wallkeep::DuruderuzOdov {

/// The player during one run: what they brought, what they have gathered, their wall and heroes.
class FightingPlayer {
public:
    static constexpr int MAX_ADS_REBORN_COUNT = 0;
    static constexpr int MAX_DIAMOND_REBORN_COUNT = 0;
    static constexpr std::string_view REBORN_GOODS_NAME = "RebornInFight";
    static constexpr std::string_view ROLL_LVUP_PRIZE_GOODSNAME = "RollLvUpPrizeInFight";

    // Each passes the new value before the old one.
    /// After a level-up, the old value is the full bar of the level that was left.
    Event<FightingPlayer&, int, int> OnCurrentExpChanged;
    Event<FightingPlayer&, int, int> OnLevelUp;
    Event<FightingPlayer&, int, int> OnCoinChanged;
    /// With the victim and the kill count.
    Event<FightingPlayer&, Actor&, int, int> OnKill;
    Event<FightingPlayer&> OnPlayerReborn;

    // What the player brought to the run.
    IPlayer& PlayerModel;
    int UserId = 0;
    int WinningStreak = 0;
    int LosingStreak = 0;
    /// The name and the level of each card in the player's bag.
    std::vector<std::pair<std::string, int>> SkillCardLevelDefines;
    std::vector<std::string> CurioDefines;

    // What the run has brought. This level comes from drops, and is not the one that earns cards.
    int CurrentExp = 0;
    int LvUpExp = 0;
    int Level = 0;
    int DroppedCoin = 0;
    int KillCount = 0;
    int EquipCount = 0;
    int PaperCount = 0;
    /// Definition names, in the order of their first kill.
    LogicSet<std::string> KillMonsters;
    LogicSet<std::string> AwardDropGroup;
    /// Never holds null.
    std::queue<std::unique_ptr<ITreasureBox>> StoredTBoxes;

    int SelfRebornCount = 0;
    int AdsRebornCount = 0;
    int DiamondRebornCount = 0;

    // Kept for the application.
    int LordKilledCount = 0;
    int BossKilledCount = 0;
    bool Survived = false;

    /// Turns the player's collection into fight power: gives the run the stickers' game effects and
    /// draw modifiers, publishes `StartFightMsg` and adds the heroes, which wait for
    /// `PetHeroManager::Init`. Throws when the build refers to something that content lacks.
    static std::unique_ptr<FightingPlayer> Create(IPlayer& player,
                                                  std::shared_ptr<CityWall> cityWall,
                                                  int winningStreak, int losingStreak,
                                                  ISinglePlayerGameLogic& gameLogic);
    ~FightingPlayer();

    /// Lets go of the fight. The wall, the heroes and the statistics live as long as the player.
    void Clear();

    CityWall& GetCityWall() const { return *_cityWall; }
    PetHeroManager& GetPetHeroManager() const { return *_petHeroManager; }
    PlayerDamageStatistician& GetPlayerDamageStatistician() const { return *_statistician; }

    // The wall's. Once it is destroyed, the first throws `NullReferenceException`.
    Actor& GetActor() const;
    Actor* TryGetActor() const;

    // Amounts pass through a float, so they are exact up to 2^24.
    /// Only gathers; `ApplyExp()` turns what was gathered into levels.
    void AddExp(int exp);
    void ApplyExp();
    void ApplyExp(int exp);
    /// `applyGreed` has no effect.
    void AddCoin(int coin, bool applyGreed);

    void OnKillMonster(Actor& target);

    bool CheckSelfRebornCount() const { return SelfRebornCount < 0; }
    bool CheckAdsRebornCount() const { return AdsRebornCount < MAX_ADS_REBORN_COUNT; }
    bool CheckDiamondRebornCount() const { return DiamondRebornCount < MAX_DIAMOND_REBORN_COUNT; }
    int GetRebornCount() const { return AdsRebornCount + DiamondRebornCount + SelfRebornCount; }

    // Each revives the wall if its check holds.
    void RebornBySelf();
    void RebornByAds();
    void RebornByDiamond();

private:
    FightingPlayer(IPlayer& player, int winningStreak, int losingStreak,
                   ISinglePlayerGameLogic& gameLogic, std::shared_ptr<CityWall> cityWall,
                   std::unique_ptr<PetHeroManager> petHeroManager);

    void Reborn(int& usedCount);

    const std::shared_ptr<CityWall> _cityWall;
    const std::unique_ptr<PetHeroManager> _petHeroManager;
    const std::unique_ptr<PlayerDamageStatistician> _statistician;
    int _storedExp = 0;
};

} // namespace Wallkeep::DuruderuzOdov
