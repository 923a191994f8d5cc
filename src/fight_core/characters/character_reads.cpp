/*
 * Holds a table of the reads that a fight makes of each characteristic, by kind, section and
 * reader, and uses it to tell whether an effect can count and to put the reads into words. Content
 * can add reads for the first group, which `ReadsOf` merges in for both answers. Apart from the
 * table, it can record reads as they happen: `StartRecording` empties one bit mask for each kind,
 * `Record` sets bits, and `StopRecording` turns the masks back into reads.
 */
#include "fight_core/characters/character_reads.h"

#include <algorithm>
#include <array>

#include "base/enums.h"
#include "base/format.h"
#include "fight_core/characters/character_effect_data.h"
#include "fight_core/characters/character_names_group.h"

namespace Wallkeep::AppCore {

using Models::CharacterType;

namespace {

using enum CharacterType;
using Reader = CharacterReader;
using Section = CharacterReadSection;

constexpr CharacterRead Plain(CharacterType type) {
    return {type, Section::None, Reader::Plain};
}

constexpr CharacterRead For(CharacterType type, Reader reader) {
    return {type, Section::None, reader};
}

constexpr CharacterRead In(CharacterType type, Section section, Reader reader) {
    return {type, section, reader};
}

// What each read in the code takes. The battle view's reads (blood bars, the speeds of
// animations) change nothing in a fight, and are not here.
constexpr CharacterRead Table[] = {
    Plain(WalkRate),
    Plain(Blood),
    Plain(CurrentBlood),
    // Buffs that watch the blood take every change of it.
    For(CurrentBlood, Reader::AnyChange),
    Plain(BloodRestore),
    Plain(Magic),
    Plain(CurrentMagic),
    Plain(MagicRestore),
    // Attack speed scales the times of normal attacks only.
    For(AttackSpeed, Reader::NormalSkill),
    // The base damage of a normal attack, and the damage factors of every hit.
    Plain(AttackForce),
    For(AttackForce, Reader::NormalSkill),
    For(MagicDefense, Reader::Hit),
    Plain(MissRate),
    For(BloodStealRate, Reader::Hit),
    For(BreakOut, Reader::Hit),
    For(BreakOut, Reader::Skill),
    For(BreakOut, Reader::NormalSkill),
    For(BreakOutRate, Reader::Hit),
    For(BreakOutRate, Reader::Skill),
    For(BreakOutRate, Reader::NormalSkill),
    // `OverflowBreakOutRateConvertBuff`.
    For(BreakOutRate, Reader::FirstGroup),
    Plain(BreakOutDefenseFactor),
    For(BloodStealDefenseFactor, Reader::Hit),
    In(PhysicalDamageDeepenFactor, Section::Character, Reader::Hit),
    In(PhysicalDamageDeepenFactor, Section::Card, Reader::Hit),
    For(DartSpeed, Reader::Dart),
    For(Duration, Reader::Dart),
    For(Duration, Reader::Buff),
    For(AttackRange, Reader::Skill),
    For(AttackRange, Reader::NormalSkill),
    For(AttackRange, Reader::Dart),
    For(CooldownTime, Reader::Skill),
    For(CooldownTime, Reader::NormalSkill),
    For(DartCount, Reader::Skill),
    For(DartCount, Reader::NormalSkill),
    For(DartHitTimes, Reader::Dart),
    For(DurationStay, Reader::Dart),
    For(FallbackDistance, Reader::Skill),
    For(FallbackDistance, Reader::NormalSkill),
    For(PullDistance, Reader::Skill),
    For(PullDistance, Reader::NormalSkill),
    For(RepeatCount, Reader::Skill),
    For(RepeatCount, Reader::NormalSkill),
    For(MulDamageFactor, Reader::Hit),
    Plain(MagicCost),
    Plain(MagicBreakOut),
    Plain(MagicBreakOutRate),
    In(FireDamageFactor, Section::Character, Reader::Hit),
    In(FireDamageFactor, Section::Card, Reader::Hit),
    In(IceDamageFactor, Section::Character, Reader::Hit),
    In(IceDamageFactor, Section::Card, Reader::Hit),
    In(ElectricDamageFactor, Section::Character, Reader::Hit),
    In(ElectricDamageFactor, Section::Card, Reader::Hit),
    Plain(FireDefense),
    Plain(IceDefense),
    Plain(ElectricDefense),
    Plain(MagicBreakOutFactor),
    Plain(MagicBreakOutRateFactor),
    In(EliteDamageFactor, Section::Character, Reader::Hit),
    In(EliteDamageFactor, Section::Card, Reader::Hit),
    Plain(IgnoreSpellDefense),
    // On the attacker, with the buff define's duration as the base.
    For(BuffDuration, Reader::Buff),
    For(SkillFireRange, Reader::Skill),
    For(SkillFireRange, Reader::NormalSkill),
    Plain(ActorRadius),
    // The actor takes whichever of its values changed as its radius.
    For(ActorRadius, Reader::AnyChange),
    For(RepeatInterval, Reader::Skill),
    For(RepeatInterval, Reader::NormalSkill),
    Plain(BaseDefense),
    Plain(BaseAttackBonus),
    Plain(FireBonus),
    Plain(IceBonus),
    Plain(ElectricBonus),
    Plain(FireBaseAttack),
    Plain(IceBaseAttack),
    Plain(ElectricBaseAttack),
    For(SkillBaseAttack, Reader::Hit),
    For(DartShotAngle, Reader::Skill),
    For(DartShotAngle, Reader::NormalSkill),
    Plain(WalkAccRate),
    Plain(IgnoreFireDefense),
    Plain(IgnoreIceDefense),
    Plain(IgnoreElectricDefense),
};

// The comparison is strict, so a row that stands twice fails the build just as a misplaced one
// does.
constexpr bool IsSorted() {
    for (std::size_t i = 1; i < std::size(Table); ++i) {
        if (!(Table[i - 1] < Table[i])) {
            return false;
        }
    }
    return true;
}
static_assert(IsSorted(), "The table is in the order of kinds, then sections, then readers.");

// Gives each pair its own bit: a section owns a run of `CharacterReaderCount` bits, and the reader
// is the place within it. If there were 8 readers, reader 3 of section 2 would have bit 2 * 8 + 3
// = 19.
constexpr int BitOf(CharacterReadSection section, CharacterReader reader) {
    return ToUnderlying(section) * CharacterReaderCount + ToUnderlying(reader);
}
// The masks have 32 bits, and a shift by more than 31 is undefined. This covers every pair only as
// long as `Card` and `AnyChange` have the highest values of their enums.
static_assert(BitOf(Section::Card, Reader::AnyChange) < 32);

// Keeps the index inside the array: an id outside the known kinds shares slot 0. With a count of
// 100, ids -1 and 100 both go to 0, while 99 keeps its own slot.
int SlotOf(CharacterType type) {
    const int id = ToUnderlying(type);
    return id > 0 && id < Models::CharacterTypeCount ? id : 0;
}

// One mask of `BitOf` bits for each kind. They are atomic, so reads recorded on several threads at
// once lose no bits.
std::array<std::atomic<std::uint32_t>, Models::CharacterTypeCount> Recorded{};

/// The table's reads of one kind, and those that content adds.
std::vector<CharacterRead> ReadsOf(CharacterType type, const ContentCharacterReads& content) {
    std::vector<CharacterRead> reads;
    for (const CharacterRead& read : Table) {
        if (read.Type == type) {
            reads.push_back(read);
        }
    }
    if (content.FirstGroupTypes.contains(type)) {
        const CharacterRead extra = For(type, Reader::FirstGroup);
        // The table may hold this read already, as it does for BreakOutRate, and it must not be
        // listed twice.
        if (std::ranges::find(reads, extra) == reads.end()) {
            reads.push_back(extra);
        }
    }
    return reads;
}

// True for a normal skill's group itself, and for an "@group" name with at least one such group
// among its members. An unknown "@group" has no members and gives false.
bool IsNormalSkillGroup(std::string_view name, const ContentCharacterReads& content) {
    if (content.NormalSkillGroups.contains(name)) {
        return true;
    }
    if (!name.starts_with(CharacterNamesGroupPrefix)) {
        return false;
    }
    const std::vector<std::string>* members =
        CharacterNamesGroupTable::Instance().TryGetCharacterNameGroup(name);
    return members && std::ranges::any_of(*members, [&](const std::string& member) {
               return content.NormalSkillGroups.contains(member);
           });
}

/// "a, b or c"; "a and b" with `conjunction` "and".
std::string JoinWords(const std::vector<std::string>& words, std::string_view conjunction) {
    // No words give an empty text, and a single word stands alone without the conjunction.
    std::string joined;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) {
            joined += i + 1 == words.size() ? Format(" {0} ", conjunction) : std::string(", ");
        }
        joined += words[i];
    }
    return joined;
}

