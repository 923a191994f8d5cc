#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "base/function_ref.h"
#include "common/containers/logic_set.h"
#include "fight_core/actors/damage.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// The damage dealt under one card or skill in one stretch of the game clock.
template <class TDefine>
struct DamageStatsDetail {
    static constexpr std::int64_t StillOpen = -1;

    std::shared_ptr<const TDefine> Define;
    double Value = 0.0;
    std::int64_t StartTime = 0;
    std::int64_t EndTime = StillOpen;
};

/// One line of a read-out.
struct DamageStats {
    double Value = 0.0;
    /// In milliseconds.
    std::int64_t Duration = 0;
};

/// Counts the damage of a run: in total, and for each skill card while a hero holds it.
class PlayerDamageStatistician {
public:
    /// Takes the damage and the duration in milliseconds. False ends the walk.
    template <class TDefine>
    using Visitor = FunctionRef<bool(const TDefine&, double, std::int64_t)>;

    /// The total has grown.
    Event<PlayerDamageStatistician&> OnDamageChanged;

    /// Whether a hit also counts for what exceeds its victim's blood.
    bool SkillDamageIncludeOverflow = false;
    /// Every level that a hero has been given.
    LogicSet<std::shared_ptr<const SkillCardLevelDefine>> AddedLevelDefines;

    /// Watches the manager's heroes, present and future.
    void Init(ISinglePlayerGameLogic& gameLogic, PetHeroManager& petHeroManager);
    /// Closes every record at the present time. Later damage still adds to them.
    void Complete();
    /// Stops watching and drops the records. The total and `AddedLevelDefines` stay.
    void Clear();

    std::uint64_t GetTotalDamage() const { return _totalDamage; }
    /// Rounds half to even, and ignores what is then not positive.
    void IncreaseTotalDamage(float overflowDamage);

    /// A handler for `Actor::OnSkillDamage`. The run does not subscribe it, so the read-out by
    /// skill is empty unless the application does.
    void OnSkillDamage(Actor& attacker, Skill& skill, Actor& target,
                       const AppCore::DamageResult& result);

    /// One line for each card, over all the times that it was held; dropped cards come first.
    void Foreach(Visitor<SkillCardLevelDefine> visit) const;
    void Foreach(Visitor<AppCore::SkillDefine> visit) const;
    /// Appends the read-out by card.
    void BuildLog(std::string& log) const;

private:
    using CardDetail = DamageStatsDetail<SkillCardLevelDefine>;
    using CardSlot = std::optional<CardDetail>;

    void Watch(PetHero& hero);
    void OpenRecord(const SkillCardItem& item);
    void CloseRecord(const SkillCardItem& item);
    CardSlot* FindRecord(const SkillCardItem& item);
    void CountDamage(const PetHero& hero, const AppCore::DamageResult& result);
    std::int64_t Now() const;

    const GameTimeClock* _clock = nullptr;
    std::uint64_t _totalDamage = 0;
    std::vector<CardDetail> _damageStatsHistory;
    /// In the order of the read-out: a new record takes the slot that was freed last.
    std::vector<CardSlot> _currentDamageStats;
    std::vector<std::size_t> _freeSlots;
    std::vector<DamageStatsDetail<AppCore::SkillDefine>> _currentSkillsDamageStats;
    std::vector<Subscription> _subscriptions;
};

} // namespace Wallkeep::DuruderuzOdov
