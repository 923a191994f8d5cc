#include "fight_core/register_types.h"

#include "base/type_registry.h"
#include "common/defines/entity_define_attribute.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/actor_animation.h"
#include "fight_core/actors/actor_look_at.h"
#include "fight_core/actors/actor_moving.h"
#include "fight_core/ai/ai.h"
#include "fight_core/buffs/buff_define.h"
#include "fight_core/buffs/buff_kinds.h"
#include "fight_core/controllers/delay_fire_skill_halo_warning.h"
#include "fight_core/controllers/fight_root_object.h"
#include "fight_core/darts/dart_kinds.h"
#include "fight_core/definitions/actor_drop_define.h"
#include "fight_core/definitions/assist_define.h"
#include "fight_core/definitions/curio_define.h"
#include "fight_core/definitions/draw_param_modifier_define.h"
#include "fight_core/definitions/pet_define.h"
#include "fight_core/definitions/skill_card_level_define.h"
#include "fight_core/definitions/sticker_define.h"
#include "fight_core/halos/delay_fire_skill_halo.h"
#include "fight_core/links/link.h"
#include "fight_core/navigation/navigation_map.h"
#include "fight_core/quad_tree/quad_tree_map.h"
#include "fight_core/rings/ring.h"
#include "fight_core/sight/sight_map.h"
#include "fight_core/skills/restrain_define.h"
#include "fight_core/skills/skill_kinds.h"

namespace Wallkeep::AppCore {
namespace {

template <class TDefine, class Base>
void AddDefine(TypeModule& types, std::string_view fullName, const char* fileName) {
    types.Add<TDefine, Base>(fullName).With(DefineAttribute(fileName));
}

/// A define type whose every define is made into an entity, of the class that it names.
template <class TDefine, class Base>
void AddEntityDefine(TypeModule& types, std::string_view fullName, const char* fileName) {
    types.Add<TDefine, Base>(fullName).With(DefineAttribute(fileName),
                                            EntityDefineAttribute::Of<TDefine>());
}

/// The files are loaded in this order.
void RegisterDefines(TypeModule& types) {
    types.Add<GameDefine, Define>("AppCore.GameDefine");

    AddDefine<AssistDefine, Define>(types, "AppCore.AssistDefine", "AssistDefines.json");
    AddDefine<CurioDefine, Models::CustomCurioDefine>(types, "AppCore.CurioDefine",
                                                      "CurioDefines.json");
    AddDefine<CurioLevelDefine, Models::CustomCurioLevelDefine>(types, "AppCore.CurioLevelDefine",
                                                                "CurioLevelDefines.json");
    AddDefine<PetDefine, Models::CustomPetDefine>(types, "AppCore.PetDefine", "PetDefines.json");
    // A card level is no entity, but its card's entity reads its parameters.
    types
        .Add<SkillCardLevelDefine, Models::CustomSkillCardLevelDefine>(
            "AppCore.SkillCardLevelDefine")
        .With(DefineAttribute("SkillCardLevelDefines.json"),
              EntityDefineAttribute::Of<SkillCardLevelDefine>(
                  [](const Define&) { return false; },
                  [](const Define& define) -> std::string_view {
                      return dynamic_cast<const SkillCardLevelDefine&>(define).SkillCard;
                  }));
    AddDefine<StickerDefine, Define>(types, "AppCore.StickerDefine", "StickerDefines.json");
    AddDefine<RestrainDefine, Define>(types, "AppCore.Skills.RestrainDefine",
                                      "ClientRestrainDefines.json");
    AddEntityDefine<SkillDefine, GameDefine>(types, "AppCore.Skills.SkillDefine",
                                             "ClientSkillDefines.json");
    AddEntityDefine<RingDefine, GameDefine>(types, "AppCore.Rings.RingDefine",
                                            "ClientRingDefines.json");
    AddEntityDefine<ActorDropDefine, Define>(types, "AppCore.ActorDropDefine",
                                             "ActorDropDefines.json");
    AddEntityDefine<CurioActiveTriggerDefine, Define>(types, "AppCore.CurioActiveTriggerDefine",
                                                      "CurioActiveTriggerDefines.json");
    AddEntityDefine<CurioEffectExecutorDefine, Define>(types, "AppCore.CurioEffectExecutorDefine",
                                                       "CurioEffectExecutorDefines.json");
    AddEntityDefine<DrawParamModifierDefine, Define>(types, "AppCore.DrawParamModifierDefine",
                                                     "DrawParamModifierDefine.json");
    AddEntityDefine<LinkDefine, GameDefine>(types, "AppCore.Links.LinkDefine",
                                            "ClientLinkDefines.json");
    AddEntityDefine<HaloDefine, GameDefine>(types, "AppCore.Halos.HaloDefine",
                                            "ClientHaloDefines.json");
    AddEntityDefine<DartDefine, GameDefine>(types, "AppCore.Darts.DartDefine",
                                            "ClientDartDefines.json");
    AddEntityDefine<BuffDefine, GameDefine>(types, "AppCore.Buffs.BuffDefine",
                                            BuffDefinesFile);
    AddEntityDefine<AIDefine, GameDefine>(types, "AppCore.AI.AIDefine", "ClientAIDefines.json");
    AddEntityDefine<ActorDefine, GameDefine>(types, "AppCore.Actors.ActorDefine",
                                             "ClientActorDefines.json");
}

void RegisterActors(TypeModule& types) {
    types.Add<Actor>("AppCore.Actors.Actor").With(EntityAttribute(true));
    types.Add<ActorMoving, Engine::Component>("AppCore.Actors.ActorMoving");
    types.Add<Actor3DLookAt, Engine::Component>("AppCore.Actors.Actor3DLookAt");
    types.Add<Actor2DLookAt, Engine::Component>("AppCore.Actors.Actor2DLookAt");
    types.Add<ActorAnimation, Engine::Component>("AppCore.Actors.ActorAnimation");
}

void RegisterAttachments(TypeModule& types) {
    types.Add<Ring>("AppCore.Rings.Ring").With(EntityAttribute(true));
    types.Add<Link>("AppCore.Links.Link").With(EntityAttribute(true));
    types.Add<Halo>("AppCore.Halos.Halo").With(EntityAttribute(true));
    types.Add<QuadTreeMap, Engine::Component>("AppCore.QuadTreeMap");
    types.Add<NavigationMap, Engine::Component>("AppCore.NavigationMap");
    types.Add<SightMap, Engine::Component>("AppCore.SightMap");
    types.Add<DelayFireSkillHalo, Halo>("AppCore.Halos.DelayFireSkillHalo");
    types.Add<KillHalo, Halo>("AppCore.Halos.KillHalo");
}

void RegisterBrains(TypeModule& types) {
    types.Add<AI>("AppCore.AI.AI").With(EntityAttribute(true)).With(ParamNamesAttribute{});
    types.Add<NothingAI, AI>("AppCore.AI.NothingAI");
}

void RegisterSceneComponents(TypeModule& types) {
    types.Add<FightRootObject, Engine::Component>("AppCore.FightRootObject");
    types.Add<DelayFireSkillHaloWarning, Engine::Component>("AppCore.DelayFireSkillHaloWarning");
}

} // namespace

void RegisterTypes(TypeRegistry& registry) {
    TypeModule& types = registry.AddModule("AppCore");
    RegisterDefines(types);
    RegisterAttachments(types);
    RegisterDarts(types);
    RegisterBuffs(types);
    RegisterActors(types);
    RegisterSkills(types);
    RegisterBrains(types);
    RegisterSceneComponents(types);
}

} // namespace Wallkeep::AppCore
