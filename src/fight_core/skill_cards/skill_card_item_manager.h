#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "base/event.h"
#include "fight_core/actors/damage_type.h"
#include "fight_core/skill_cards/skill_card_item.h"

namespace Wallkeep::AppCore {

/// The skill cards of one actor. Either of the two may go first.
class SkillCardItemManager {
public:
    /// A card has been learnt, at the given base level.
    Event<SkillCardItemManager&, SkillCardItem&, const SkillCardLevelDefine&> OnItemAdded;
    /// Raised before the item is cleared.
    Event<SkillCardItemManager&, SkillCardItem&> OnItemRemoved;
    /// For every level but the base one.
    Event<SkillCardItemManager&, SkillCardItem&, const SkillCardLevelDefine&> OnItemLevelAdded;

    /// The most cards that can be learnt. Levels are not limited.
    int MaxCount;

    SkillCardItemManager(Actor& actor, int maxCount);

    const std::vector<std::shared_ptr<SkillCardItem>>& GetItems() const { return _items; }
    int GetCount() const { return static_cast<int>(_items.size()); }
    int GetTotalLevels() const;
    /// How many of the cards have a base card whose skill is of that element.
    int GetAllSpellSkillsCount(SpellType spellType) const;
    /// The first item whose skill has that define, or null.
    std::shared_ptr<SkillCardItem> GetBySkill(std::string_view skillDefineName) const;

    /// Gives the level to its card's item. A new card is first learnt at its base level. Null for
    /// an unknown name, and for a new card when there is no room.
    std::shared_ptr<SkillCardItem> Add(std::string_view levelDefineName);
    /// Removes and clears the items, the newest first.
    void Clear();

private:
    Handle<Actor> _actor;
    std::vector<std::shared_ptr<SkillCardItem>> _items;
};

} // namespace Wallkeep::AppCore
