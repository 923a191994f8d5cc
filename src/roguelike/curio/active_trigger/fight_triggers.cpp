// The triggers that the fight itself sets off.

#include <limits>

#include "common/defines/entity_define_attribute.h"
#include "common/random/logic_random.h"
#include "fight_core/actors/actor.h"
#include "roguelike/curio/active_trigger/active_trigger_base.h"
#include "roguelike/curio/curio_kinds.h"
#include "roguelike/game_logic/single_player_game_logic.h"
#include "roguelike/models/fighting_player.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

/// Fires at the start, ahead of every `AtFightRunTrigger` of its curio.
class BeforeFightRunTrigger final : public ActiveTriggerBase {
    void DoBeforeRun() override { ExecuteEffect(); }
};

class AtFightRunTrigger final : public ActiveTriggerBase {
    void DoRun() override { ExecuteEffect(); }
};

/// May save the city wall from one lethal hit, and fires when it does. Until then each lethal hit
/// takes a draw, whatever the "Possibility".
class DeathImmuneTrigger final : public ActiveTriggerBase, public AppCore::IDamageFilter {
    void DoAfterInit() override { _wall = nullptr; }

    void DoRun() override {
        _wall = &GetGameLogic().RequirePlayer().GetActor();
        _wall->AddDamageByFilter(AppCore::DamageFilterType::WillDied, *this,
                                 std::numeric_limits<int>::max());
    }

    void Filter(Actor&, Actor&, float& blood, AppCore::DamageType,
                AppCore::DamageSource&) override {
        if (!HasTriggered() &&
            LogicRandom::Instance().NextDouble() < static_cast<double>(GetFloat("Possibility"))) {
            blood = 0.0f;
            ExecuteEffect();
        }
    }

    void DoBeforeDestroy() override {
        if (_wall) {
            _wall->RemoveDamageByFilter(AppCore::DamageFilterType::WillDied, *this);
        }
        _wall = nullptr;
    }

    Handle<Actor> _wall;
};

} // namespace

void RegisterFightTriggers(TypeModule& types) {
    types.Add<BeforeFightRunTrigger, ActiveTriggerBase>("DuruderuzOdov.BeforeFightRunTrigger");
    types.Add<AtFightRunTrigger, ActiveTriggerBase>("DuruderuzOdov.AtFightRunTrigger");
    types.Add<DeathImmuneTrigger, ActiveTriggerBase>("DuruderuzOdov.DeathImmuneTrigger")
        .With(ParamNamesAttribute{.FloatNames = {"Possibility"}});
}

} // namespace Wallkeep::DuruderuzOdov
