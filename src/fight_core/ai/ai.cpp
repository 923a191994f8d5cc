/*
 * Gives an actor a brain that thinks on a logic timer. `DoInit` binds the actor and starts the
 * timer, a tick runs `Think`, which asks `CanThink` before it lets the derived class decide in
 * `DoThink`, and `DoDestroy` ends the timer and lets go of the actor.
 */
#include "fight_core/ai/ai.h"

#include "common/defines/define_manager.h"
#include "common/random/logic_random.h"
#include "common/random/random_extensions.h"
#include "common/timers/timer_factory.h"
#include "fight_core/actors/actor.h"
#include "fight_core/buffs/marker_buffs.h"

namespace Wallkeep::AppCore {

AI* AI::Create(std::string_view defineName, Transform* parent, Actor& actor) {
    return DefineManager::Instance().CreateEntity<AI, AIDefine>(defineName, parent, actor);
}

void AI::DoInit(const AIDefine& define, Transform* parent, Actor& actor) {
    GameEntity::DoInit(define, parent, true);
    _actor = &actor;
    Enable = true;
    if (define.ThinkInterval > 0.0f) {
        _thinkTimer =
            StartLogicTimer("AI.ThinkTimer", IntervalOfPositiveSeconds(RandThinkInterval()),
                            Bind<&AI::Think>(this));
    }
}

void AI::DoDestroy() {
    _thinkTimer.Reset();
    _actor = nullptr;
    GameEntity::DoDestroy();
}

float AI::RandThinkInterval() const {
    const AIDefine& define = GetDefine();
    // A maximum at or below `ThinkInterval` is ignored: 2 and 0 give exactly 2 seconds, while 2
    // and 3 give a draw from that range.
    if (define.MaxThinkInterval > define.ThinkInterval) {
        return RandomExtensions::Next(LogicRandom::Instance(), define.ThinkInterval,
                                      define.MaxThinkInterval);
    }
    return define.ThinkInterval;
}

void AI::Think() {
    if (CanThink()) {
        DoThink();
    }
}

bool AI::CanThink() const {
    // A destroyed brain has no actor, so the null check must come before the actor's state is
    // asked.
    if (!Enable || !_actor || !_actor->IsValidState()) {
        return false;
    }
    const bool isMovedByOthers = _actor->HasAttachedDart() || _actor->IsJackupStarted() ||
                                 _actor->IsFallbackStarted() || _actor->IsPullStarted();
    return !isMovedByOthers && !_actor->ExistsBuffType<DazeBuff>();
}

} // namespace Wallkeep::AppCore
