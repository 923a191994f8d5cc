#include "fight_core/register_types.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app_client/resource_loader.h"
#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "base/type_registry.h"
#include "common/core/logger.h"
#include "common/defines/content_filters.h"
#include "common/defines/content_references.h"
#include "common/defines/define_manager.h"
#include "common/defines/entity_define_attribute.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/actor_animation.h"
#include "fight_core/actors/actor_look_at.h"
#include "fight_core/actors/actor_moving.h"
#include "fight_core/actors/actor_type.h"
#include "fight_core/ai/ai.h"
#include "fight_core/buffs/buff_define.h"
#include "fight_core/buffs/buff_kinds.h"
#include "fight_core/characters/character_names_group.h"
#include "fight_core/controllers/delay_fire_skill_halo_warning.h"
#include "fight_core/controllers/fight_root_object.h"
#include "fight_core/darts/dart_kinds.h"
#include "fight_core/definitions/actor_drop_define.h"
#include "fight_core/definitions/assist_define.h"
#include "fight_core/definitions/content_tables.h"
#include "fight_core/definitions/curio_define.h"
#include "fight_core/definitions/draw_param_modifier_define.h"
#include "fight_core/definitions/effect_reads.h"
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
#include "models/content_tables.h"
#include "models/defines/skill_card_define.h"
#include "models/fight_consts.h"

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
    // A card level is no entity, but its card's entity reads its parameters, and shows its text.
    auto cardLevels = EntityDefineAttribute::Of<SkillCardLevelDefine>(
        [](const Define&) { return false; },
        [](const Define& define) -> std::string_view {
            return dynamic_cast<const SkillCardLevelDefine&>(define).SkillCard;
        });
    cardLevels.ShownTextOf = [](const Define& define) {
        return EntityDefineAttribute::ShownText{
            "Introduction", dynamic_cast<const SkillCardLevelDefine&>(define).GetIntroduction()};
    };
    types
        .Add<SkillCardLevelDefine, Models::CustomSkillCardLevelDefine>(
            "AppCore.SkillCardLevelDefine")
        .With(DefineAttribute("SkillCardLevelDefines.json"), std::move(cardLevels));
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
    AddEntityDefine<BuffDefine, GameDefine>(types, "AppCore.Buffs.BuffDefine", BuffDefinesFile);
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

void AddDefineKinds(ContentReferences& references) {
    references.AddDefineKind<ActorDefine>("actor");
    references.AddDefineKind<SkillDefine>("skill");
    references.AddDefineKind<BuffDefine>("buff");
    references.AddDefineKind<DartDefine>("dart");
    references.AddDefineKind<HaloDefine>("halo");
    references.AddDefineKind<LinkDefine>("link");
    references.AddDefineKind<RingDefine>("ring");
    references.AddDefineKind<AIDefine>("AI");
    references.AddDefineKind<RestrainDefine>("restrain");
    references.AddDefineKind<ActorDropDefine>("actor drop");
    references.AddDefineKind<StickerDefine>("sticker");
    references.AddDefineKind<PetDefine>("pet");
    references.AddDefineKind<CurioDefine>("curio");
    references.AddDefineKind<CurioLevelDefine>("curio level");
    references.AddDefineKind<CurioActiveTriggerDefine>("curio trigger");
    references.AddDefineKind<CurioEffectExecutorDefine>("curio effect executor");
    references.AddDefineKind<SkillCardLevelDefine>("skill card level");
    references.AddDefineKind<DrawParamModifierDefine>("draw parameter modifier");
}

/// An effect with a name joins the named values that a skill or a buff reads under its
/// `CharacterEffectName`; one with a section joins that section's values. A skill's or buff's own
/// effect name is free: a group that no card improves is no mistake. A name that begins with '@'
/// stands for a group of names of "CharacterNamesGroup.json", which is read when an effect first
/// uses one; a group that the file lacks adds nothing.
void AddEffectKinds(ContentReferences& references) {
    references.AddKind("effect group", "effect group");
    references.AddForeignPrefix("effect group", CharacterNamesGroupPrefix);
    references.AddNames("effect group", ContentReferences::DefineTable<SkillDefine>(),
                        "*.CharacterEffectName");
    references.AddNames("effect group", ContentReferences::DefineTable<BuffDefine>(),
                        "*.CharacterEffectName");
    references.AddKind("section", "section");
    references.AddName("section", CharacterSections::Character);
    references.AddName("section", CharacterSections::Card);
}

/// An effect of the list at `effects` that changes nothing that the fight reads loads, and is said
/// as a warning where it is written: one in a section that its kind is not read in, say.
void AddEffectWarning(ContentReferences& references, std::string_view table,
                      std::string_view effects, EffectAdding adding,
                      ContentReferences::EntryFilter holds) {
    references.AddWarning(
        table, Format("*.{0}[]", effects),
        [adding](const Json& effect) { return DescribeUnreadEffect(effect, adding); },
        std::move(holds));
}

template <class TDefine>
void AddEffectReferences(ContentReferences& references, std::string_view effects) {
    references.AddReference<TDefine>(Format("*.{0}[].Name", effects), "effect group");
    references.AddReference<TDefine>(Format("*.{0}[].Section", effects), "section");
}

/// What a long skill's emitter does with the skill's targets.
struct Emission {
    bool MakesDarts = false;
    bool MakesLinks = false;
    /// Hits them with the skill, directly or by its darts.
    bool Hits = false;
};