/// "plain, and for the skill's or the dart's effect group": what the readers of one section
/// take.
std::string DescribeReaders(const std::set<Reader>& readers) {
    std::vector<std::string> parts;
    if (readers.contains(Reader::Plain)) {
        parts.emplace_back("plain");
    }
    // Owners share one phrase, in the order of the list below and not of the set. Hit, Skill and
    // NormalSkill together give "for the hit's or the skill's effect group"; the normal skill is
    // named only when Skill is absent.
    std::vector<std::string> owners;
    for (const auto& [reader, owner] :
         {std::pair{Reader::Hit, "the hit's"}, std::pair{Reader::Skill, "the skill's"},
          std::pair{Reader::NormalSkill, "a normal skill's"}, std::pair{Reader::Dart, "the dart's"},
          std::pair{Reader::Buff, "the buff's"}}) {
        // Every skill's group takes in the normal skills'.
        if (readers.contains(reader) &&
            !(reader == Reader::NormalSkill && readers.contains(Reader::Skill))) {
            owners.emplace_back(owner);
        }
    }
    if (!owners.empty()) {
        parts.push_back(Format("for {0} effect group", JoinWords(owners, "or")));
    }
    if (readers.contains(Reader::FirstGroup)) {
        parts.emplace_back("for the first effect group that holds a value");
    }
    return JoinWords(parts, "and");
}

} // namespace

