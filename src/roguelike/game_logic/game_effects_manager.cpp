/*
 * Keeps run-wide effects in one list of shared pointers and folds the matching ones into a single
 * amount whenever asked. No total is stored, so an added or removed effect counts from the next
 * evaluation.
 */
#include "roguelike/game_logic/game_effects_manager.h"

#include <utility>

#include "common/text/string_extensions.h"

namespace Wallkeep::DuruderuzOdov {

std::shared_ptr<Effect> GameEffectsManager::AddEffect(std::string name, EffectType type,
                                                      float value, EffectStyle style) {
    return _effects.emplace_back(std::make_shared<Effect>(std::move(name), type, value, style));
}

std::shared_ptr<Effect> GameEffectsManager::AddEffect(const GameEffectData& effectData) {
    return _effects.emplace_back(std::make_shared<Effect>(effectData));
}

void GameEffectsManager::AddEffects(std::span<const GameEffectData> effects) {
    for (const GameEffectData& effect : effects) {
        AddEffect(effect);
    }
}

float GameEffectsManager::Evaluate(EffectType type, std::string_view name, float baseValue,
                                   bool checkName) const {
    float absolute = 0.0f;
    float factor = 0.0f;
    for (const auto& effect : _effects) {
        if (effect->Type != type || (checkName && !WildcardMatch(effect->Name, name))) {
            continue;
        }
        if (effect->Style == EffectStyle::Absolute) {
            absolute += effect->Value;
        } else if (effect->Style == EffectStyle::Factor) {
            factor += effect->Value;
        }
    }
    // Factors add up and also apply to the absolutes. With base 100, an absolute of 20 and two
    // factors of 0.25, this gives 20 + 0.5 * 120 = 80, so the caller ends at 180.
    return absolute + factor * (absolute + baseValue);
}

void GameEffectsManager::RemoveEffect(const Effect& effect) {
    // Compares addresses, not contents: an equal copy removes nothing, so pass the very object
    // that `AddEffect` returned.
    std::erase_if(_effects,
                  [removed = &effect](const auto& held) { return held.get() == removed; });
}

} // namespace Wallkeep::DuruderuzOdov
