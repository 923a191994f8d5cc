/*
 * Creates darts for actors and keeps them in the controller's table until they are destroyed.
 * AddDart subscribes DartDestroy to each dart it files, and that handler undoes the filing and
 * tells the listeners, then the owner.
 */
#include "common/defines/define_manager.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/game_logic.h"
#include "fight_core/controllers/single_fight_controller.h"
#include "fight_core/darts/dart.h"
#include "fight_core/entities/target_tracker.h"

namespace Wallkeep::AppCore {
namespace {

/// What a dart leaves behind scrolls with the ground; any other dart stands beside its owner.
Transform* ChooseParent(const DartDefine& define, const Actor& owner, IGameLogic* gameLogic) {
    if (define.UseAutoFreeResource) {
        return gameLogic ? gameLogic->GetCurrentPlot() : nullptr;
    }
    const Transform* root = owner.GetTransform();
    return root ? root->GetParent() : nullptr;
}

} // namespace

Dart* SingleFightController::AddDart(std::string_view defineName, Actor& actor,
                                     const SkillDefine* skillDefine, Vector3 startPos,
                                     TargetTracker* tracker, int order) {
    Dart* dart = nullptr;
    if (const auto define = DefineManager::Instance().GetDefine<DartDefine>(defineName)) {
        Transform* parent = ChooseParent(*define, actor, GameLogic);
        dart = Dart::Create(defineName, parent, actor, skillDefine, startPos, tracker, order);
    }
    if (!dart) {
        // On failure the tracker is destroyed here, whether the definition is unknown or the
        // creation gave null, so the caller must not use it afterwards.
        if (tracker) {
            tracker->Destroy();
        }
        return nullptr;
    }

    dart->OnDestroy += Bind<&SingleFightController::DartDestroy>(this);
    _darts.Add(dart->GetId(), dart);
    OnDartAdded(*this, *dart);
    // A handler of OnDartAdded may have destroyed the dart, and DartRemoved has then already
    // reached the actor. The caller gets the pointer even so.
    if (!dart->IsDestroyed()) {
        actor.DartAdded(*dart);
    }
    return dart;
}

void SingleFightController::DartDestroy(Dart& dart) {
    dart.OnDestroy -= Bind<&SingleFightController::DartDestroy>(this);
    _darts.Remove(dart.GetId());
    OnDartRemoved(*this, dart);
    dart.GetActor().DartRemoved(dart);
}

// Unsubscribes and empties the table without raising OnDartRemoved or telling the owners; the
// darts themselves aren't destroyed here.
void SingleFightController::ForgetDarts() {
    for (Dart* dart : _darts.GetValues()) {
        dart->OnDestroy -= Bind<&SingleFightController::DartDestroy>(this);
    }
    _darts.Clear();
}

} // namespace Wallkeep::AppCore