Emission GetEmission(SkillLongFireType type) {
    switch (type) {
        case SkillLongFireType::None:
            return {.Hits = true};
        case SkillLongFireType::ConcurrentLink:
        case SkillLongFireType::SequenceLink:
            return {.MakesLinks = true, .Hits = true};
        // Its darts drag the targets to the owner, and hit nobody.
        case SkillLongFireType::AttractToSelfDart:
            return {.MakesDarts = true};
        case SkillLongFireType::ConcurrentDart:
        case SkillLongFireType::SequenceDart:
        case SkillLongFireType::ForwardDart:
        case SkillLongFireType::NearestTargetDart:
        case SkillLongFireType::RandomTargetDart:
        case SkillLongFireType::RandomDirectionDart:
        case SkillLongFireType::SymmetryDirectionDart:
        case SkillLongFireType::RotateDirectionDart:
        case SkillLongFireType::SurroundDart:
        case SkillLongFireType::FollowDart:
        case SkillLongFireType::RandomTargetPosDart:
        case SkillLongFireType::FixedDirectionDart:
        case SkillLongFireType::RandomPosDart:
        case SkillLongFireType::OrderedTargetDart:
            return {.MakesDarts = true, .Hits = true};
    }
    // No emitter is made for a number that names no kind.
    return {};
}

Emission GetEmission(const Json& skill) {
    return ContentFilters::Makes<LongSkill>(skill)
               ? GetEmission(ContentFilters::ReadMember<SkillLongFireType>(skill, "LongFireType"))
               : Emission{};
}

/// Whether the skill hits anyone: a short skill its targets, a long one through its emitter, and
/// any skill those that its ring meets.
bool HitsAnyone(const Json& skill) {
    return ContentFilters::Makes<ShortSkill>(skill) || GetEmission(skill).Hits ||
           !ContentFilters::ReadMember<std::string>(skill, "Ring").empty();
}

/// Every skill gives its self buffs, adds its ring and fires its child skills, and makes its
/// child and sputtering skills when it is made; what it reads beyond that depends on its class and
/// its emitter. A dart makes its link and its skill whatever its kind. A halo's `Dart` is read by
/// nothing, and names nothing.
void AddSkillReferences(ContentReferences& references) {
    const auto makesDarts = [](const Json& skill) { return GetEmission(skill).MakesDarts; };
    const auto makesLinks = [](const Json& skill) { return GetEmission(skill).MakesLinks; };
    const auto damages = [](const Json& skill) {
        return HitsAnyone(skill) && !ContentFilters::ReadMember<bool>(skill, "DisabledDamage");
    };
    references.AddReference<SkillDefine>("*.Dart", "dart", makesDarts);
    references.AddReference<SkillDefine>("*.Buffs[]", "buff", &HitsAnyone);
    references.AddReference<SkillDefine>("*.SelfBuffs[]", "buff");
    references.AddReference<SkillDefine>("*.TrapActor", "actor", &ContentFilters::Makes<TrapSkill>);
    references.AddReference<SkillDefine>("*.Link", "link", makesLinks);
    references.AddReference<SkillDefine>("*.ChildSkills[]", "skill");
    references.AddReference<SkillDefine>("*.FrontChildSkills[]", "skill");
    references.AddReference<SkillDefine>("*.SputteringSkill", "skill");
    references.AddReference<SkillDefine>("*.Ring", "ring");
    references.AddReference<SkillDefine>("*.Restrain", "restrain", damages);
    references.AddReference<SkillDefine>("*.CharacterSection", "section", damages);

    references.AddReference<DartDefine>("*.Skill", "skill");
    references.AddReference<DartDefine>("*.Link", "link");

    references.AddReference<HaloDefine>("*.Buffs[]", "buff");
    references.AddReference<HaloDefine>("*.DelaySkill", "skill",
                                        &ContentFilters::Makes<DelayFireSkillHalo>);
}

