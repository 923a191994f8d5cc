/*
 * Books a run's damage twice: as one rounded 64-bit total, and as records stamped with the game
 * clock, which are merged into lines when they are read. After `Init`, card events open and close
 * records, and a hit by a hero's actor flows through `CountDamage` into a record and the total.
 * Closed records move to the history, while open ones stay in reusable slots. `Now` needs the
 * clock, so `Init` must come before anything that stamps a time.
 */
#include "roguelike/models/player_damage_statistician.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "base/numerics.h"
#include "common/containers/logic_dictionary.h"
#include "fight_core/actors/actor.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "fight_core/skills/skill.h"
#include "roguelike/game_logic/game_time_clock.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/pet_hero_manager.h"

namespace Wallkeep::DuruderuzOdov {

using AppCore::DamageResult;
using AppCore::SkillDefine;

namespace {

/// The lines of a read-out, in the order in which they first come up.
template <class TDefine>
class ReadOut {
public:
    // Clamps at zero, so a record whose end lies before its start adds its damage but takes no
    // time off the line.
    void AddClosed(const DamageStatsDetail<TDefine>& detail) {
        Add(detail, std::max<std::int64_t>(0, detail.EndTime - detail.StartTime));
    }

    /// A record that was completed in the instant of its opening still counts as running.
    void AddCurrent(const DamageStatsDetail<TDefine>& detail, std::int64_t now) {
        // An open record that started at 1000 lasts 3000 ms when read at 4000, because its end is
        // still -1. Once `Complete` has set the end to 2500, it stays at 1500 ms however late the
        // read-out comes.
        Add(detail, (detail.EndTime > detail.StartTime ? detail.EndTime : now) - detail.StartTime);
    }

    void Visit(PlayerDamageStatistician::Visitor<TDefine> visit) const {
        for (const auto& [define, stats] : _lines) {
            if (!visit(*define, stats.Value, stats.Duration)) {
                return;
            }
        }
    }

private:
    // Merges the records of one define: 50 damage from 1000 to 3000, and 20 more in a record open
    // since 5000, read at 6000 as 70 damage over 3000 ms.
    void Add(const DamageStatsDetail<TDefine>& detail, std::int64_t duration) {
        DamageStats& stats = _lines.GetOrAdd(detail.Define);
        stats.Value += detail.Value;
        stats.Duration += duration;
    }

