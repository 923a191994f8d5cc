/*
 * Resolves a fixed list of class names once, at construction, and answers later lookups from two
 * members: a vector of types in list order and a dictionary from name to place in it. A lookup by
 * name finds the place first and then goes through the lookup by place, so both give the same
 * answer. Define file names take another path: they sit in one process-wide map that all instances
 * share, filled through `CreateFileName` and read by `GetFileName`.
 */
#include "roguelike/entity_type_cache.h"

#include <array>
#include <map>
#include <string>
#include <typeindex>

#include "base/exception.h"
#include "base/format.h"
#include "base/process_state.h"
#include "common/reflection/module_names.h"
#include "roguelike/register_types.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

/// The names under which definitions may ask for the run's classes. Bases that only share code
/// with their kinds, such as the drops' and the executors' own, are left out on purpose.
constexpr std::array<std::string_view, EntityTypeCache::EntityCount> EntityNames{
    // Event cards.
    "AdBuffToCityWallEventCard",
    "AdBuffToHeroesEventCard",
    "AddBuffsToMainCHeroEventCard",
    "AddCharacterEffectsToHeroesEventCard",
    "AddDerivativeCardEventCard",
    "AlwaysDrawSpecifySkillEventCard",
    "BetBloodForLevelEventCard",
    "BloodExchangeLevelEventCard",
    "BomEventCard",
    "DoubleAwardsAfterWinEventCard",
    "EventCardBase",
    "ExchangeSkillEventCard",
    "FastThinkEventCard",
    "FastUpgradeAndAddBuffsToCityWallEventCard",
    "FastUpgradeAndAddBuffsToMonstersEventCard",
    "FastUpgradeAndAddBuffsToPlotEventCard",
    "FastUpgradeAndAddGameEffectsEventCard",
    "IncreaseNextDrawRefreshCountEventCard",
    "LimitDrawSkillMaxLevelEventCard",
    "ResetAllSkillEventCard",
    "RestoreBloodEventCard",
    "StoneEventCard",
    "StopAttackToEarnLevelEventCard",
    "TreasureEventCard",
    "TripleIntensifyCardEventCard",
    "UpgradeInAdvanceEventCard",
    "WantAllEventCard",
    // Curio triggers.
    "ActiveTriggerBase",
    "AfterChosenSomeOfSpecifySkillCardsTrigger",
    "AfterChosenSpecifyCardCountTrigger",
    "AfterChosenSpecifyCardEveryTimeTrigger",
    "AfterChosenSpecifyQualityCardCountTrigger",
    "AfterChosenSpecifyQualityCardTrigger",
    "AfterNotChosenSpecifyCardEveryTimeTrigger",
    "AfterNotChosenSpecifyCardQualityEveryTimeTrigger",
    "AfterRefreshCardsTrigger",
    "AllSkillsLevelIsSameTrigger",
    "AnySkillLevelUpSpecifyTrigger",
    "AtFightRunTrigger",
    "BeforeFightRunTrigger",
    "ChosenSpecifyQualityUpgradeSkillTrigger",
    "ContinuousChosenSameSkillCardTrigger",
    "DeathImmuneTrigger",
    "DiscardCardChosenTrigger",
    "DiscardCardNotChosenTrigger",
    "FirstTimeDoubleCardTrigger",
    "LearnSameSpellSkillCountTrigger",
    "RefreshCardsCountEqualSpecifyTrigger",
    "SameCardGroupTrigger",
    "SkillContinuousLevelTrigger",
    "SomeOfSkillsLevelIsSameTrigger",
    "SpellSkillsGroupTotalLevelTrigger",
    "TripleDoubleCardTrigger",
    // Curio effect executors.
    "AddCityWallCharacterEffectsAndBuffsExecutor",
    "AddCityWallSkillsExecutor",
    "AddDrawCardRefreshCountExecutor",
    "AddGameEffectsExecutor",
    "AddMonsterSpawnerExecutor",
    "AddOtherSkillSpellTypeDamageEffectsExecutor",
    "AddPetHeroCharacterEffectsAndBuffsExecutor",
    "AddSkillCharacterEfffectsExecutor",
    "AddSkillGroupCharacterEfffectsExecutor",
    "AddSkillGroupLevelCharacterEffectsExecutor",
    "AddSkillSpellTypeDamageEffectsExecutor",
    "CrashIntensifyCardExecutor",
    "DiscardCardExecutor",
    "DoubleCardExecutor",
    "FastUpgradeExecutor",
    "FirstTimeDrawCrashIntensifyCardExecutor",
    "PetHeroCharacterEeffetsValueScaleExecutor",
    "UnstableDamageExecutor",
    // Settlement handlers.
    "BloodSettlementHandler",
    "PassLevelSettlementHandler",
    "SettlementHandlerBase",
    "SurvivalTimeSettlementHandler",
    // Draw-parameter modifier.
    "ExtraEventLotteryProbabilityModifier",
    // Drops.
    "DuruderuzOdov.ActorDrop.AwardDropGroupNameDrop",
    "DuruderuzOdov.ActorDrop.BuffDrop",
    "DuruderuzOdov.ActorDrop.CoinDrop",
    "DuruderuzOdov.ActorDrop.EquipDrop",
    "DuruderuzOdov.ActorDrop.ExpDrop",
    "DuruderuzOdov.ActorDrop.PaperDrop",
    "DuruderuzOdov.ActorDrop.TreasureBoxDrop",
    // Brains.
    "DuruderuzOdov.AI.CityWallAI",
    "DuruderuzOdov.AI.DeathRushMonsterAI",
    "DuruderuzOdov.AI.HeroAI",
    "DuruderuzOdov.AI.MonsterAI",
};