/// A buff makes its skills when it is made and adds its halos when it is added, whatever its
/// kind; the other names are read by some kinds only, or by the mode that adds its children.
void AddBuffReferences(ContentReferences& references) {
    using ContentFilters::OfClass;
    references.AddReference<BuffDefine>("*.Skills[]", "skill");
    references.AddReference<BuffDefine>("*.Halos[]", "halo");
    references.AddReference<BuffDefine>("*.ChildBuffs[]", "buff", [](const Json& buff) {
        // A kind adds no children of its own.
        switch (ContentFilters::ReadMember(buff, "ChildBuffAddMode", ChildBuffAddMode::AfterAdd)) {
            case ChildBuffAddMode::AfterAdd:
                return true;
            case ChildBuffAddMode::Interval:
                return ContentFilters::ReadMember(buff, "Interval", 0.0) > 0.0;
            default:
                return false;
        }
    });
    references.AddReference<BuffDefine>("*.ExtraBuffs[]", "buff",
                                        OfClass({"AppCore.Buffs.DartOwnedExtraBuff"}));
    references.AddReference<BuffDefine>("*.NormalSkill", "skill",
                                        OfClass({"AppCore.Buffs.ReplaceNormalSkillBuff"}));
    references.AddReference<BuffDefine>(
        "*.Link", "link", OfClass({"AppCore.Buffs.ChainBuff", "AppCore.Buffs.FixedChainBuff"}));
    references.AddReference<BuffDefine>("*.ReplaceDartItems[].NewDart", "dart",
                                        OfClass({"AppCore.Buffs.ReplaceSkillDartBuff"}));
    // The section of the damage that these kinds deal.
    references.AddReference<BuffDefine>(
        "*.CharacterSection", "section",
        OfClass({"AppCore.Buffs.DamageBuff", "AppCore.Buffs.DamageByBloodBuff",
                 "AppCore.Buffs.UpperDamageBuff"}));
    // The actors that a split or a call brings.
    references.AddReferenceWithin<BuffDefine>(
        "*.StringParams[]", "Value", "actor",
        ContentFilters::OfParam({"SplitActor", "CallActor1", "CallActor2"}));
    // A buff applies its effects when it is added, or its kind applies them on a condition.
    const ContentReferences::EntryFilter appliesEffects =
        [ofKinds =
             OfClass({"AppCore.Buffs.CityWallBloodLowerApplyEffectBuff",
                      "AppCore.Buffs.WalkEffectBuff", "AppCore.Buffs.StandEffectBuff",
                      "AppCore.Buffs.SkillCardItemLevelLowerApplyEffectBuff",
                      "AppCore.Buffs.SkillCardItemLevelUpperApplyEffectBuff"})](const Json& buff) {
            return ContentFilters::ReadMember(buff, "CharacterEffectMode",
                                              BuffCharacterEffectMode::Added) ==
                       BuffCharacterEffectMode::Added ||
                   ofKinds(buff);
        };
    references.AddReference<BuffDefine>("*.CharacterEffects[].Name", "effect group",
                                        appliesEffects);
    references.AddReference<BuffDefine>("*.CharacterEffects[].Section", "section", appliesEffects);
    AddEffectWarning(references, ContentReferences::DefineTable<BuffDefine>(), "CharacterEffects",
                     EffectAdding::AsWritten, appliesEffects);
}

/// What a drop's `Buff` and `Scheme` name depends on its kind. An award group that names no
/// drop group is still handed to the settlement, as before. A treasure box's scheme is handed to
/// the application's treasure box factory, which alone knows what its names mean.
void AddActorDropReferences(ContentReferences& references) {
    using ContentFilters::OfClass;
    references.AddReference<ActorDropDefine>("*.Buff", "buff",
                                             OfClass({"DuruderuzOdov.ActorDrop.BuffDrop"}));
    references.AddReference<ActorDropDefine>(
        "*.Scheme", "drop group", OfClass({"DuruderuzOdov.ActorDrop.AwardDropGroupNameDrop"}));
}

/// Each kind of executor reads its own fields. Three kinds give their effects the names of the
/// skills or the card groups that their trigger names, in place of the effects' own, which they
/// never read.
void AddExecutorReferences(ContentReferences& references) {
    using ContentFilters::OfClass;
    constexpr std::string_view WallEffectsAndBuffs =
        "DuruderuzOdov.AddCityWallCharacterEffectsAndBuffsExecutor";
    constexpr std::string_view HeroEffectsAndBuffs =
        "DuruderuzOdov.AddPetHeroCharacterEffectsAndBuffsExecutor";
    constexpr std::string_view SpellTypeEffects =
        "DuruderuzOdov.AddSkillSpellTypeDamageEffectsExecutor";
    constexpr std::string_view OtherSpellTypeEffects =
        "DuruderuzOdov.AddOtherSkillSpellTypeDamageEffectsExecutor";
    references.AddReference<CurioEffectExecutorDefine>(
        "*.Buffs[]", "buff", OfClass({WallEffectsAndBuffs, HeroEffectsAndBuffs}));
    references.AddReference<CurioEffectExecutorDefine>(
        "*.Skills[]", "skill", OfClass({"DuruderuzOdov.AddCityWallSkillsExecutor"}));
    references.AddReference<CurioEffectExecutorDefine>(
        "*.CharacterEffects[].Name", "effect group",
        OfClass(
            {WallEffectsAndBuffs, HeroEffectsAndBuffs, SpellTypeEffects, OtherSpellTypeEffects}));
    constexpr std::string_view SkillEffects = "DuruderuzOdov.AddSkillCharacterEfffectsExecutor";
    constexpr std::string_view SkillGroupEffects =
        "DuruderuzOdov.AddSkillGroupCharacterEfffectsExecutor";
    constexpr std::string_view SkillGroupLevelEffects =
        "DuruderuzOdov.AddSkillGroupLevelCharacterEffectsExecutor";
    references.AddReference<CurioEffectExecutorDefine>(
        "*.CharacterEffects[].Section", "section",
        OfClass({WallEffectsAndBuffs, HeroEffectsAndBuffs, SpellTypeEffects, OtherSpellTypeEffects,
                 SkillEffects, SkillGroupEffects, SkillGroupLevelEffects}));
    const std::string executors = ContentReferences::DefineTable<CurioEffectExecutorDefine>();
    AddEffectWarning(references, executors, "CharacterEffects", EffectAdding::AsWritten,
                     OfClass({WallEffectsAndBuffs, HeroEffectsAndBuffs}));
    AddEffectWarning(references, executors, "CharacterEffects", EffectAdding::ForTargetSkills,
                     OfClass({SkillEffects}));
    AddEffectWarning(references, executors, "CharacterEffects", EffectAdding::ForTargetSkillGroups,
                     OfClass({SkillGroupEffects, SkillGroupLevelEffects}));
    AddEffectWarning(references, executors, "CharacterEffects", EffectAdding::AsElementDamageFactor,
                     OfClass({SpellTypeEffects, OtherSpellTypeEffects}));
    // The spawner that this kind adds to the run, of "MonsterSpawner.json" in every mode that adds
    // one.
    references.AddReferenceWithin<CurioEffectExecutorDefine>(
        "*.StringParams[]", "Value", ContentTables::MonsterSpawnerKind,
        ContentFilters::OfParam({"SpawnerName"}));
}

