#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "models/player/player.h"

namespace Wallkeep::Sample {

/// A player whose records are filled in here, where a real game would get them from its server.
struct LocalPlayer : Models::IPlayer {
    int UserId = 1;
    int Level = 1;
    const Models::RoguelikeLevel* LastPassedRoguelikeLevel = nullptr;
    IntKeySyncDictionary<Models::PetSlot> PetSlots;
    IntKeySyncDictionary<Models::StoneSuitItem> StoneSuitItems;
    LongKeySyncDictionary<Models::Pet> Pets;
    LongKeySyncDictionary<Models::Stone> Stones;
    StrKeySyncDictionary<Models::ArtifactRecord> ArtifactRecords;
    StrKeySyncDictionary<Models::StoneCodex> StoneCodexes;
    StrKeySyncDictionary<Models::CurioRecord> CurioRecords;
    StrKeySyncDictionary<Models::SkillCardRecord> SkillCardRecords;
    StrKeySyncDictionary<Models::MissionRecord> MissionRecords;

    /// Adds the pets, cards and curios of a configuration file. Throws when it is missing or bad,
    /// gives the player or a pet a level without its row, puts two pets into one slot, a pet into
    /// two slots or into another than its define's, leaves empty a slot from which a run takes a
    /// pet, names a card or curio that no definition holds, or gives one a level that its
    /// definition lacks.
    void Load(std::string_view file);

    /// Adds a blank record to one of the dictionaries above.
    template <class Key, class Record>
    static Record& Add(SyncDictionary<Key, Record>& records, std::type_identity_t<Key> key) {
        const auto record = std::make_shared<Record>();
        records.Add(std::move(key), record);
        return *record;
    }

    /// Adds an empty slot with an empty stone suit.
    Models::PetSlot& AddSlot(int index, int level = 1) {
        Add(StoneSuitItems, index).SetIndex(index);
        Models::PetSlot& slot = Add(PetSlots, index);
        slot.SetIndex(index);
        slot.SetLevel(level);
        return slot;
    }

    /// Adds a slot with a new pet in it.
    Models::Pet& AddPet(int slotIndex, std::string defineName, int qualityLevel = 1,
                        int level = 1) {
        const std::int64_t id = Pets.GetCount() + 1;
        AddSlot(slotIndex, level).SetId(id);
        Models::Pet& pet = Add(Pets, id);
        pet.SetId(id);
        pet.SetDefineName(std::move(defineName));
        pet.SetQualityLevel(qualityLevel);
        return pet;
    }

    int GetUserId() const override { return UserId; }
    int GetLevel() const override { return Level; }
    const IntKeySyncDictionary<Models::PetSlot>& GetPetSlots() const override { return PetSlots; }
    const LongKeySyncDictionary<Models::Pet>& GetPets() const override { return Pets; }
    const LongKeySyncDictionary<Models::Stone>& GetStones() const override { return Stones; }
    const StrKeySyncDictionary<Models::ArtifactRecord>& GetArtifactRecords() const override {
        return ArtifactRecords;
    }
    const StrKeySyncDictionary<Models::StoneCodex>& GetStoneCodexes() const override {
        return StoneCodexes;
    }
    const StrKeySyncDictionary<Models::CurioRecord>& GetCurioRecords() const override {
        return CurioRecords;
    }
    const StrKeySyncDictionary<Models::SkillCardRecord>& GetSkillCardRecords() const override {
        return SkillCardRecords;
    }
    const StrKeySyncDictionary<Models::MissionRecord>& GetMissionRecords() const override {
        return MissionRecords;
    }
    const Models::RoguelikeLevel* GetLastPassedRoguelikeLevel() const override {
        return LastPassedRoguelikeLevel;
    }

    std::shared_ptr<Models::StoneSuitItem> GetStoneSuitItem(int petSlotIndex) const override {
        return StoneSuitItems.ContainsKey(petSlotIndex) ? StoneSuitItems.Get(petSlotIndex)
                                                        : nullptr;
    }

    std::shared_ptr<Models::PetSlot> GetPetSlotByIndex(int index) const override {
        return PetSlots.ContainsKey(index) ? PetSlots.Get(index) : nullptr;
    }

    std::shared_ptr<Models::PetSlot> GetPetSlotById(std::int64_t petId) const override {
        for (const auto& slot : PetSlots.GetValues()) {
            if (slot->GetId() == petId) {
                return slot;
            }
        }
        return nullptr;
    }
};

} // namespace Wallkeep::Sample
