/*
 * Builds modifiers from define names and keeps them sorted by priority as they come in, so that
 * applying them to a draw is a plain walk.
 */
#include "roguelike/skill_card_lottery/draw_param_modifier_manager.h"

#include <algorithm>
#include <utility>

#include "roguelike/skill_card_lottery/draw_param_modifiers.h"

namespace Wallkeep::DuruderuzOdov {

void DrawParamModifierManager::AddModifiers(std::span<const std::string> defineNames) {
    const auto priority = [](const auto& modifier) { return modifier->GetDefine().Priority; };
    for (const std::string& name : defineNames) {
        if (BaseDrawParamModifier* modifier = BaseDrawParamModifier::Create(name)) {
            // The upper bound lies past equal priorities: with 1, 2, 2 held, another 2 goes to the
            // end.
            const auto place =
                std::ranges::upper_bound(_modifiers, priority(modifier), {}, priority);
            _modifiers.emplace(place, modifier);
        }
    }
}

void DrawParamModifierManager::Modify(DrawCardParam& drawParam, int currentLevel) const {
    for (const auto& modifier : _modifiers) {
        modifier->Modify(drawParam, currentLevel);
    }
}

void DrawParamModifierManager::Clean() {
    // The member is emptied first, so a second `Clean`, as from the destructor, destroys nothing
    // twice.
    for (const auto& modifier : std::exchange(_modifiers, {})) {
        if (modifier) {
            modifier->Destroy();
        }
    }
}

} // namespace Wallkeep::DuruderuzOdov
