#pragma once

#include <string_view>

#include "common/defines/entity.h"
#include "fight_core/definitions/draw_param_modifier_define.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// Changes the parameters of a level's draw before it is made.
class IDrawParamModifier {
public:
    virtual ~IDrawParamModifier() = default;

    virtual void Modify(DrawCardParam& drawParam, int currentLevel) = 0;
};

class BaseDrawParamModifier
    : public Entity<BaseDrawParamModifier, AppCore::DrawParamModifierDefine>,
      public IDrawParamModifier {
public:
    /// Null when the define or its class is missing.
    static BaseDrawParamModifier* Create(std::string_view defineName);

    virtual void DoInit(const AppCore::DrawParamModifierDefine& define);
};

/// Replaces the extra event probability of the draw of one level.
class ExtraEventLotteryProbabilityModifier final : public BaseDrawParamModifier {
public:
    void Modify(DrawCardParam& drawParam, int currentLevel) override;
};

} // namespace Wallkeep::DuruderuzOdov
