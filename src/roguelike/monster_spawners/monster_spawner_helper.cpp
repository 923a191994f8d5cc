/*
 * Puts single monsters into the fight and loads the formations that spawner lines name.
 * `CreateActor` adds the actor, places it and applies effects before buffs, giving null if the
 * actor is destroyed on the way. `TryLoadLineFormation` wraps `LoadFormation` and turns an
 * exception into logged errors and null, while a direct caller of `LoadFormation` meets the
 * exception itself.
 */
#include "roguelike/monster_spawners/monster_spawner_helper.h"

#include <exception>

#include "base/exception.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/fight_controller.h"
#include "fight_core/definitions/content_tables.h"
#include "roguelike/game_logic/union.h"

namespace Wallkeep::DuruderuzOdov {

Actor* MonsterSpawnerHelper::CreateActor(ISingleFightController& fightController,
                                         std::string_view defineName, Vector3 position,
                                         std::span<const std::string> buffNames,
                                         const MonsterEffects& effects) {
    Actor* actor = fightController.AddActor(defineName, Union::Monster);
    // An actor that comes back already destroyed counts as none, before its node is touched.
    if (!actor || actor->IsDestroyed()) {
        return nullptr;
    }
    actor->GetNode().SetPosition(position);
    actor->GetNode().SetDirection(Vector3::Back);

    // An unset factor leaves the actor as it is; a set one is both applied to its characters and
    // recorded on the actor.
    const auto apply = [&](const std::optional<CharacterEffectData>& effect, auto& stored) {
        if (effect) {
            actor->GetCharacters().AddEffect(*effect);
            stored = effect;
        }
    };
    apply(effects.BloodEffectData, actor->AdditionalBloodEffectData);
    apply(effects.AttackForceEffectData, actor->AdditionalAttackForceEffectData);
    apply(effects.BaseDefenseEffectData, actor->AdditionalBaseDefenseEffectData);

    actor->AddBuffs(buffNames);
    // The state is read again after the effects and buffs, so a caller gets null rather than an
    // actor destroyed meanwhile.
    return actor->IsDestroyed() ? nullptr : actor;
}

Vector3 MonsterSpawnerHelper::GetPositionByOffset(Vector3 origin, AppCore::Vector2Int offset,
                                                  float cellWidth) {
    // The offset's Y runs along the world's z, and the origin's height is dropped: origin (1, 7,
    // 10), offset (2, 3) and width 1.5 give (4, 0, 14.5).
    return {origin.X + cellWidth * static_cast<float>(offset.X), 0.0f,
            origin.Z + cellWidth * static_cast<float>(offset.Y)};
}

std::shared_ptr<const AppCore::MonsterFormation> MonsterSpawnerHelper::LoadFormation(
    std::string_view name, std::string_view table) {
    const std::string file = std::string(name) + ".json";
    // Said where the name is written; the line goes on without it.
    if (ContentReferences::Instance().WasReported(name, AppCore::ContentTables::FormationKind)) {
        return nullptr;
    }
    auto formation = ConfigManager::Instance().Get<AppCore::MonsterFormation>(file, true);
    if (formation) {
        ContentReferences::Instance().CheckFile(file, table);
    }
    return formation;
}

std::shared_ptr<const AppCore::MonsterFormation> MonsterSpawnerHelper::TryLoadLineFormation(
    std::string_view name) {
    try {
        // An empty name means a line without a formation, so it is answered here instead of being
        // looked up as a file called ".json".
        return name.empty() ? nullptr
                            : LoadFormation(name, AppCore::ContentTables::MonsterFormation);
    } catch (...) {
        // Each run that plays the line meets the file again.
        const ExceptionInfo failure = Describe(std::current_exception());
        SayContentErrorOnce("{0} - {1}", failure.ClassName, failure.Message);
        SayContentErrorOnce("Load Config '{0}.json' Error !", ShownName{name});
        return nullptr;
    }
}

} // namespace Wallkeep::DuruderuzOdov
