#pragma once

#include <cstdint>
#include <memory>

#include "common/sync/sync_dictionary.h"
#include "models/player/artifact_record.h"
#include "models/player/curio_record.h"
#include "models/player/mission_record.h"
#include "models/player/pet.h"
#include "models/player/pet_slot.h"
#include "models/player/skill_card_record.h"
#include "models/player/stone.h"
#include "models/player/stone_codex.h"
#include "models/player/stone_suit_item.h"

namespace Wallkeep::Models {

/// What fights and runs read of the player. The application implements it and keeps it in step with
/// the server.
class IPlayer {
public:
    virtual ~IPlayer() = default;

    virtual int GetUserId() const = 0;
    /// A row of `PlayerLevelManager`.
    virtual int GetLevel() const = 0;

    /// By index. The weapon, hero and vehicle slots exist when a fight starts.
    virtual const IntKeySyncDictionary<PetSlot>& GetPetSlots() const = 0;
    virtual const LongKeySyncDictionary<Pet>& GetPets() const = 0;
    virtual const LongKeySyncDictionary<Stone>& GetStones() const = 0;
    virtual const StrKeySyncDictionary<ArtifactRecord>& GetArtifactRecords() const = 0;
    virtual const StrKeySyncDictionary<StoneCodex>& GetStoneCodexes() const = 0;
    virtual const StrKeySyncDictionary<CurioRecord>& GetCurioRecords() const = 0;
    // These two go by definition name.
    virtual const StrKeySyncDictionary<SkillCardRecord>& GetSkillCardRecords() const = 0;
    virtual const StrKeySyncDictionary<MissionRecord>& GetMissionRecords() const = 0;

    /// Null when the player has passed none.
    virtual const RoguelikeLevel* GetLastPassedRoguelikeLevel() const = 0;

    /// Never null for a slot in use.
    virtual std::shared_ptr<StoneSuitItem> GetStoneSuitItem(int petSlotIndex) const = 0;
    virtual std::shared_ptr<PetSlot> GetPetSlotByIndex(int index) const = 0;
    /// Null for a pet that is in no slot.
    virtual std::shared_ptr<PetSlot> GetPetSlotById(std::int64_t petId) const = 0;
};

} // namespace Wallkeep::Models