// Entries are added and never removed or overwritten here. A `std::map` also leaves its nodes
// where they are when it grows, so the references and views handed out below stay good.
struct FileNames {
    std::map<std::type_index, DefineFileNameInfo> ByType;
};

} // namespace

// The module's classes must be registered before this runs: the names are looked up here once, and
// a class registered later stays null in this instance.
EntityTypeCache::EntityTypeCache() {
    const DefaultEntityTypeDefineQuery registered(ModuleNames({std::string(ModuleName)}));
    for (const std::string_view name : EntityNames) {
        const TypeInfo* type = registered.GetEntityType(name);
        // A name that finds no class still takes its place, as null. Skipping it would shift every
        // later place away from `EntityNames`.
        _entityTypes.push_back(type);
        // The type is already pushed, so its place is the size less one: the first name gets 0,
        // the last of the 87 gets 86.
        _entityIndexes.Add(std::string(name), static_cast<int>(_entityTypes.size()) - 1);
    }
}

// Null has two causes: the name is not in the table, or it is and its place holds null.
const TypeInfo* EntityTypeCache::GetEntityType(std::string_view name) const {
    const int* index = _entityIndexes.TryGetValue(name);
    return index ? GetType(*index) : nullptr;
}

const TypeInfo* EntityTypeCache::GetType(int key) const {
    // `std::ssize` is signed like `key`, so the comparison mixes no signs. With 87 entries, 86 is
    // the last valid key; -1 and 87 give null.
    return key >= 0 && key < std::ssize(_entityTypes) ? _entityTypes[key] : nullptr;
}

const DefineDicTypeInfo& EntityTypeCache::GetDefineType(const TypeInfo& defineType) {
    throw KeyNotFoundException(Format("The run has no file of {0}.", defineType.GetFullName()));
}

// Empty until `CreateFileName` has run for the type. The view points into the shared map's own
// string, not into this instance.
std::string_view EntityTypeCache::GetFileName(const std::type_info& defineType) const {
    const auto& names = ProcessWide<FileNames>::Get().ByType;
    const auto found = names.find(defineType);
    return found == names.end() ? std::string_view() : found->second.FileName;
}

// The first name given for a type stays: after "A", a call with "B" inserts nothing and returns
// the entry that holds "A".
const DefineFileNameInfo& EntityTypeCache::CreateFileName(const TypeInfo& defineType,
                                                          std::string_view fileName) {
    // The name is copied, so the caller's text may go away, but the type is kept by address and
    // must outlive the map's use.
    const DefineFileNameInfo info{&defineType, std::string(fileName)};
    return ProcessWide<FileNames>::Get().ByType.try_emplace(defineType.GetId(), info).first->second;
}

} // namespace Wallkeep::DuruderuzOdov