/// Takes the card levels whose card `holds` takes. A level whose card is missing is never used.
ContentReferences::EntryFilter OfCardLevel(
    std::function<bool(const Models::SkillCardDefine& card)> holds) {
    return [holds = std::move(holds)](const Json& level) {
        const auto cardName = ContentFilters::ReadMember<std::string>(level, "SkillCard");
        DefineManager& defines = DefineManager::Instance();
        return defines.IsDefineOf(cardName, typeid(Models::SkillCardDefine)) &&
               holds(*defines.GetDefine<Models::SkillCardDefine>(cardName));
    };
}

/// Takes the card levels whose card is of one of `eventClasses`. An event lottery makes the card of
/// each of its levels by its class, whatever its `Type`.
ContentReferences::EntryFilter OfEventCardLevel(std::vector<std::string> eventClasses) {
    return OfCardLevel([eventClasses = std::move(eventClasses)](const auto& card) {
        return ContentFilters::NamesClassOf(card.EntityType, eventClasses);
    });
}

/// Takes the card levels whose card is learned by a hero, who gets the level's buffs and
/// effects, or is an event card of one of `eventClasses`, which read them.
ContentReferences::EntryFilter OfLearnedCardOrEvent(std::vector<std::string> eventClasses) {
    return OfCardLevel([eventClasses = std::move(eventClasses)](const auto& card) {
        switch (card.Type) {
            case Models::SkillCardType::Normal:
            case Models::SkillCardType::Weapon:
                return true;
            case Models::SkillCardType::Event:
                return ContentFilters::NamesClassOf(card.EntityType, eventClasses);
        }
        return false;
    });
}

void AddCardLevelReferences(ContentReferences& references) {
    references.AddReference<SkillCardLevelDefine>("*.SkillCard", "skill card");
    references.AddReference<SkillCardLevelDefine>(
        "*.Buffs[]", "buff",
        OfLearnedCardOrEvent(
            {"DuruderuzOdov.AdBuffToCityWallEventCard", "DuruderuzOdov.AdBuffToHeroesEventCard",
             "DuruderuzOdov.AddBuffsToMainCHeroEventCard",
             "DuruderuzOdov.DoubleAwardsAfterWinEventCard", "DuruderuzOdov.FastThinkEventCard",
             "DuruderuzOdov.FastUpgradeAndAddBuffsToCityWallEventCard",
             "DuruderuzOdov.FastUpgradeAndAddBuffsToMonstersEventCard",
             "DuruderuzOdov.FastUpgradeAndAddBuffsToPlotEventCard",
             "DuruderuzOdov.LimitDrawSkillMaxLevelEventCard",
             "DuruderuzOdov.StopAttackToEarnLevelEventCard"}));
    const ContentReferences::EntryFilter givesEffects = OfLearnedCardOrEvent(
        {"DuruderuzOdov.AddCharacterEffectsToHeroesEventCard",
         "DuruderuzOdov.AlwaysDrawSpecifySkillEventCard", "DuruderuzOdov.ExchangeSkillEventCard",
         "DuruderuzOdov.LimitDrawSkillMaxLevelEventCard"});
    references.AddReference<SkillCardLevelDefine>("*.CharacterEffects[].Name", "effect group",
                                                  givesEffects);
    references.AddReference<SkillCardLevelDefine>("*.CharacterEffects[].Section", "section",
                                                  givesEffects);
    AddEffectWarning(references, ContentReferences::DefineTable<SkillCardLevelDefine>(),
                     "CharacterEffects", EffectAdding::AsWritten, givesEffects);
    // The level that this event card puts into the pool of derivative cards. Its only text is
    // "CardName"; another is refused where the file is read.
    references.AddReference<SkillCardLevelDefine>(
        "*.StringParams[].Value", "skill card level",
        OfEventCardLevel({"DuruderuzOdov.AddDerivativeCardEventCard"}));
}

/// A card's or a curio's level `n` is the define that its `Levels` names at `n`; one that belongs
/// to another card or curio (by its `SkillCard` or `Curio`) would make that one's level the run's.
template <class TDefine, class TLevelDefine, auto OwnerOf>
int CheckOwnLevels(std::string_view file, std::string_view levelFile, std::string_view owner) {
    int mistakes = 0;
    DefineManager& defines = DefineManager::Instance();
    defines.ForeachDefines<TDefine>([&](const TDefine& define) {
        for (std::size_t index = 0; index < define.Levels.size(); ++index) {
            const std::string& name = define.Levels[index];
            // A name that names nothing is said with the other names.
            if (!defines.IsDefineOf(name, typeid(TLevelDefine))) {
                continue;
            }
            const auto level = defines.GetDefine<TLevelDefine>(name);
            const std::string& ownerName = (*level).*OwnerOf;
            // So is an owner that names nothing, misspelt where the level is written.
            if (ownerName != define.Name && defines.IsDefineOf(ownerName, typeid(TDefine))) {
                Logger::Instance().LogError(
                    "{0}: {1}.Levels[{2}]: '{3}' is a level of '{4}' ({5}: {3}.{6}), not of '{1}', "
                    "so at level {2} the run would offer '{4}' in its place.",
                    file, ShownName{define.Name}, index, ShownName{name}, ShownName{ownerName},
                    levelFile, owner);
                ++mistakes;
            }
        }
        return true;
    });
    return mistakes;
}

