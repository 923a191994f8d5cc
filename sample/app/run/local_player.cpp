#include "sample/app/run/local_player.h"

#include <map>
#include <vector>

#include "base/checks.h"
#include "base/exception.h"
#include "base/format.h"
#include "base/record.h"
#include "base/text.h"
#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "common/defines/define_manager.h"
#include "fight_core/definitions/curio_define.h"
#include "fight_core/definitions/pet_define.h"
#include "models/defines/skill_card_define.h"
#include "models/fight_consts.h"
#include "models/tables/pet_level_manager.h"
#include "models/tables/player_level_manager.h"
#include "models/tables/quality_level_manager.h"
#include "sample/app/run/application.h"

namespace Wallkeep::Sample {
namespace {

struct SlottedPet {
    int Slot = 0;
    std::string Pet;
    int QualityLevel = 1;
    int Level = 1;

    static void DescribeFields(FieldTable<SlottedPet>& fields) {
        WALLKEEP_FIELD(fields, Slot);
        WALLKEEP_FIELD(fields, Pet);
        WALLKEEP_FIELD(fields, QualityLevel);
        WALLKEEP_FIELD(fields, Level);
    }
};

using LevelsByName = std::map<std::string, int>;

struct PlayerFile {
    int UserId = 1;
    int Level = 1;
    std::vector<SlottedPet> Pets;
    LevelsByName SkillCards;
    LevelsByName Curios;

    static void DescribeFields(FieldTable<PlayerFile>& fields) {
        WALLKEEP_FIELD(fields, UserId);
        WALLKEEP_FIELD(fields, Level);
        WALLKEEP_FIELD(fields, Pets);
        WALLKEEP_FIELD(fields, SkillCards);
        WALLKEEP_FIELD(fields, Curios);
    }
};

/// A card or curio that no definition holds, or a level that its definition lacks, would leave it
/// out of every run.
template <class TDefine>
void RefuseMissingLevels(std::string_view file, std::string_view member, std::string_view kind,
                         std::string_view defineFile, const LevelsByName& levels) {
    for (const auto& [name, level] : levels) {
        if (!DefineManager::Instance().IsDefine<TDefine>(name)) {
            throw InvalidDataException(
                Format("{0}: {1}.{2}: {3} has no such {4}{5}", file, member, name, defineFile, kind,
                       OfferNearest(name, DefineManager::Instance().GetDefineNames<TDefine>())));
        }
        const auto define = DefineManager::Instance().GetDefine<TDefine>(name);
        if (level < TDefine::MinLevel || level > define->GetMaxLevel()) {
            throw InvalidDataException(Format(
                define->Levels.empty() ? "{0}: {1}.{2}: the {3} has no level {4}; {5}: {2}.Levels "
                                         "is empty."
                                       : "{0}: {1}.{2}: the {3} has no level {4}; {5}: {2}.Levels "
                                         "holds 0 to {6}.",
                file, member, name, kind, level, defineFile, define->GetMaxLevel()));
        }
    }
}

/// A level or quality that its table has no row for would fail the run's start, or the first
/// look-up of it, which cannot say where the file holds it. `place` is the field, as
/// "Pets[5].Level".
template <class Row>
void RefuseLevelWithoutRow(std::string_view file, std::string_view place, int level,
                           const Models::LevelTable<Row>& table) {
    try {
        table.RequireRow(level);
    } catch (const InvalidDataException& failure) {
        throw InvalidDataException(Format("{0}: {1}: {2}", file, place, failure.GetMessage()));
    }
}

/// Where each pet of the file stands: its place in "Pets" and its slot.
struct PetPlace {
    std::size_t Index = 0;
    int Slot = 0;
};

/// A run reads a pet's level and stones from the slot that its define names, and makes a hero of
/// each pet of a hero's or an equipment's slot: a pet in two slots, or in another slot than its
/// own, would be read from a slot that is not the one written.
void RefuseMisplacedPet(std::string_view file, std::size_t index, const SlottedPet& pet,
                        std::map<std::string, PetPlace, std::less<>>& placed) {
    if (const auto [first, isNew] = placed.try_emplace(pet.Pet, PetPlace{index, pet.Slot});
        !isNew) {
        throw InvalidDataException(
            Format("{0}: Pets[{1}].Pet: '{2}' is in slot {3} already (Pets[{4}]); a pet goes into "
                   "one slot, the one that its define names.",
                   file, index, ShownName{pet.Pet}, first->second.Slot, first->second.Index));
    }
    // A pet that no define holds is said with the other names.
    DefineManager& defines = DefineManager::Instance();
    if (!defines.IsDefine<AppCore::PetDefine>(pet.Pet)) {
        return;
    }
    const int own = defines.GetDefine<AppCore::PetDefine>(pet.Pet)->SlotIndex;
    if (pet.Slot != own) {
        throw InvalidDataException(
            Format("{0}: Pets[{1}].Slot: {2} is not the slot of '{3}', which goes into slot {4} "
                   "(PetDefines.json: {3}.SlotIndex); a run would read its level and stones from "
                   "slot {4}.",
                   file, index, pet.Slot, ShownName{pet.Pet}, own));
    }
}

template <class Record>
void AddRecords(StrKeySyncDictionary<Record>& records, const LevelsByName& levels) {
    for (const auto& [name, level] : levels) {
        Record& record = LocalPlayer::Add(records, name);
        record.SetDefineName(name);
        record.SetLevel(level);
    }
}

} // namespace

void LocalPlayer::Load(std::string_view file) {
    const auto loaded = ConfigManager::Instance().GetRequired<PlayerFile>(file, false);
    const PlayerFile& player = *loaded;
    ContentReferences::Instance().AddFile(file, ContentTables::Player);
    UserId = player.UserId;
    RefuseLevelWithoutRow(file, "Level", player.Level, Models::PlayerLevelManager::Instance());
    Level = player.Level;
    std::map<std::string, PetPlace, std::less<>> placed;
    for (std::size_t index = 0; index < player.Pets.size(); ++index) {
        const SlottedPet& pet = player.Pets[index];
        if (pet.Pet.empty()) {
            continue; // No pet, so its slot is empty.
        }
        RefuseLevelWithoutRow(file, Format("Pets[{0}].QualityLevel", index), pet.QualityLevel,
                              Models::QualityLevelManager::Instance());
        RefuseLevelWithoutRow(file, Format("Pets[{0}].Level", index), pet.Level,
                              Models::PetLevelManager::Instance());
        if (PetSlots.ContainsKey(pet.Slot)) {
            throw InvalidDataException(
                Format("{0}: \"Pets\" has more than one pet in slot {1}.", file, pet.Slot));
        }
        RefuseMisplacedPet(file, index, pet, placed);
        AddPet(pet.Slot, pet.Pet, pet.QualityLevel, pet.Level);
    }
    // A run takes a pet from each of these slots.
    for (const int slot : Models::FightConsts::PetSlotIndexes) {
        if (!PetSlots.ContainsKey(slot)) {
            throw InvalidDataException(Format("{0}: \"Pets\" has no pet in slot {1}.", file, slot));
        }
    }
    RefuseMissingLevels<Models::SkillCardDefine>(file, "SkillCards", "skill card",
                                                 "SkillCardDefines.json", player.SkillCards);
    RefuseMissingLevels<AppCore::CurioDefine>(file, "Curios", "curio", "CurioDefines.json",
                                              player.Curios);
    AddRecords(SkillCardRecords, player.SkillCards);
    AddRecords(CurioRecords, player.Curios);
}

} // namespace Wallkeep::Sample
