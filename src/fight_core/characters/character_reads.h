#pragma once

#include <atomic>
#include <cstdint>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/enums.h"
#include "models/character_type.h"

namespace Wallkeep::AppCore {

/// Whose effect group a read of a characteristic takes. A read for a group counts the effects
/// without a name as well as those of the group; a plain read only the former.
enum class CharacterReader : std::uint8_t {
    Plain,
    /// The `CharacterEffectName` of the skill, dart or buff that deals the hit.
    Hit,
    Skill,
    /// A skill that an actor has as its normal skill; the skills of cards are special skills.
    NormalSkill,
    /// Its skill's `CharacterEffectName`.
    Dart,
    Buff,
    /// The first group that holds a value, or else the plain value.
    FirstGroup,
    /// Every change of any of the characteristic's values, in any section and for any group.
    AnyChange,
};
WALLKEEP_ENUM(CharacterReader, Plain, Hit, Skill, NormalSkill, Dart, Buff, FirstGroup, AnyChange);
inline constexpr int CharacterReaderCount = 8;

/// The values of a characteristic that a read takes: its default ones, or a section's.
enum class CharacterReadSection : std::uint8_t { None, Character, Card };
inline constexpr int CharacterReadSectionCount = 3;

/// One way in which the fight reads a characteristic.
struct CharacterRead {
    Models::CharacterType Type{};
    CharacterReadSection Section = CharacterReadSection::None;
    CharacterReader Reader = CharacterReader::Plain;

    auto operator<=>(const CharacterRead&) const = default;
};

/// What content adds to the reads of the table: the kinds that its buffs name as their source,
/// and the effect groups of the skills that actors have as their normal skills.
struct ContentCharacterReads {
    std::set<Models::CharacterType> FirstGroupTypes;
    std::set<std::string, std::less<>> NormalSkillGroups;
};

/// The one table of how the fight reads each characteristic, and what it makes of an effect.
/// A test records every read that the fight makes and holds the table equal to them.
namespace CharacterReads {

/// The reads of the table, by kind, then section, then reader.
std::span<const CharacterRead> GetTable();
/// The reads that content makes of a kind on top of the table's; `CharacterEffectConvertBuff`
/// reads its `FromCharacterType` for the first group.
bool IsReadByContent(const CharacterRead& read, const ContentCharacterReads& content);

/// The section of that name, or none for an empty name; false for a section that code never
/// reads.
bool TryParseSection(std::string_view name, CharacterReadSection& section);
std::string_view GetSectionName(CharacterReadSection section);

/// Whether an effect of `type`, in `section`, of the group `name` (empty for none) changes a
/// value that the fight reads. A name that begins with '@' stands for each name of its group. An
/// effect whose group its adder chooses at run time, as a curio's executor does, is given
/// `isAnyGroup`: it counts for the reads of any group.
bool IsEffectRead(Models::CharacterType type, CharacterReadSection section, std::string_view name,
                  const ContentCharacterReads& content, bool isAnyGroup = false);

/// How the fight reads the kind, as a sentence without its end: "PhysicalDamageDeepenFactor is
/// read in the sections Card and Character, for the hit's effect group".
std::string Describe(Models::CharacterType type, const ContentCharacterReads& content = {});

/// Recording, for the test that holds the table true. Off, a read costs one relaxed load.
void StartRecording();
/// The reads made since the start, in table order; recording stops.
std::vector<CharacterRead> StopRecording();

namespace Detail {
extern std::atomic<bool> IsRecording;
void Record(Models::CharacterType type, CharacterReadSection section, CharacterReader reader);
} // namespace Detail

inline bool IsRecording() {
    return Detail::IsRecording.load(std::memory_order_relaxed);
}

/// Notes a read, when recording. Safe from the frame's parallel steps.
inline void Note(Models::CharacterType type, CharacterReadSection section, CharacterReader reader) {
    if (IsRecording()) [[unlikely]] {
        Detail::Record(type, section, reader);
    }
}

} // namespace CharacterReads

} // namespace Wallkeep::AppCore