/// A card that a hero learns, of its group: the other cards are event cards, which no group holds.
bool IsHeroCard(const Models::SkillCardDefine& card) {
    return card.Type == Models::SkillCardType::Normal || card.Type == Models::SkillCardType::Weapon;
}

/// A card's group is its `BaseSkillCard`. A base card opens a group under its own name, and a run
/// counts it among the cards of the group that it names: one that names another is said, as a
/// warning. A run offers the card that its held cards name as their base card, base or not, but
/// the weapon's draw takes the cards of the group that the weapon's base card opens: weapon cards
/// that name one that is no base card are never offered there, which is an error, said once, at
/// the card that they name.
int CheckGroups(std::string_view file) {
    DefineManager& defines = DefineManager::Instance();
    int mistakes = 0;
    // The cards that name each card that is no base card, in the order of the file.
    std::vector<std::pair<std::string, std::vector<std::string>>> namedAsBase;
    defines.ForeachDefines<Models::SkillCardDefine>([&](const Models::SkillCardDefine& card) {
        // A name that names nothing is said with the other names.
        if (!IsHeroCard(card) || card.BaseSkillCard.empty() ||
            !defines.IsDefineOf(card.BaseSkillCard, typeid(Models::SkillCardDefine))) {
            return true;
        }
        const auto base = defines.GetDefine<Models::SkillCardDefine>(card.BaseSkillCard);
        if (card.IsBase && base->Name != card.Name) {
            Logger::Instance().LogWarning(
                "{0}: {1}.BaseSkillCard: a base card heads its own group, '{1}', yet it names "
                "'{2}': a run counts it among the cards of '{2}'.",
                file, ShownName{card.Name}, ShownName{base->Name});
        } else if (!card.IsBase && !base->IsBase && card.Type == Models::SkillCardType::Weapon) {
            auto named = std::ranges::find(namedAsBase, base->Name,
                                           &decltype(namedAsBase)::value_type::first);
            if (named == namedAsBase.end()) {
                named = namedAsBase.insert(named, {base->Name, {}});
            }
            named->second.push_back(card.Name);
        }
        return true;
    });
    for (const auto& [base, cards] : namedAsBase) {
        std::string names;
        for (const std::string& name : cards) {
            names += Format(names.empty() ? "{0}" : ", {0}", ShownName{name});
        }
        const bool isOne = cards.size() == 1;
        Logger::Instance().LogError(
            "{0}: {1}.IsBase: false, yet it is the BaseSkillCard of {2}: no group holds {3}, so "
            "{4}.",
            file, ShownName{base}, names, isOne ? "it" : "them",
            isOne ? "it is never offered" : "none of them is ever offered");
        ++mistakes;
    }
    return mistakes;
}

/// A card of a group comes in when the card that its `FrontSkillCard` names is chosen, so a card
/// that comes after itself, by itself or by a circle of cards, is never offered. A base card comes
/// in by its group, whatever it names.
int CheckFrontCircles(std::string_view file) {
    DefineManager& defines = DefineManager::Instance();
    const auto frontOf = [&](const std::string& name) -> const Models::SkillCardDefine* {
        if (!defines.IsDefineOf(name, typeid(Models::SkillCardDefine))) {
            return nullptr;
        }
        const auto card = defines.GetDefine<Models::SkillCardDefine>(name);
        return card->IsBase || card->FrontSkillCard.empty() ? nullptr : card.get();
    };
    std::set<std::string, std::less<>> said;
    int mistakes = 0;
    defines.ForeachDefines<Models::SkillCardDefine>([&](const Models::SkillCardDefine& start) {
        if (said.contains(start.Name) || !frontOf(start.Name)) {
            return true;
        }
        std::vector<std::string> chain{start.Name};
        for (const Models::SkillCardDefine* card = frontOf(start.FrontSkillCard); card;
             card = frontOf(card->FrontSkillCard)) {
            if (std::ranges::find(chain, card->Name) != chain.end()) {
                break;
            }
            chain.push_back(card->Name);
        }
        // Only a chain that comes back to its start is a circle of its own; one that runs into a
        // circle is said with it.
        const Models::SkillCardDefine* last =
            defines.GetDefine<Models::SkillCardDefine>(chain.back()).get();
        if (last->FrontSkillCard != start.Name) {
            return true;
        }
        std::string members;
        for (const std::string& name : chain) {
            members += Format(members.empty() ? "{0}" : ", {0}", ShownName{name});
            said.emplace(name);
        }
        if (chain.size() == 1) {
            Logger::Instance().LogError(
                "{0}: {1}.FrontSkillCard: the card names itself, so it would come in only after "
                "itself: it is never offered.",
                file, ShownName{start.Name});
        } else {
            Logger::Instance().LogError(
                "{0}: {1}.FrontSkillCard: '{2}' closes a circle of cards that each come in only "
                "after the next ({3}): none of them is ever offered.",
                file, ShownName{start.Name}, ShownName{start.FrontSkillCard}, members);
        }
        ++mistakes;
        return true;
    });
    return mistakes;
}

