/*
 * Matches the guarantees that a level names with those that the player holds, and loads the
 * effects of the first one due. From then on the loaded effects answer every question about the
 * draw: whether a guarantee is active, which cards it covers and how much it adds to the event
 * chance. `Update` comes first and `CheckResult` before `Clean`, which drops both the effects and
 * the name.
 */
#include "roguelike/skill_card_lottery/event_card_guarantee.h"

#include <cstdint>
#include <map>

#include "base/numerics.h"
#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "fight_core/controllers/fight_core_helper.h"
#include "fight_core/definitions/config_consts.h"
#include "fight_core/definitions/content_tables.h"
#include "fight_core/definitions/draw_card_config.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "models/chapters/level_config.h"
#include "roguelike/skill_card_lottery/prize.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using AppCore::FightCoreHelper;
using AppCore::LevelEventCardGuarantee;

std::shared_ptr<const LevelEventCardGuarantee> FindGuarantee(const std::string& name) {
    const auto all = ConfigManager::Instance().Get<std::map<std::string, LevelEventCardGuarantee>>(
        AppCore::ConfigConsts::LevelEventCardGuarantee, true);
    // Read only when the player holds a guarantee that the level names: a level's name that the
    // file lacks is said then, before it is looked up.
    if (all) {
        ContentReferences::Instance().CheckFile(AppCore::ConfigConsts::LevelEventCardGuarantee,
                                                AppCore::ContentTables::EventCardGuarantees);
    }
    if (!all || !all->contains(name)) {
        return nullptr;
    }
    // The pointer shares ownership of the whole map while it points at one entry, so the entry
    // stays valid for as long as the caller holds it.
    return {all, &all->at(name)};
}

} // namespace

void EventCardGuarantee::AddSpecificLevelOffset(int offset) {
    // Offsets add up over calls and stop at the limits of `int` instead of wrapping round.
    _specificLevelOffset = SaturatingAdd(_specificLevelOffset, offset);
}

void EventCardGuarantee::Update(const Models::ILevelGuaranteeEventConfig* guaranteeEventConfig,
                                int currentLevel) {
    IPlayer* player = FightCoreHelper::Instance().MyPlayer;
    if (!guaranteeEventConfig || !player) {
        return;
    }
    for (const std::string& name : guaranteeEventConfig->GuaranteeEventCardNames) {
        if (!FightCoreHelper::DrawEventCardGuaranteeIsExist(player, name)) {
            continue;
        }
        // Due at one exact level: a `SpecificLevel` of 5 with an offset of 2 matches level 7, and
        // neither 6 nor 8.
        const auto guarantee = FindGuarantee(name);
        // In 64 bits, so that a level past the range is one that no run reaches.
        if (guarantee && std::int64_t{currentLevel} ==
                             std::int64_t{guarantee->SpecificLevel} + _specificLevelOffset) {
            _name = name;
            // Effects are added to those already loaded, so `Clean` has to run between two draws.
            _effectsManager.AddEffects(guarantee->GameEffects);
            return;
        }
    }
}

bool EventCardGuarantee::IsActive() const {
    // Rests on the effects and not on `_name`: a guarantee without an effect of this type counts
    // as inactive, and `CheckResult` then leaves it with the player.
    return _effectsManager.Evaluate(EffectType::EventCardGuarantee, {}, 0.0f, false) != 0.0f;
}

bool EventCardGuarantee::IsGuaranteeCard(std::string_view skillCard) const {
    return _effectsManager.Evaluate(EffectType::EventCardGuarantee, skillCard, 0.0f, true) != 0.0f;
}

float EventCardGuarantee::GetEventCardPoolExtraProbability(float baseProbability) const {
    return _effectsManager.Evaluate(EffectType::EventPoolPossibility, {}, baseProbability, false);
}

void EventCardGuarantee::CheckResult(const PrizeList& prizes) const {
    IPlayer* player = FightCoreHelper::Instance().MyPlayer;
    if (!player || !IsActive()) {
        return;
    }
    for (const auto& prize : prizes) {
        if (IsGuaranteeCard(prize->card->GetCardLevelDefine().SkillCard)) {
            FightCoreHelper::DeleteDrawEventCardGuarantee(player, _name);
        }
    }
}

void EventCardGuarantee::Clean() {
    _name.clear();
    _effectsManager.Clean();
}

} // namespace Wallkeep::DuruderuzOdov
