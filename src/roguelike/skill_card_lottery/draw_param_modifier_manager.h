#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/pools/handle.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

class BaseDrawParamModifier;

/// Owns the modifiers that the player's stickers bring into a run.
class DrawParamModifierManager {
public:
    DrawParamModifierManager() = default;
    DrawParamModifierManager(const DrawParamModifierManager&) = delete;
    DrawParamModifierManager& operator=(const DrawParamModifierManager&) = delete;
    ~DrawParamModifierManager() { Clean(); }

    /// A name that yields no modifier is skipped.
    void AddModifiers(std::span<const std::string> defineNames);
    /// By ascending priority, then in the order of adding, so the last one has its way.
    void Modify(DrawCardParam& drawParam, int currentLevel) const;
    void Clean();

private:
    std::vector<Handle<BaseDrawParamModifier>> _modifiers;
};

} // namespace Wallkeep::DuruderuzOdov