/// The actors that the fight takes for monsters: the search of a skill aimed at the other side
/// finds only the types that its `TargetType` shares.
constexpr ActorType MonsterTypes = ActorType::Monster | ActorType::Boss | ActorType::Elite;

/// A hero learns the skill of a card that it takes; one aimed only at the other side, at types
/// that no monster has, finds no target, so the hero never uses it, unless it needs none. A
/// warning: the run plays.
void CheckHeroSkills(std::string_view file) {
    DefineManager& defines = DefineManager::Instance();
    defines.ForeachDefines<Models::SkillCardDefine>([&](const Models::SkillCardDefine& card) {
        if (!IsHeroCard(card) || !defines.IsDefineOf(card.Skill, typeid(SkillDefine))) {
            return true;
        }
        const auto skill = defines.GetDefine<SkillDefine>(card.Skill);
        const bool aimsAtOthersOnly = HasAny(skill->UnionType, UnionType::NotSame) &&
                                      !HasAny(skill->UnionType, UnionType::Same | UnionType::Self);
        // A skill that needs no target may fire at none.
        if (aimsAtOthersOnly && skill->MinTargetCount > 0 &&
            !HasAny(skill->TargetType, MonsterTypes)) {
            Logger::Instance().LogWarning(
                "{0}: {1}.Skill: '{2}' is no hero's skill: it aims at {3} "
                "(ClientSkillDefines.json: {2}.TargetType) of the other side, whose monsters are "
                "Monster, Boss or Elite, so the hero that learns it never uses it.",
                file, ShownName{card.Name}, ShownName{card.Skill},
                skill->TargetType == ActorType::None ? std::string("nothing")
                                                     : EnumName(skill->TargetType));
        }
        return true;
    });
}

/// How a file of cards or curios stands to the levels and skills that it names.
void AddCardChecks(ContentReferences& references) {
    references.AddFileCheck(ContentReferences::DefineTable<Models::SkillCardDefine>(),
                            [](std::string_view file) {
                                CheckHeroSkills(file);
                                return CheckOwnLevels<Models::SkillCardDefine, SkillCardLevelDefine,
                                                      &SkillCardLevelDefine::SkillCard>(
                                           file, "SkillCardLevelDefines.json", "SkillCard") +
                                       CheckGroups(file) + CheckFrontCircles(file);
                            });
    references.AddFileCheck(
        ContentReferences::DefineTable<CurioDefine>(), [](std::string_view file) {
            return CheckOwnLevels<CurioDefine, CurioLevelDefine, &CurioLevelDefine::Curio>(
                file, "CurioLevelDefines.json", "Curio");
        });
}

/// The fields that the fight reads as names. Wildcard patterns (`MatchSkills`, `SkillCard` of a
/// buff, the `OldDart` of a dart replacement, ...) and names that no code reads are not
/// references.
void AddDefineReferences(ContentReferences& references) {
    references.AddReference<ActorDefine>("*.AI", "AI");
    references.AddReference<ActorDefine>("*.NormalSkill", "skill");
    references.AddReference<ActorDefine>("*.SpecialSkills[]", "skill");
    references.AddReference<ActorDefine>("*.Buffs[]", "buff");
    references.AddReference<ActorDefine>("*.Halos[]", "halo");
    references.AddReference<ActorDefine>("*.ActorDrop", "actor drop");
    references.AddReference<ActorDefine>("*.ChildParts[].Actor", "actor");

    AddBuffReferences(references);

    AddSkillReferences(references);

    AddActorDropReferences(references);
    references.AddReference<AssistDefine>("*.Buffs[]", "buff");
    AddEffectReferences<AssistDefine>(references, "CharacterEffects");

    references.AddReference<CurioDefine>("*.Levels[]", "curio level");
    references.AddReference<CurioLevelDefine>("*.Curio", "curio");
    references.AddReference<CurioLevelDefine>("*.CurioEffects[].ConditionTrigger", "curio trigger");
    // Every text of these triggers names a card that they watch for; one that names none is
    // never taken. The other kinds read qualities, or nothing.
    references.AddReference<CurioActiveTriggerDefine>(
        "*.StringParams[].Value", "skill card",
        ContentFilters::OfClass({"DuruderuzOdov.AfterChosenSomeOfSpecifySkillCardsTrigger",
                                 "DuruderuzOdov.AfterChosenSpecifyCardCountTrigger",
                                 "DuruderuzOdov.AfterChosenSpecifyCardEveryTimeTrigger",
                                 "DuruderuzOdov.AfterNotChosenSpecifyCardEveryTimeTrigger"}));
    // An effect without a trigger is left out, and its executors are never made.
    references.AddReferenceWithin<CurioLevelDefine>(
        "*.CurioEffects[]", "EffectExecutors[]", "curio effect executor", [](const Json& effect) {
            return !ContentFilters::ReadMember<std::string>(effect, "ConditionTrigger").empty();
        });
    AddExecutorReferences(references);

    // A pet's `Actor` is said by the run's set-up, which cannot go on without it.
    references.AddReference<PetDefine>("*.QualityStickers{}", "sticker");
    // Only the pet of the weapon slot gives its weapon card.
    references.AddReference<PetDefine>(
        "*.WeaponSkillCards[].SkillCard", "skill card", [](const Json& pet) {
            return ContentFilters::ReadMember(pet, "SlotIndex", 0.0) ==
                   Models::FightConsts::WeaponPetSlotIndex;
        });

    AddCardLevelReferences(references);
    AddCardChecks(references);

    for (const std::string_view group : {"Personal", "Team", "Slot"}) {
        references.AddReference<StickerDefine>(Format("*.{0}Buffs[]", group), "buff");
        AddEffectReferences<StickerDefine>(references, Format("{0}CharacterEffects", group));
    }
    references.AddReference<StickerDefine>("*.DrawParamModifiers[]", "draw parameter modifier");
}

