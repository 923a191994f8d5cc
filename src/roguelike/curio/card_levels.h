#pragma once

#include <memory>

#include "fight_core/fwd.h"
#include "roguelike/fwd.h"

// What the level define of a card leads to.
namespace Wallkeep::DuruderuzOdov::CardLevels {

/// Throws when content lacks the card.
const SkillCardDefine& GetCard(const SkillCardLevelDefine& level);
/// Null for a card without a skill, such as an event card.
std::shared_ptr<const AppCore::SkillDefine> FindSkill(const SkillCardLevelDefine& level);

} // namespace Wallkeep::DuruderuzOdov::CardLevels
