/*
 * Creates executors from their defines and puts the common rules around each kind's `DoExecute`:
 * the check for a single use before it, the activation of the curio after it. `DoInit` has to come
 * before the rest, as it sets the curio and the game logic that the accessors dereference. Kinds
 * read their numbers by name through `GetFloat` and `GetInt`.
 */
#include "roguelike/curio/effect_executor/effect_executor_base.h"

#include "base/numerics.h"
#include "common/defines/define_manager.h"
#include "roguelike/curio/curio.h"
#include "roguelike/curio/curio_defines.h"

namespace Wallkeep::DuruderuzOdov {

using AppCore::CurioEffectExecutorDefine;

EffectExecutorBase* EffectExecutorBase::Create(Curio& curio, ISinglePlayerGameLogic& gameLogic,
                                               std::string_view defineName, bool notifyActive) {
    const auto define = CurioDefines::Find<CurioEffectExecutorDefine>(
        defineName, "CurioEffectExecutorDefines.json");
    return DefineManager::Instance().CreateEntity<EffectExecutorBase>(define.get(), curio,
                                                                      gameLogic, notifyActive);
}

void EffectExecutorBase::DoInit(const CurioEffectExecutorDefine& define, Curio& curio,
                                ISinglePlayerGameLogic& gameLogic, bool notifyActive) {
    Entity::DoInit(define, 0);
    _curio = &curio;
    _gameLogic = &gameLogic;
    _notifyActive = notifyActive;
    _actived = false;
}

void EffectExecutorBase::Execute(PetHeroSpan targetPetHeroes, CardLevelSpan targetSkillCardsLevel) {
    if (GetDefine().EffectOnlyOnce && _actived) {
        return;
    }
    // Set first: an effect can lead to a draw that fires the same trigger again.
    _actived = true;
    DoExecute(targetPetHeroes, targetSkillCardsLevel);
    if (NotifyEffectAfterExecuted()) {
        NotifyEffected();
    }
}

void EffectExecutorBase::NotifyEffected() {
    // The effect may have destroyed this executor by now, for example by ending the run; the curio
    // is then left alone.
    if (_notifyActive && !IsDestroyed()) {
        _curio->SetActive(true);
    }
}

float EffectExecutorBase::GetFloat(std::string_view name) const {
    return GetValueByName(GetDefine().FloatParams, name);
}

int EffectExecutorBase::GetInt(std::string_view name) const {
    // 2.5 gives 2 and 3.5 gives 4.
    return SaturatingRoundTo(GetFloat(name));
}

} // namespace Wallkeep::DuruderuzOdov