/// What every level of every mode names for its monsters, played or not, checked once the file
/// that it names is read; and what a spawner line must name.
void AddLevelSpawnerReferences(ContentReferences& references) {
    using namespace ContentTables;
    references.AddReference(Models::ContentTables::RoguelikeLevels, "[].SpawnerName",
                            MonsterSpawnerKind);
    references.AddKind(ChallengeSpawnerKind, "spawner");
    references.AddNames(ChallengeSpawnerKind, ChallengeSpawners, "*");
    // A challenge level draws no line of a group that it takes none of.
    for (const std::string_view group : {"Normal", "Elite"}) {
        const std::string count = Format("{0}SpawnerCount", group);
        references.AddReference(Models::ContentTables::AbyssChallengeLevels,
                                Format("[].{0}SpawnerName", group), ChallengeSpawnerKind,
                                [count](const Json& level) {
                                    return ContentFilters::ReadMember(level, count, 0.0) > 0.0;
                                });
    }
    references.AddReference(Models::ContentTables::DeadmanLevels, "[].Formation", FormationKind);
    for (const std::string_view spawners : {MonsterSpawners, ChallengeSpawners}) {
        references.AddNeededName(spawners, "*.Spawners[]", {"Actor", "Formation"},
                                 "the line names no actor and no formation, so it spawns nothing.");
        // A line spawns from its start to its stop, both included; one that stops before it
        // starts plays, and spawns nothing.
        references.AddWarning(spawners, "*.Spawners[]", [](const Json& line) {
            const auto start = ContentFilters::ReadMember(line, "StartTime", 0.0);
            const auto stop = ContentFilters::ReadMember(line, "StopTime", 0.0);
            return stop < start ? Format(
                                      "StopTime {0} is before StartTime {1}, so the line never "
                                      "spawns.",
                                      stop, start)
                                : std::string();
        });
    }
    // The extra buffs of the monsters that a standard run's entry spawns in a window of seconds,
    // both ends included.
    references.AddWarning(MonsterSpawners, "*", [](const Json& spawner) {
        const auto start = ContentFilters::ReadMember(spawner, "StartAddBuffTime", 0.0);
        const auto stop = ContentFilters::ReadMember(spawner, "StopAddBuffTime", 0.0);
        const Json* buffs = spawner.Find("Buffs");
        const bool hasBuffs = buffs && buffs->IsArray() && !buffs->GetElements().empty();
        return hasBuffs && stop < start
                   ? Format(
                         "StopAddBuffTime {0} is before StartAddBuffTime {1}, so no monster "
                         "gets its Buffs.",
                         stop, start)
                   : std::string();
    });
}

/// A template's name must name one of the installed loader's templates, whether or not the fight
/// is shown: only the view reads what a template holds, and it reads it late, once for each life.
void AddTemplateReferences(ContentReferences& references) {
    using ContentTables::TemplateKind;
    references.AddKind(TemplateKind, "template");
    references.AddNameList(TemplateKind, []() -> std::optional<std::vector<std::string>> {
        const AppClient::IResourceLoader* const loader = AppClient::ResourceLoader::Find();
        return loader ? loader->GetTemplatePaths() : std::nullopt;
    });
    references.AddReference<ActorDefine>("*.EntityTemplate", TemplateKind);
    references.AddReference<SkillDefine>("*.EntityTemplate", TemplateKind);
    references.AddReference<BuffDefine>("*.EntityTemplate", TemplateKind);
    references.AddReference<DartDefine>("*.EntityTemplate", TemplateKind);
    references.AddReference<HaloDefine>("*.EntityTemplate", TemplateKind);
    references.AddReference<RingDefine>("*.EntityTemplate", TemplateKind);
    references.AddReference<LinkDefine>("*.EntityTemplate", TemplateKind);
    references.AddReference<AIDefine>("*.EntityTemplate", TemplateKind);

    // The view's effects and displays.
    for (const std::string_view effect : {"BornEffect", "DyingEffect", "PlotTemplate"}) {
        references.AddReference<ActorDefine>(Format("*.{0}", effect), TemplateKind);
    }
    // Only a monster's health is shown, by text or by bar.
    references.AddReference<ActorDefine>("*.HPTemplate", TemplateKind, [](const Json& actor) {
        const auto type = ContentFilters::ReadMember<ActorType>(actor, "Type");
        return HasAny(type, ActorType::Monster | ActorType::Boss | ActorType::Elite) &&
               (ContentFilters::ReadMember(actor, "ShowHPText", false) ||
                ContentFilters::ReadMember(actor, "ShowHPBar", false));
    });
    for (const std::string_view effect : {"FireFrontEffect", "FireEffect", "AttackedEffect"}) {
        references.AddReference<SkillDefine>(Format("*.{0}", effect), TemplateKind);
    }
    references.AddReference<DartDefine>("*.RayEffect", TemplateKind);
    references.AddReference<RingDefine>("*.ZoomInEffectRes", TemplateKind);
    references.AddReference<BuffDefine>("*.BodyTemplate", TemplateKind,
                                        ContentFilters::OfClass({"AppCore.Buffs.ReplaceBodyBuff"}));
    references.AddReference<BuffDefine>("*.LayerBodyTemplates[]", TemplateKind,
                                        ContentFilters::OfClass({"AppCore.Buffs.LayerBodyBuff"}));
    references.AddReference(ContentTables::HeroWeapons, "*[].Template", TemplateKind);
}

