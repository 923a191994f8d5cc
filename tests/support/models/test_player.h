#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "models/player/player.h"

namespace Wallkeep::Models {

/// A player whose records a test fills in directly.
struct TestPlayer final : IPlayer {
    int UserId = 1;
    int Level = 1;
    const RoguelikeLevel* LastPassedRoguelikeLevel = nullptr;
    IntKeySyncDictionary<PetSlot> PetSlots;
    IntKeySyncDictionary<StoneSuitItem> StoneSuitItems;
    LongKeySyncDictionary<Pet> Pets;
    LongKeySyncDictionary<Stone> Stones;
    StrKeySyncDictionary<ArtifactRecord> ArtifactRecords;
    StrKeySyncDictionary<StoneCodex> StoneCodexes;
    StrKeySyncDictionary<CurioRecord> CurioRecords;
    StrKeySyncDictionary<SkillCardRecord> SkillCardRecords;
    StrKeySyncDictionary<MissionRecord> MissionRecords;

    /// Adds a blank record to one of the dictionaries above.
    template <class Key, class Record>
    static Record& Add(SyncDictionary<Key, Record>& records, std::type_identity_t<Key> key) {
        const auto record = std::make_shared<Record>();
        records.Add(std::move(key), record);
        return *record;
    }

    /// Adds an empty slot with an empty stone suit.
    PetSlot& AddSlot(int index, int level = 1) {
        Add(StoneSuitItems, index).SetIndex(index);
        PetSlot& slot = Add(PetSlots, index);
        slot.SetIndex(index);
        slot.SetLevel(level);
        return slot;
    }

    /// Adds a slot with a new pet in it.
    Pet& AddPet(int slotIndex, std::string defineName, int qualityLevel = 1, int level = 1) {
        const std::int64_t id = Pets.GetCount() + 1;
        AddSlot(slotIndex, level).SetId(id);
        Pet& pet = Add(Pets, id);
        pet.SetId(id);
        pet.SetDefineName(std::move(defineName));
        pet.SetQualityLevel(qualityLevel);
        return pet;
    }

    /// Sets a new stone into the suit of an existing slot.
    Stone& AddStone(int slotIndex, int position, std::string defineName, int qualityLevel = 1) {
        const std::int64_t id = Stones.GetCount() + 1;
        StoneSuitItems.GetValue(slotIndex).SetStoneId(position, id);
        Stone& stone = Add(Stones, id);
        stone.SetId(id);
        stone.SetDefineName(std::move(defineName));
        stone.SetQualityLevel(qualityLevel);
        return stone;
    }

    int GetUserId() const override { return UserId; }
    int GetLevel() const override { return Level; }
    const IntKeySyncDictionary<PetSlot>& GetPetSlots() const override { return PetSlots; }
    const LongKeySyncDictionary<Pet>& GetPets() const override { return Pets; }
    const LongKeySyncDictionary<Stone>& GetStones() const override { return Stones; }
    const StrKeySyncDictionary<ArtifactRecord>& GetArtifactRecords() const override {
        return ArtifactRecords;
    }
    const StrKeySyncDictionary<StoneCodex>& GetStoneCodexes() const override {
        return StoneCodexes;
    }
    const StrKeySyncDictionary<CurioRecord>& GetCurioRecords() const override {
        return CurioRecords;
    }
    const StrKeySyncDictionary<SkillCardRecord>& GetSkillCardRecords() const override {
        return SkillCardRecords;
    }
    const StrKeySyncDictionary<MissionRecord>& GetMissionRecords() const override {
        return MissionRecords;
    }
    const RoguelikeLevel* GetLastPassedRoguelikeLevel() const override {
        return LastPassedRoguelikeLevel;
    }

    std::shared_ptr<StoneSuitItem> GetStoneSuitItem(int petSlotIndex) const override {
        return StoneSuitItems.ContainsKey(petSlotIndex) ? StoneSuitItems.Get(petSlotIndex)
                                                        : nullptr;
    }

    std::shared_ptr<PetSlot> GetPetSlotByIndex(int index) const override {
        return PetSlots.ContainsKey(index) ? PetSlots.Get(index) : nullptr;
    }

    std::shared_ptr<PetSlot> GetPetSlotById(std::int64_t petId) const override {
        for (const auto& slot : PetSlots.GetValues()) {
            if (slot->GetId() == petId) {
                return slot;
            }
        }
        return nullptr;
    }
};

} // namespace Wallkeep::Models
