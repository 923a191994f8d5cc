/*
 * Declares the model types by name, so that headers can mention them in pointers, references and
 * signatures without including their definitions. Code that reads members or needs a size must
 * include the full header.
 */
#pragma once

namespace Wallkeep {

class FieldInfo;
// `DescribeFields` takes the table by reference, so this is enough to declare it; a body that adds
// fields needs the full template.
template <class T>
class FieldTable;
class TypeRegistry;

} // namespace Wallkeep

namespace Wallkeep::Models {

// Keep `class` or `struct` as in the definition: MSVC encodes the keyword in mangled names.
class ArtifactRecord;
class CurioRecord;
class IPlayer;
class MissionRecord;
class Pet;
class PetSlot;
class SkillCardRecord;
class Stone;
class StoneCodex;
class StoneSuitItem;

struct CharacterDefine;
struct DropGroupDefine;
struct SettlementHandlerDefine;
struct SkillCardDefine;
struct StoneDefine;
struct StoneQualityLevelItem;

struct AbyssChallengeChapter;
struct AbyssChallengeLevel;
struct DeadmanChapter;
struct DeadmanLevel;
struct IChapter;
struct IGameLevelConfig;
struct ILevelAwardConfig;
struct ILevelAwardDropsConfig;
struct ILevelEventCardConfig;
struct ILevelGuaranteeEventConfig;
struct ILevelMonsterExtraConfig;
struct ILevelMonsterStanceConfig;
struct ILevelSettlementHandlersConfig;
struct ISkillCardsWeightFactorConfig;
struct Map;
struct RoguelikeChapter;
struct RoguelikeLevel;

struct AbyssChallengeFightResultData;
struct AbyssChallengeFightResultReportData;
struct DeadmanFightResultData;
struct DeadmanFightResultReportData;
struct DynAward;
struct FightData;
struct FightFrameData;
struct ZiRidFightResultData;
struct ZiRidFightResultReportData;

} // namespace Wallkeep::Models
