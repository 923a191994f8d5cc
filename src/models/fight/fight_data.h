#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/enums.h"
#include "models/fwd.h"

namespace Wallkeep::Models {

// The fight record. The order of the fields is the wire format.

enum class FightFrameType {
    Unknown = 0,
    InitFight = 1,
    DiscardSkillCard = 2,
    DrawSkillCard = 3,
    RefreshDrawSkillCard = 4,
    Reborn = 5,
    CityWallBlood = 1000,
    DrawLottery = 1001,
};
WALLKEEP_ENUM(FightFrameType, Unknown, InitFight, DiscardSkillCard, DrawSkillCard,
              RefreshDrawSkillCard, Reborn, CityWallBlood, DrawLottery);

/// One decision or event of a run, stamped with its logic frame.
struct FightFrameData {
    std::uint32_t FrameId = 0;
    FightFrameType FrameType{};
    int UserId = 0;
    /// The serialised payload. `RefreshDrawSkillCard` and `Reborn` have none.
    std::optional<std::vector<std::uint8_t>> FrameData;

    static void DescribeFields(FieldTable<FightFrameData>& fields);
};

/// The record of a run, which goes to the server with its report.
struct FightData {
    int SeedId = 0;
    /// In the order of recording. Every copy shares the recorder's list, and sees it grow and
    /// empty.
    std::shared_ptr<std::vector<FightFrameData>> FightFrames;

    static void DescribeFields(FieldTable<FightData>& fields);
};

/// The payload of `InitFight`: what the player brought to the run.
struct InitFightFrameData {
    struct SkillCardLevel {
        std::string Name;
        int Level = 0;

        static void DescribeFields(FieldTable<SkillCardLevel>& fields);
    };

    struct FightingPet {
        std::string Define;
        int QualityLevel = 0;
        /// The level of the pet's slot.
        int Level = 0;

        static void DescribeFields(FieldTable<FightingPet>& fields);
    };

    int WinningStreak = 0;
    int LosingStreak = 0;
    std::vector<SkillCardLevel> SkillCardLevelDefines;
    std::vector<std::string> CurioDefines;
    std::vector<FightingPet> FightingPets;
    double TotalAttackForce = 0.0;

    static void DescribeFields(FieldTable<InitFightFrameData>& fields);
};

/// The payload of `DiscardSkillCard`. Here and below, a card goes by its level definition's name.
struct DiscardSkillCardFrameData {
    std::string CardLevelDefine;

    static void DescribeFields(FieldTable<DiscardSkillCardFrameData>& fields);
};

/// The payload of `DrawSkillCard`: the cards on offer and the one chosen.
struct DrawSkillCardFrameData {
    std::vector<std::string> SkillCardLevelDefines;
    std::string Chosen;

    static void DescribeFields(FieldTable<DrawSkillCardFrameData>& fields);
};

/// The payload of `DrawLottery`: the prizes drawn and those taken.
struct DrawSkillCardLotteryFrameData {
    std::vector<std::string> SkillCardLevelList;
    std::vector<std::string> TakeList;

    static void DescribeFields(FieldTable<DrawSkillCardLotteryFrameData>& fields);
};

/// The payload of `CityWallBlood`.
struct CityWallBloodFrameData {
    float Blood = 0.0f;
    float MaxBlood = 0.0f;

    static void DescribeFields(FieldTable<CityWallBloodFrameData>& fields);
};

} // namespace Wallkeep::Models
