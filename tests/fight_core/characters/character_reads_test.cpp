/*
 * Checks the record of which character values the fight reads, and the table that tells from it
 * whether an effect can matter. Recording is switched on and off around calls on a real set, and
 * yields entries of type, section and kind of reader. The same table then answers whether an
 * effect with a given type, section and group name would be read, and puts the answer into words.
 * Some answers depend on the content, which is passed in as the normal skills' groups and the
 * types that buffs convert.
 */
#include "fight_core/characters/character_reads.h"

#include "base/finally.h"
#include "fight_core/characters/characters.h"
#include "fight_core/characters/characters_data.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep::AppCore {
namespace {

using Models::CharacterType;
using enum Models::CharacterType;
using testing::ElementsAre;
using testing::IsEmpty;

using Section = CharacterReadSection;
using Reader = CharacterReader;

struct CharacterReadsTest : CommonTest {};

TEST_F(CharacterReadsTest, RecordsWhatTheSetIsReadForOnlyWhileOn) {
    Characters& set = *Characters::Create(std::make_shared<CharactersData>());
    // Returns the set on every way out of the test, an exception included.
    const ScopeExit destroy([&] { set.Destroy(); });
    set.GetAttackForce();

    CharacterReads::StartRecording();
    set.GetAttackForce();
    // The group name is not part of a record: only the type, the section and the reader show up
    // below.
    set.GetValueByName("Arrows", DartCount, Reader::Dart);
    set.GetValueBySection("Card", "Arrows", EliteDamageFactor, Reader::Hit);
    set.GetValueBySection("Elsewhere", "Arrows", IceDamageFactor, Reader::Hit);
    set.EvaluateByName("Spark", BuffDuration, 1, Reader::Buff);
    // Called last but listed second, since the result follows the table and not the order of the
    // calls.
    set.GetDefaultNamedValue(BreakOutRate);
    const std::vector<CharacterRead> reads = CharacterReads::StopRecording();
    set.GetBlood();

    // In table order; a section that no code reads is none of the table's.
    EXPECT_THAT(reads, ElementsAre(CharacterRead{AttackForce, Section::None, Reader::Plain},
                                   CharacterRead{BreakOutRate, Section::None, Reader::FirstGroup},
                                   CharacterRead{DartCount, Section::None, Reader::Dart},
                                   CharacterRead{EliteDamageFactor, Section::Card, Reader::Hit},
                                   CharacterRead{BuffDuration, Section::None, Reader::Buff}));
    CharacterReads::StartRecording();
    // Stopping hands the reads over and leaves none behind; the read made while recording was off
    // is missing as well.
    EXPECT_THAT(CharacterReads::StopRecording(), IsEmpty());
}

TEST_F(CharacterReadsTest, TellsWhetherAnEffectCountsWhereTheFightReadsItsKind) {
    // The two pieces of content that change an answer: a group belonging to a normal skill, and a
    // type read because a buff converts it.
    const ContentCharacterReads normalArrows{.NormalSkillGroups = {"Arrows"}};
    const ContentCharacterReads convertsDefense{.FirstGroupTypes = {PhysicalDefense}};
    const struct {
        CharacterType Type;
        Section In;
        const char* Name;
        // Null stands for content that adds no reads.
        const ContentCharacterReads* Content;
        bool IsRead;
    } cases[] = {
        // Read in the sections only, for the hit's group.
        {PhysicalDamageDeepenFactor, Section::Card, "Arrows", nullptr, true},
        {PhysicalDamageDeepenFactor, Section::Character, "", nullptr, true},
        {PhysicalDamageDeepenFactor, Section::None, "Arrows", nullptr, false},
        {PhysicalDamageDeepenFactor, Section::None, "", nullptr, false},
        // A plain read counts no group; a read for a group counts the effects without one.
        {WalkRate, Section::None, "", nullptr, true},
        {WalkRate, Section::None, "Arrows", nullptr, false},
        {WalkRate, Section::Card, "", nullptr, false},
        {DartCount, Section::None, "", nullptr, true},
        {DartCount, Section::None, "Arrows", nullptr, true},
        // Only a normal skill reads it for a group: the group must be a normal skill's.
        {AttackForce, Section::None, "Arrows", nullptr, false},
        {AttackForce, Section::None, "Arrows", &normalArrows, true},
        {AttackSpeed, Section::None, "Stomp", &normalArrows, false},
        // Every change of the blood is watched, in any section.
        {CurrentBlood, Section::Card, "Arrows", nullptr, true},
        // Nothing reads these, unless a buff converts it.
        {PhysicalDefense, Section::None, "", nullptr, false},
        {PhysicalDefense, Section::None, "", &convertsDefense, true},
        {Undefined, Section::None, "", nullptr, false},
    };
    const ContentCharacterReads none;
    for (const auto& [type, section, name, content, isRead] : cases) {
        // Each row is checked without an executor that chooses the group. Rows that differ in a
        // single column show what decides: Arrows counts for AttackForce only with normalArrows,
        // and Stomp doesn't count for AttackSpeed even then.
        EXPECT_EQ(CharacterReads::IsEffectRead(type, section, name, content ? *content : none),
                  isRead)
            << EnumName(type) << " in " << CharacterReads::GetSectionName(section) << " of '"
            << name << "'";
    }
    // A curio's executor chooses the group: any group's reads count.
    EXPECT_TRUE(CharacterReads::IsEffectRead(AttackSpeed, Section::None, "", {}, true));
    // The same call without the last argument is true in the table above. With the group left to
    // the executor, the plain read no longer helps, and nothing reads WalkRate for a group.
    EXPECT_FALSE(CharacterReads::IsEffectRead(WalkRate, Section::None, "", {}, true));
}

TEST_F(CharacterReadsTest, SaysHowEachKindIsRead) {
    // The texts are compared whole, so any new reader of a type changes the sentence expected
    // here. Sections are joined by "and", groups of the same kind of read by "or".
    EXPECT_EQ(CharacterReads::Describe(PhysicalDamageDeepenFactor),
              "PhysicalDamageDeepenFactor is read in the sections Card and Character, for the "
              "hit's effect group");
    EXPECT_EQ(CharacterReads::Describe(AttackForce),
              "AttackForce is read plain and for a normal skill's effect group");
    EXPECT_EQ(CharacterReads::Describe(BreakOutRate),
              "BreakOutRate is read for the hit's or the skill's effect group and for the first "
              "effect group that holds a value");
    EXPECT_EQ(CharacterReads::Describe(Duration),
              "Duration is read for the dart's or the buff's effect group");
    EXPECT_EQ(CharacterReads::Describe(CurrentBlood),
              "CurrentBlood is read plain and on every change of any of its values");
    EXPECT_EQ(CharacterReads::Describe(PhysicalDefense), "PhysicalDefense is never read");
    // Content can turn "never read" into a read: a buff that converts the type reads its first
    // group.
    EXPECT_EQ(CharacterReads::Describe(PhysicalDefense, {.FirstGroupTypes = {PhysicalDefense}}),
              "PhysicalDefense is read for the first effect group that holds a value");
}

} // namespace
} // namespace Wallkeep::AppCore
