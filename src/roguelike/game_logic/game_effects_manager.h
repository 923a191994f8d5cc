#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fight_core/definitions/game_effect.h"

namespace Wallkeep::DuruderuzOdov {

using AppCore::Effect;
using AppCore::EffectStyle;
using AppCore::EffectType;
using AppCore::GameEffectData;

/// Holds run-wide effects and evaluates them.
class IGameEffectCollection {
public:
    virtual ~IGameEffectCollection() = default;

    /// Keep the result only to remove the effect later.
    virtual std::shared_ptr<Effect> AddEffect(const GameEffectData& effectData) = 0;
    /// The amount to add to `baseValue`, so that the sum is (base + absolutes) * (1 + factors).
    /// With `checkName`, only the effects whose pattern matches `name` count.
    virtual float Evaluate(EffectType type, std::string_view name, float baseValue,
                           bool checkName) const = 0;
    /// Does nothing for an effect that is not here.
    virtual void RemoveEffect(const Effect& effect) = 0;
};

/// A list of effects, in the order of adding.
class GameEffectsManager final : public IGameEffectCollection {
public:
    std::shared_ptr<Effect> AddEffect(std::string name, EffectType type, float value,
                                      EffectStyle style);
    std::shared_ptr<Effect> AddEffect(const GameEffectData& effectData) override;
    void AddEffects(std::span<const GameEffectData> effects);
    float Evaluate(EffectType type, std::string_view name, float baseValue,
                   bool checkName) const override;
    void RemoveEffect(const Effect& effect) override;
    void Clean() { _effects.clear(); }

private:
    std::vector<std::shared_ptr<Effect>> _effects;
};

} // namespace Wallkeep::DuruderuzOdov
