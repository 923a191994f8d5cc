#include "models/register_types.h"

#include "base/type_registry.h"
#include "common/defines/entity_define_attribute.h"
#include "models/defines/character_define.h"
#include "models/defines/custom_curio_define.h"
#include "models/defines/custom_pet_define.h"
#include "models/defines/drop_group_define.h"
#include "models/defines/skill_card_define.h"
#include "models/defines/stone_define.h"
#include "models/fight/settlement_handler.h"
#include "models/maps/map.h"
#include "models/player/player.h"

namespace Wallkeep::Models {

void RegisterTypes(TypeRegistry& registry) {
    TypeModule& types = registry.AddModule("Models");

    types.Add<CharacterDefine, Define>("Models.CharacterDefine")
        .With(DefineAttribute("CharacterDefines.json"));
    types.Add<DropGroupDefine, Define>("Models.DropGroupDefine")
        .With(DefineAttribute("DropGroupDefines.json"));
    // Of the cards, only the event cards are made into entities.
    types.Add<SkillCardDefine, Define>("Models.SkillCardDefine")
        .With(DefineAttribute("SkillCardDefines.json"),
              EntityDefineAttribute::Of<SkillCardDefine>([](const Define& define) {
                  return dynamic_cast<const SkillCardDefine&>(define).Type == SkillCardType::Event;
              }));
    types.Add<StoneDefine, Define>("Models.StoneDefine").With(DefineAttribute("StoneDefines.json"));
    types.Add<SettlementHandlerDefine, Define>("Models.SettlementHandlerDefine")
        .With(DefineAttribute("SettlementHandlerDefines.json"),
              EntityDefineAttribute::Of<SettlementHandlerDefine>());
    types.Add<CustomCurioDefine, Define>("Models.CustomCurioDefine");
    types.Add<CustomCurioLevelDefine, Define>("Models.CustomCurioLevelDefine");
    types.Add<CustomPetDefine, Define>("Models.CustomPetDefine");
    types.Add<CustomSkillCardLevelDefine, Define>("Models.CustomSkillCardLevelDefine");

    types.Add<SettlementHandler>("Models.SettlementHandler").With(EntityAttribute(false));
    types.Add<Map>("Models.Map").With(MapAttribute());

    types.Add<ArtifactRecord>("Models.ArtifactRecord");
    types.Add<CurioRecord>("Models.CurioRecord");
    types.Add<MissionRecord>("Models.MissionRecord");
    types.Add<Pet>("Models.Pet");
    types.Add<PetSlot>("Models.PetSlot");
    types.Add<SkillCardRecord>("Models.SkillCardRecord");
    types.Add<Stone>("Models.Stone");
    types.Add<StoneCodex>("Models.StoneCodex");
    types.Add<StoneSuitItem>("Models.StoneSuitItem");
}

} // namespace Wallkeep::Models
