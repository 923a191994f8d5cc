#include "models/register_types.h"

#include "base/format.h"
#include "base/json.h"
#include "base/type_registry.h"
#include "common/defines/content_filters.h"
#include "common/defines/content_references.h"
#include "common/defines/entity_define_attribute.h"
#include "models/chapters/roguelike_level.h"
#include "models/content_tables.h"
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
namespace {

void AddDefineReferences(ContentReferences& references) {
    references.AddDefineKind<SkillCardDefine>("skill card");
    references.AddDefineKind<DropGroupDefine>("drop group");
    references.AddDefineKind<CharacterDefine>("character");
    references.AddDefineKind<StoneDefine>("stone");
    references.AddDefineKind<SettlementHandlerDefine>("settlement handler");

    references.AddReference<SkillCardDefine>("*.BaseSkillCard", "skill card");
    references.AddReference<SkillCardDefine>("*.FrontSkillCard", "skill card");
    references.AddReference<SkillCardDefine>("*.Skill", "skill");
    references.AddReference<SkillCardDefine>("*.Levels[]", "skill card level");
    references.AddReference<CharacterDefine>("*.EffectSection", "section");
    references.AddReference<CharacterDefine>("*.EffectName", "effect group");
    references.AddReference<StoneDefine>("*.QualityLevelItems[].Sticker", "sticker");
}

/// A standard level's type, read as its loader reads it: a name or a number, and absent or null
/// for none.
RoguelikeLevelType TypeOf(const Json& level) {
    return ContentFilters::ReadMember(level, "Type", RoguelikeLevelType::Undefined);
}

bool IsBranch(const Json& level) {
    return TypeOf(level) == RoguelikeLevelType::Branch;
}

/// The standard levels whose chapter and map the loader looks up: the trunks, and the branches
/// that name a level to hang under. A level of no type is only named.
bool ReadsItsChapter(const Json& level) {
    const RoguelikeLevelType type = TypeOf(level);
    return type == RoguelikeLevelType::Trunk ||
           (type == RoguelikeLevelType::Branch &&
            !ContentFilters::ReadMember<std::string>(level, "TrunkName").empty());
}

/// Each mode has its chapters and levels, which name each other within the mode only. The spawner
/// entries and formations that a level names are rows of the fight's library, which reads those
/// files. `readsChapter` takes the levels whose chapter, and in it whose map, the mode's loader
/// looks up; the run reads the rest of a level's names from whichever level a map names.
void AddModeReferences(ContentReferences& references, std::string_view mode,
                       std::string_view chapters, std::string_view levels,
                       const ContentReferences::EntryFilter& readsChapter = {}) {
    const std::string chapter = Format("{0} chapter", mode);
    const std::string level = Format("{0} level", mode);
    references.AddKind(chapter, "chapter");
    references.AddNames(chapter, chapters, "[].Name");
    references.AddKind(level, "level");
    references.AddNames(level, levels, "[].Name");

    references.AddReference(levels, "[].ChapterName", chapter, readsChapter);
    references.AddReference(levels, "[].MapName", "map", readsChapter);
    references.AddReference(levels, "[].PlotActor", "actor");
    references.AddReference(levels, "[].EventLottery", "lottery");
}

void AddLevelReferences(ContentReferences& references) {
    using namespace ContentTables;
    references.AddKind("map", "map");
    references.AddNames("map", Maps, "*");
    // A map's level is said by the run that needs it, which cannot start without it.

    AddModeReferences(references, "standard", RoguelikeChapters, RoguelikeLevels, ReadsItsChapter);
    references.AddReference(RoguelikeLevels, "[].SettlementHandlers[]", "settlement handler");
    // Only a branch hangs under the level that it names, of any type. One that comes later is
    // said by the loader, which looks among the levels above the branch.
    references.AddReference(RoguelikeLevels, "[].TrunkName", "standard level", IsBranch);
    // A drop group or a weight factor set that is missing gives none; a guarantee, nothing.
    references.AddReference(RoguelikeLevels, "[].DropGroups[].DropGroupName", "drop group");
    references.AddReference(RoguelikeLevels, "[].SKillCardsWeightFactorName",
                            "skill card weight factor");
    references.AddReference(RoguelikeLevels, "[].GuaranteeEventCardNames[]",
                            "event card guarantee");

    // Every deadman and challenge level looks its chapter up, and in it its map. A deadman level
    // has no settlement handlers.
    AddModeReferences(references, "deadman", DeadmanChapters, DeadmanLevels);
    references.AddReference(DeadmanLevels, "[].CityWallBuffs[]", "buff");
    for (const std::string_view lottery :
         {"SkillCardLottery", "ExcludeSkillCardLottery", "ExcludeCurioLottery"}) {
        references.AddReference(DeadmanLevels, Format("[].{0}", lottery), "lottery");
    }

    AddModeReferences(references, "challenge", AbyssChallengeChapters, AbyssChallengeLevels);
    references.AddReference(AbyssChallengeLevels, "[].SettlementHandlers[]", "settlement handler");
    references.AddReference(AbyssChallengeLevels, "[].MonsterBuffLottery", "lottery");
    references.AddReference(AbyssChallengeLevels, "[].MonsterBuffsGroup[]", "buff group");
}

} // namespace

void AddReferences(ContentReferences& references) {
    AddDefineReferences(references);
    AddLevelReferences(references);
}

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
