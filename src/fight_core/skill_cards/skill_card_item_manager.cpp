/*
 * Teaches an actor cards by the name of a level, and finds the item of a card again through the
 * skill it gave. Add resolves the level, its card and the base level, and only then changes
 * anything, so broken definitions throw with the items untouched. Each event is raised after the
 * list has changed.
 */
#include "fight_core/skill_cards/skill_card_item_manager.h"

#include <algorithm>
#include <utility>

#include "base/format.h"
#include "base/text.h"
#include "common/defines/define_manager.h"
#include "fight_core/actors/actor.h"
#include "fight_core/definitions/skill_card_define_extensions.h"
#include "fight_core/skills/skill.h"

namespace Wallkeep::AppCore {
namespace {

using CardDefine = std::shared_ptr<const Models::SkillCardDefine>;

/// Why a card that `name` stands for is missing: nothing more for an empty name, which names none.
std::string DescribeMissingCard(std::string_view name) {
    return name.empty() ? std::string()
                        : Format(" SkillCardDefines.json has no card '{0}'.", ShownName{name});
}

CardDefine GetCard(const SkillCardLevelDefine& levelDefine) {
    CardDefine card = levelDefine.GetSkillCardDefine();
    if (!card) {
        throw InvalidDataException(Format(
            "SkillCardLevelDefines.json: {0}.SkillCard: The level's skill card is missing.{1}",
            ShownName{levelDefine.Name}, DescribeMissingCard(levelDefine.SkillCard)));
    }
    return card;
}

SkillCardItem::LevelDefine GetBaseLevel(const Models::SkillCardDefine& card) {
    const CardDefine baseCard = card.GetBaseSkillCardDefine();
    if (!baseCard) {
        throw InvalidDataException(
            Format("SkillCardDefines.json: {0}.BaseSkillCard: The card's base card is missing.{1}",
                   ShownName{card.Name}, DescribeMissingCard(card.BaseSkillCard)));
    }
    auto level =
        SkillCardDefineExtensions::GetLevelDefine(*baseCard, Models::SkillCardDefine::MinLevel);
    if (!level) {
        throw InvalidDataException(
            Format("SkillCardDefines.json: {0}.Levels: The base card's first level is missing.",
                   ShownName{baseCard->Name}));
    }
    return level;
}

} // namespace

SkillCardItemManager::SkillCardItemManager(Actor& actor, int maxCount)
    : MaxCount(maxCount), _actor(&actor) {}

int SkillCardItemManager::GetTotalLevels() const {
    int total = 0;
    for (const auto& item : _items) {
        total += item->GetLevel();
    }
    return total;
}

int SkillCardItemManager::GetAllSpellSkillsCount(SpellType spellType) const {
    return static_cast<int>(std::ranges::count_if(_items, [spellType](const auto& item) {
        // A cleared item has no base level and is not counted. For the others GetCard throws if
        // the level's card is missing.
        if (!item->BaseLevelDefine) {
            return false;
        }
        const auto skill =
            SkillCardDefineExtensions::GetSkillDefine(*GetCard(*item->BaseLevelDefine));
        return skill && skill->SpellType == spellType;
    }));
}

std::shared_ptr<SkillCardItem> SkillCardItemManager::GetBySkill(
    std::string_view skillDefineName) const {
    for (const auto& item : _items) {
        // An item whose skill has been destroyed is passed over, so it cannot be found by name.
        if (item->GetSkill() && item->GetSkill()->GetDefine().Name == skillDefineName) {
            return item;
        }
    }
    return nullptr;
}

std::shared_ptr<SkillCardItem> SkillCardItemManager::Add(std::string_view levelDefineName) {
    const auto level = DefineManager::Instance().GetDefine<SkillCardLevelDefine>(levelDefineName);
    if (!level) {
        return nullptr;
    }
    const CardDefine card = GetCard(*level);
    std::shared_ptr<SkillCardItem> item = GetBySkill(card->Skill);
    // Only a new card needs room: with MaxCount 3 and three items held, a further level of one of
    // them still goes through.
    if (!item && GetCount() >= MaxCount) {
        return nullptr;
    }

    const SkillCardItem::LevelDefine baseLevel = GetBaseLevel(*card);
    if (!item) {
        item = std::make_shared<SkillCardItem>(_actor, baseLevel);
        // The item has its skill and base level before it is listed, and is listed before the
        // event, so handlers find it complete.
        item->Add(baseLevel);
        _items.push_back(item);
        OnItemAdded(*this, *item, *baseLevel);
    }
    // A new card asked for at a higher level gets two adds, ending at level 2 with both events
    // raised. Asking for the base level of a card already held changes nothing and returns its
    // item.
    if (level != baseLevel) {
        item->Add(level);
        OnItemLevelAdded(*this, *item, *level);
    }
    return item;
}

void SkillCardItemManager::Clear() {
    while (!_items.empty()) {
        // This pointer keeps the item alive through the event and its clearing, though it has
        // already left the list. The loop looks at the list anew each time, so an item added by a
        // handler is cleared too.
        const std::shared_ptr<SkillCardItem> item = std::move(_items.back());
        _items.pop_back();
        OnItemRemoved(*this, *item);
        item->Clear();
    }
}

} // namespace Wallkeep::AppCore