namespace CharacterReads {

std::span<const CharacterRead> GetTable() {
    return Table;
}

// Matches exactly the form of read that `ReadsOf` adds for content, whether or not the table has
// the same row.
bool IsReadByContent(const CharacterRead& read, const ContentCharacterReads& content) {
    return read.Section == Section::None && read.Reader == Reader::FirstGroup &&
           content.FirstGroupTypes.contains(read.Type);
}

// Names must match exactly. For an unknown one `section` is left as it was, so the caller must
// look at the result before using it.
bool TryParseSection(std::string_view name, CharacterReadSection& section) {
    if (name.empty()) {
        section = Section::None;
    } else if (name == CharacterSections::Character) {
        section = Section::Character;
    } else if (name == CharacterSections::Card) {
        section = Section::Card;
    } else {
        return false;
    }
    return true;
}

std::string_view GetSectionName(CharacterReadSection section) {
    switch (section) {
        case Section::Character:
            return CharacterSections::Character;
        case Section::Card:
            return CharacterSections::Card;
        // No section gives an empty name, which `TryParseSection` turns back into `None`.
        case Section::None:
            break;
    }
    return {};
}

// One read that takes the effect is enough. With `isAnyGroup` the effect counts as named whatever
// `name` holds, and a normal skill's read then takes it without a look at the groups.
bool IsEffectRead(CharacterType type, CharacterReadSection section, std::string_view name,
                  const ContentCharacterReads& content, bool isAnyGroup) {
    const bool isNamed = isAnyGroup || !name.empty();
    return std::ranges::any_of(ReadsOf(type, content), [&](const CharacterRead& read) {
        // Such a reader takes changes from all sections, so this test must come before the
        // sections are compared. An effect on CurrentBlood therefore counts in whatever section it
        // stands.
        if (read.Reader == Reader::AnyChange) {
            return true;
        }
        if (read.Section != section) {
            return false;
        }
        // A value for a group counts the effects without one too.
        if (!isNamed) {
            return true;
        }
        // A named effect is no part of a plain value. Unless content adds a read, one on WalkRate
        // gives false, since its only read is plain; one on AttackSpeed counts only for a normal
        // skill's group; one on AttackRange counts for any name, because the skill and dart
        // readers accept them all.
        switch (read.Reader) {
            case Reader::Plain:
                return false;
            case Reader::NormalSkill:
                return isAnyGroup || IsNormalSkillGroup(name, content);
            default:
                return true;
        }
    });
}

std::string Describe(CharacterType type, const ContentCharacterReads& content) {
    // Sets drop repeats and can be compared whole, which is how sections with the same readers are
    // found below. Reads of every change belong to no single section and are kept apart.
    std::array<std::set<Reader>, CharacterReadSectionCount> bySection;
    bool onEveryChange = false;
    for (const CharacterRead& read : ReadsOf(type, content)) {
        if (read.Reader == Reader::AnyChange) {
            onEveryChange = true;
        } else {
            bySection[ToUnderlying(read.Section)].insert(read.Reader);
        }
    }
    std::vector<std::string> clauses;
    if (const std::set<Reader>& plain = bySection[ToUnderlying(Section::None)]; !plain.empty()) {
        clauses.push_back(DescribeReaders(plain));
    }
    // Sections read alike are said together, by name.
    std::vector<bool> said(CharacterReadSectionCount, false);
    for (const Section section : {Section::Card, Section::Character}) {
        const std::set<Reader>& readers = bySection[ToUnderlying(section)];
        if (readers.empty() || said[ToUnderlying(section)]) {
            continue;
        }
        std::vector<std::string> names;
        // The section itself is always among the matches. FireDamageFactor has the hit reader in
        // both sections, so the first round names both and yields "in the Card and Character
        // sections, for the hit's effect group"; the second round is then skipped through `said`.
        for (const Section other : {Section::Card, Section::Character}) {
            if (bySection[ToUnderlying(other)] == readers) {
                said[ToUnderlying(other)] = true;
                names.emplace_back(GetSectionName(other));
            }
        }
        const std::string_view noun = names.size() == 1 ? "section" : "sections";
        // A section that is only read plain needs no more than its name, so the text about readers
        // is left out.
        const std::string readersText =
            readers == std::set{Reader::Plain} ? std::string() : ", " + DescribeReaders(readers);
        clauses.push_back(Format("in the {0} {1}{2}", noun, JoinWords(names, "and"), readersText));
    }
    if (onEveryChange) {
        clauses.emplace_back("on every change of any of its values");
    }
    // Reached only when neither the table nor content has a read of this kind.
    if (clauses.empty()) {
        return Format("{0} is never read", EnumName(type));
    }
    return Format("{0} is read {1}", EnumName(type), JoinWords(clauses, "and"));
}

// The masks are emptied before the flag goes up. The other way round, a read recorded in between
// could be wiped again.
void StartRecording() {
    for (std::atomic<std::uint32_t>& reads : Recorded) {
        reads.store(0, std::memory_order_relaxed);
    }
    Detail::IsRecording.store(true);
}

std::vector<CharacterRead> StopRecording() {
    // Only the flag is reset. The masks keep their bits until the next `StartRecording`.
    Detail::IsRecording.store(false);
    std::vector<CharacterRead> reads;
    // The loops run by kind, then section, then reader, the order that the table keeps too. A read
    // listed for kind 0 may stand for any id out of range, because of `SlotOf`.
    for (int type = 0; type < Models::CharacterTypeCount; ++type) {
        const std::uint32_t bits = Recorded[type].load(std::memory_order_relaxed);
        for (int section = 0; section < CharacterReadSectionCount; ++section) {
            for (int reader = 0; reader < CharacterReaderCount; ++reader) {
                const CharacterRead read{CharacterType{type}, CharacterReadSection(section),
                                         CharacterReader(reader)};
                if (bits & (1u << BitOf(read.Section, read.Reader))) {
                    reads.push_back(read);
                }
            }
        }
    }
    return reads;
}

namespace Detail {

std::atomic<bool> IsRecording = false;

void Record(CharacterType type, CharacterReadSection section, CharacterReader reader) {
    // Sets the bit whether or not recording is on, so testing the flag is up to the caller. A
    // repeated read sets the same bit again: the result tells which reads took place, not how
    // often. Relaxed order is enough to keep every bit, but it puts no other memory in order
    // between threads.
    Recorded[SlotOf(type)].fetch_or(1u << BitOf(section, reader), std::memory_order_relaxed);
}

} // namespace Detail

} // namespace CharacterReads

} // namespace Wallkeep::AppCore