void AddTableReferences(ContentReferences& references) {
    using namespace ContentTables;
    references.AddKind("buff group", "buff group");
    references.AddNames("buff group", BuffLevelLibrary, "*");
    references.AddReference(BuffLevelLibrary, "*.Buffs[]", "buff");

    references.AddKind(MonsterSpawnerKind, "spawner");
    references.AddNames(MonsterSpawnerKind, MonsterSpawners, "*");

    references.AddKind(FormationKind, "formation");
    references.AddFiles(FormationKind, ".json");
    for (const std::string_view spawners : {MonsterSpawners, ChallengeSpawners}) {
        references.AddReference(spawners, "*.Spawners[].Formation", FormationKind);
        references.AddReference(spawners, "*.Buffs[]", "buff");
        references.AddReference(spawners, "*.Spawners[].Actor", "actor");
        references.AddReference(spawners, "*.Spawners[].Buffs[]", "buff");
        references.AddReference(spawners, "*.Spawners[].DropActorSpawner", "drop spawner");
    }
    AddLevelSpawnerReferences(references);
    references.AddReference(DeadmanSpawners, "*.Spawners[].Actor", "actor");
    // A line of no weight is never drawn.
    references.AddNeededName(
        DeadmanSpawners, "*.Spawners[]", {"Actor"},
        "the line names no actor, so a place that draws it stays empty for good.",
        [](const Json& line) { return ContentFilters::ReadMember(line, "Weight", 0.0) > 0.0; });
    references.AddReference(MonsterFormation, "Cells[].ActorName", "actor");
    references.AddKind(DeadmanSpawnerKind, "spawner");
    references.AddNames(DeadmanSpawnerKind, DeadmanSpawners, "*");
    references.AddReference(DeadmanFormation, "Cells[].ActorName", DeadmanSpawnerKind);

    references.AddKind("drop spawner", "drop spawner");
    references.AddNames("drop spawner", DropActorSpawners, "*");
    references.AddReference(DropActorSpawners, "*.Inevitables[].DropActorName", "actor");
    references.AddReference(DropActorSpawners, "*.Probables[].DropActorName", "actor");

    // What a lottery draws depends on who draws it: cards, card levels, buff groups, or the
    // curios that a deadman level leaves out.
    references.AddKind("lottery", "lottery");
    references.AddNames("lottery", DropSchemes, "*");
    references.AddKind("prize", "card, card level, buff group or curio");
    references.AddDefines<Models::SkillCardDefine>("prize");
    references.AddDefines<SkillCardLevelDefine>("prize");
    references.AddDefines<CurioDefine>("prize");
    references.AddNames("prize", BuffLevelLibrary, "*");
    references.AddReference(DropSchemes, "*.*", "prize");

    // A streak entry whose bundle is missing gives nothing. The fighting-time entries are
    // handed to the application, which alone knows what their names mean.
    references.AddKind("game effect", "game effect");
    references.AddNames("game effect", GameDataEffects, "*");
    for (const std::string_view streaks : {"WinningStreakEffects", "LosingStreakEffects"}) {
        references.AddReference(DrawCardMisc, Format("[].{0}[].GameEffect", streaks),
                                "game effect");
    }
    // No interval, or 0, prices the standard run's levels over no time: kills earn none.
    references.AddWarning(DrawCardMisc, "[]", [](const Json& misc) {
        return ContentFilters::ReadMember(misc, "DrawCardIntervalSecond", 0.0) == 0.0
                   ? std::string(
                         "DrawCardIntervalSecond is 0, so a standard run's kills earn no "
                         "level: only its cards, curios and start give any.")
                   : std::string();
    });
    references.AddKind("skill card weight factor", "card weight factor set");
    references.AddNames("skill card weight factor", SkillCardsWeightFactors, "*");
    references.AddKind("event card guarantee", "event card guarantee");
    references.AddNames("event card guarantee", EventCardGuarantees, "*");

    // A hero or weapon without a row keeps the hero's own look.
    references.AddReference(HeroWeapons, "*", "pet");
    references.AddReference(HeroWeapons, "*[].Weapon", "pet");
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

void AddReferences(ContentReferences& references) {
    AddDefineKinds(references);
    AddEffectKinds(references);
    AddDefineReferences(references);
    AddTableReferences(references);
    AddTemplateReferences(references);
}

} // namespace Wallkeep::AppCore