    LogicDictionary<std::shared_ptr<const TDefine>, DamageStats> _lines;
};

} // namespace

// The handlers capture `this`, so the object must stay at its address while the subscriptions
// last.
void PlayerDamageStatistician::Init(ISinglePlayerGameLogic& gameLogic,
                                    PetHeroManager& petHeroManager) {
    _clock = &gameLogic.GetTimeClock();
    for (PetHero* hero : petHeroManager.GetPetHeroes()) {
        Watch(*hero);
    }
    _subscriptions.push_back(petHeroManager.OnNotifyCreatePetHero.Subscribe(
        [this](PetHeroManager&, PetHero& hero, int) { Watch(hero); }));
}

// Stamps the records but leaves them in their slots, where `FindRecord` still finds them. A second
// call, or a later `CloseRecord`, overwrites the end with a newer one.
void PlayerDamageStatistician::Complete() {
    for (CardSlot& slot : _currentDamageStats) {
        if (slot) {
            slot->EndTime = Now();
        }
    }
    for (auto& detail : _currentSkillsDamageStats) {
        detail.EndTime = Now();
    }
}

void PlayerDamageStatistician::Clear() {
    _subscriptions.clear();
    _damageStatsHistory.clear();
    _currentDamageStats.clear();
    // These are indexes into `_currentDamageStats` and must go with it, or `OpenRecord` would
    // write to slots that no longer exist.
    _freeSlots.clear();
    _currentSkillsDamageStats.clear();
}

void PlayerDamageStatistician::IncreaseTotalDamage(float overflowDamage) {
    // Rounded to 64 bits, so that a hit past the 32-bit range counts in full.
    const std::int64_t damage = SaturatingRoundTo<std::int64_t>(overflowDamage);
    // Each hit is rounded on its own: 0.4 adds nothing and raises no event, 1.5 adds 2. The sign
    // is tested before the cast, which would turn a negative number into a huge one.
    if (damage > 0) {
        _totalDamage = SaturatingAdd(_totalDamage, static_cast<std::uint64_t>(damage));
        OnDamageChanged(*this);
    }
}

// The first hit of a skill opens its record. `Blood` counts here whatever
// `SkillDamageIncludeOverflow` says, and the total is left alone.
void PlayerDamageStatistician::OnSkillDamage(Actor& /*attacker*/, Skill& skill, Actor& /*target*/,
                                             const DamageResult& result) {
    const auto define = ShareDefine(skill.GetDefine());
    auto& details = _currentSkillsDamageStats;
    auto detail = std::ranges::find(details, define, &DamageStatsDetail<SkillDefine>::Define);
    if (detail == details.end()) {
        detail = details.insert(detail, {.Define = define, .StartTime = Now()});
    }
    detail->Value += result.Blood;
}

// A card that was dropped and taken up again keeps the place of its history record, and its open
// record adds to that line.
void PlayerDamageStatistician::Foreach(Visitor<SkillCardLevelDefine> visit) const {
    ReadOut<SkillCardLevelDefine> readOut;
    for (const CardDetail& detail : _damageStatsHistory) {
        readOut.AddClosed(detail);
    }
    for (const CardSlot& slot : _currentDamageStats) {
        if (slot) {
            readOut.AddCurrent(*slot, Now());
        }
    }
    readOut.Visit(visit);
}

void PlayerDamageStatistician::Foreach(Visitor<SkillDefine> visit) const {
    ReadOut<SkillDefine> readOut;
    for (const auto& detail : _currentSkillsDamageStats) {
        readOut.AddCurrent(detail, Now());
    }
    readOut.Visit(visit);
}

void PlayerDamageStatistician::BuildLog(std::string& log) const {
    log += "技能伤害统计: \n";
    Foreach([&](const SkillCardLevelDefine& level, double damage, std::int64_t duration) {
        const auto define = level.GetSkillCardDefine();
        const SkillCardDefine& card = Require(define, "The level's skill card");
        // Durations are in milliseconds, hence the factor: 500 damage over 2000 ms is logged as
        // 250.00 per second.
        log += Format("{0}-{1}: damge = {2:F2}, dps = {3:F2}\n", card.Name, card.GetDisplayName(),
                      damage, damage / static_cast<double>(duration) * 1000.0);
        return true;
    });
}

void PlayerDamageStatistician::Watch(PetHero& hero) {
    SkillCardItemManager& cards = hero.GetSkillCardItemManager();
    _subscriptions.push_back(cards.OnItemLevelAdded.Subscribe(
        [this](SkillCardItemManager&, SkillCardItem&, const SkillCardLevelDefine& define) {
            AddedLevelDefines.Add(ShareDefine(define));
        }));
    _subscriptions.push_back(cards.OnItemAdded.Subscribe(
        [this](SkillCardItemManager&, SkillCardItem& item, const SkillCardLevelDefine& define) {
            AddedLevelDefines.Add(ShareDefine(define));
            OpenRecord(item);
        }));
    _subscriptions.push_back(cards.OnItemRemoved.Subscribe(
        [this](SkillCardItemManager&, SkillCardItem& item) { CloseRecord(item); }));

    if (Actor* actor = hero.TryGetActor()) {
        _subscriptions.push_back(actor->OnDamage.Subscribe(
            [this, &hero](Actor& attacker, Actor&, const DamageResult& result) {
                // The pool may have lent the object of a destroyed hero to someone else.
                if (hero.TryGetActor() == &attacker) {
                    CountDamage(hero, result);
                }
            }));
    }
}

// Keeps at most one open record for a base level, since `FindRecord` would never reach a second.
// If slot 0 and then slot 1 were freed, the next card takes slot 1.
void PlayerDamageStatistician::OpenRecord(const SkillCardItem& item) {
    if (!item.BaseLevelDefine || FindRecord(item)) {
        return;
    }
    CardDetail detail{.Define = item.BaseLevelDefine, .StartTime = Now()};
    if (_freeSlots.empty()) {
        _currentDamageStats.emplace_back(std::move(detail));
    } else {
        _currentDamageStats[_freeSlots.back()] = std::move(detail);
        _freeSlots.pop_back();
    }
}

void PlayerDamageStatistician::CloseRecord(const SkillCardItem& item) {
    if (CardSlot* slot = FindRecord(item)) {
        // The copy comes before the reset. The slot is emptied rather than erased, because erasing
        // would shift later records and falsify the indexes in `_freeSlots`.
        _damageStatsHistory.emplace_back(**slot).EndTime = Now();
        slot->reset();
        _freeSlots.push_back(static_cast<std::size_t>(slot - _currentDamageStats.data()));
    }
}

// The pointer leads into the vector, so it must not be kept across an `OpenRecord`, which may
// reallocate, or a `Clear`.
PlayerDamageStatistician::CardSlot* PlayerDamageStatistician::FindRecord(
    const SkillCardItem& item) {
    for (CardSlot& slot : _currentDamageStats) {
        if (slot && slot->Define == item.BaseLevelDefine) {
            return &slot;
        }
    }
    return nullptr;
}

// Credits a card if it is the hero's only one; with none or several, the hit goes to the total
// alone. For a `Blood` of 120 and a `BloodActual` of 80, 80 counts unless
// `SkillDamageIncludeOverflow` is set. The record is updated first, so handlers of
// `OnDamageChanged` already find the hit in it.
void PlayerDamageStatistician::CountDamage(const PetHero& hero, const DamageResult& result) {
    const float amount = SkillDamageIncludeOverflow ? result.Blood : result.BloodActual;
    const auto& items = hero.GetSkillCardItemManager().GetItems();
    if (CardSlot* slot = items.size() == 1 ? FindRecord(*items.front()) : nullptr) {
        (*slot)->Value += amount;
    }
    IncreaseTotalDamage(amount);
}

std::int64_t PlayerDamageStatistician::Now() const {
    return Require(_clock, "The statistics' clock").GetNow();
}

} // namespace Wallkeep::DuruderuzOdov
