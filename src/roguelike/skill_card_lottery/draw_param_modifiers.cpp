/*
 * Creates modifiers by define name through the define manager and gives each a new logic id as it
 * is initialized. The one kind here acts on a draw only at the level its define names.
 */
#include "roguelike/skill_card_lottery/draw_param_modifiers.h"

#include "common/defines/define_manager.h"
#include "common/random/logic_unique_id.h"
#include "roguelike/skill_card_lottery/draw_card_param.h"

namespace Wallkeep::DuruderuzOdov {

BaseDrawParamModifier* BaseDrawParamModifier::Create(std::string_view defineName) {
    return DefineManager::Instance()
        .CreateEntity<BaseDrawParamModifier, AppCore::DrawParamModifierDefine>(defineName);
}

void BaseDrawParamModifier::DoInit(const AppCore::DrawParamModifierDefine& define) {
    Entity::DoInit(define, LogicUniqueId::NewId());
}

void ExtraEventLotteryProbabilityModifier::Modify(DrawCardParam& drawParam, int currentLevel) {
    if (currentLevel == GetDefine().Level) {
        // Overwrites what earlier modifiers have set, and does not add to it.
        drawParam.drawExtraEventLotteryProbability = GetDefine().Probability;
    }
}

} // namespace Wallkeep::DuruderuzOdov
