/*
 * Plays the sample in a simulator and holds its character effects against a table that says how
 * they are read. The first test records the reads of nine runs and compares them with that table.
 * The second is driven by rows: a row edits the content by replacing text, starts the simulator on
 * it, and expects in Problems either one warning, given by its end, or nothing. Small helpers
 * build the edits that several rows share.
 */
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "base/format.h"
#include "tests/sample/recorded_reads.h"
#include "tests/sample/simulator_fixture.h"

namespace Wallkeep::Sample {
namespace {

using AppCore::CharacterRead;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
namespace CharacterReads = AppCore::CharacterReads;

// Every read that the fight makes during the sample's runs is one of the table's, or one that
// the sample's content makes.
TEST_F(SimulatorTest, EveryReadOfTheSamplesRunsIsInTheTableOfReads) {
    Simulator& simulator = Start(4);
    // Three modes by three seeds are played by one simulator inside the recording, so a read that
    // shows up in a single mode still reaches the comparison.
    const std::vector<CharacterRead> recorded = RecordReads([&] {
        for (const std::string_view mode : {"standard", "deadman", "challenge"}) {
            for (const int seed : {1, 2, 3}) {
                simulator.Play(mode, seed);
            }
        }
    });
    EXPECT_THAT(CompareWithTable(recorded, AppCore::ReadContentCharacterReads(), "the sample"),
                IsEmpty())
        << "The fight reads characteristics that the table lacks.";
    // Keeps the test from passing on a near-empty recording. The division drops the remainder: a
    // table of 41 entries asks for more than 20, so for at least 21.
    EXPECT_GT(recorded.size(), CharacterReads::GetTable().size() / 2);
}

struct UnreadEffect {
    // Ends the test's name too, so it must be unique among the rows and hold nothing but letters,
    // digits and underscores.
    const char* Name;
    // Applied together to one content. An edit gives the file, the text to find and the text to
    // put in its place.
    std::vector<EditedContent::Edit> Edits;
    /// The end of the one warning; none when the effect is read.
    const char* Warning = nullptr;

    // gtest finds this through the argument's type; without it, a failure would print the bytes of
    // the struct.
    friend void PrintTo(const UnreadEffect& effect, std::ostream* out) { *out << effect.Name; }
};

class UnreadEffectTest : public SimulatorTest, public testing::WithParamInterface<UnreadEffect> {};

TEST_P(UnreadEffectTest, IsSaidAsOneWarningAtLoad) {
    const UnreadEffect& effect = GetParam();
    // The content is loaded in here, so Problems has to be looked at after this call and before
    // Play, whose own messages could mix with the load's.
    Simulator& simulator = Start(1, effect.Edits);
    if (effect.Warning) {
        // A list of one matcher demands exactly one problem, so a second warning fails the row.
        // What the line puts before the file's name is left open.
        EXPECT_THAT(Problems, ElementsAre(EndsWith(effect.Warning)));
    } else {
        EXPECT_THAT(Problems, IsEmpty());
    }
    // It plays, and each run counts the warning.
    const RunSummary run = simulator.Play("standard", 1);
    EXPECT_EQ(run.Errors, 0);
    EXPECT_EQ(run.Warnings, effect.Warning ? 1 : 0);
}

// Swaps one whole effect object of the card for the given text, which may hold several objects
// with commas between them, as in the row of two effects that are read.
EditedContent::Edit BarbedTipsEffect(std::string_view effect) {
    return {"SkillCardLevelDefines.json",
            R"({"Section": "Card", "Name": "Arrows", "Type": "PhysicalDamageDeepenFactor", )"
            R"("Value": 0.4})",
            std::string(effect)};
}

// The found text stops after the first effect's Type, in the middle of its object. The argument
// therefore brings the opening brace but no closing one, as in {"Type": "WalkRate"; the rest of
// the object stays as the file has it.
EditedContent::Edit StrongerHeroes(std::string_view kind, std::string_view effect) {
    return {"CurioEffectExecutorDefines.json",
            R"("EntityType": "AddPetHeroCharacterEffectsAndBuffsExecutor",
    "CharacterEffects": [{"Section": "Character", "Type": "PhysicalDamageDeepenFactor")",
            Format(R"("EntityType": "{0}",
    "CharacterEffects": [{1})",
                   kind, effect)};
}

// Used alone, this is warned of; next to a buff that converts PhysicalDefense into BaseDefense, it
// is not. It must stand above UnreadEffects, which is built from it.
const EditedContent::Edit HideOfPhysicalDefense{"ClientBuffDefines.json",
                                                R"({"Type": "BaseDefense", "Value": 8})",
                                                R"({"Type": "PhysicalDefense", "Value": 8})"};

/// A hero's skill of no effect group.
EditedContent::Edit KickWithoutAGroup() {
    // The replacement ends with the found text, which sets Kick in front of Burst and leaves Burst
    // unchanged. The rows that use this also turn a card's StompGround into Kick.
    return {"ClientSkillDefines.json", R"("Burst": {)",
            R"("Kick": {"EntityType": "AppCore.Skills.ShortSkill", "UnionType": "NotSame",)"
            R"( "TargetType": "Monster"}, "Burst": {)"};
}

// Some rows differ by one fact, to show what decides. AttackForce for the group Arrows is warned
// of, until Burst's CharacterEffectName is Arrows too. With a card on Kick, WalkRate is silent
// under AddSkillCharacterEfffectsExecutor but warned of under
// AddSkillGroupCharacterEfffectsExecutor. A row that ends after its edits leaves Warning null.
const UnreadEffect UnreadEffects[] = {
    // A card's effects: in no section, of a group that its kind is not read for, and two that
    // are read.
    {"ACardsEffectOutsideItsSection",
     {BarbedTipsEffect(
         R"({"Name": "Arrows", "Type": "PhysicalDamageDeepenFactor", "Value": 100})")},
     "SkillCardLevelDefines.json: BarbedTips_0.CharacterEffects[0]: this effect of "
     "PhysicalDamageDeepenFactor, of the effect group 'Arrows', outside any section, changes "
     "nothing: PhysicalDamageDeepenFactor is read in the sections Card and Character, for the "
     "hit's effect group."},
    {"ACardsEffectOfAGroupThatItsKindIsNotReadFor",
     {BarbedTipsEffect(R"({"Name": "Arrows", "Type": "AttackForce", "Value": 1000})")},
     "SkillCardLevelDefines.json: BarbedTips_0.CharacterEffects[0]: this effect of AttackForce, of "
     "the effect group 'Arrows', outside any section, changes nothing: AttackForce is read plain "
     "and for a normal skill's effect group."},
    {"ACardsEffectsThatAreRead",
     {BarbedTipsEffect(R"({"Name": "Arrows", "Type": "SkillBaseAttack", "Value": 1},
         {"Section": "Card", "Name": "Arrows", "Type": "EliteDamageFactor", "Value": 1})")}},
    {"ACardsEffectOfTheGroupOfANormalSkill",
     {BarbedTipsEffect(R"({"Name": "Arrows", "Type": "AttackForce", "Value": 1})"),
      {"ClientSkillDefines.json", R"("Burst": {"EntityType": "AppCore.Skills.ShortSkill",)",
       R"("Burst": {"EntityType": "AppCore.Skills.ShortSkill", "CharacterEffectName": "Arrows",)"}}},
    {"ABuffsEffectInASection",
     {{"ClientBuffDefines.json",
       R"("Haste1": {"EntityType": "AppCore.Buffs.Buff", "CharacterEffects": [{)",
       R"("Haste1": {"EntityType": "AppCore.Buffs.Buff", "CharacterEffects": [{"Section": "Card", )"}},
     "ClientBuffDefines.json: Haste1.CharacterEffects[0]: this effect of WalkRate, in the section "
     "Card, changes nothing: WalkRate is read plain."},
    {"ABuffsEffectOfAKindThatNothingReads",
     {HideOfPhysicalDefense},
     "ClientBuffDefines.json: Hide1.CharacterEffects[0]: this effect of PhysicalDefense, outside "
     "any section and effect group, changes nothing: PhysicalDefense is never read."},
    {"AnEffectOfAKindThatABuffConverts",
     {HideOfPhysicalDefense,
      {"ClientBuffDefines.json", R"("Haste1": {)",
       R"("Guarded": {"EntityType": "AppCore.Buffs.CharacterEffectConvertBuff",
           "FromCharacterType": "PhysicalDefense", "ToCharacterType": "BaseDefense"},
         "Haste1": {)"}}},
    // A curio's effects, as each kind of executor adds them.
    {"ACuriosEffectOutsideItsSection",
     {StrongerHeroes("AddPetHeroCharacterEffectsAndBuffsExecutor",
                     R"({"Type": "PhysicalDamageDeepenFactor")")},
     "CurioEffectExecutorDefines.json: StrongerHeroes.CharacterEffects[0]: this effect of "
     "PhysicalDamageDeepenFactor, outside any section and effect group, changes nothing: "
     "PhysicalDamageDeepenFactor is read in the sections Card and Character, for the hit's effect "
     "group."},
    {"ACuriosEffectForItsSkillsOfAKindReadPlain",
     {StrongerHeroes("AddSkillCharacterEfffectsExecutor", R"({"Type": "WalkRate")")},
     "CurioEffectExecutorDefines.json: StrongerHeroes.CharacterEffects[0]: this effect of "
     "WalkRate, of the effect groups of its target skills, outside any section, changes nothing: "
     "WalkRate is read plain."},
    // A card's skill without a group gives the effect none, and so its plain values.
    {"ACuriosEffectForItsSkillsWhenACardsSkillHasNoGroup",
     {StrongerHeroes("AddSkillCharacterEfffectsExecutor", R"({"Type": "WalkRate")"),
      KickWithoutAGroup(),
      {"SkillCardDefines.json", R"("Skill": "StompGround", "QualityType": "Purple")",
       R"("Skill": "Kick", "QualityType": "Purple")"}}},
    {"ACuriosEffectForTheGroupsOfItsSkillsOfAKindReadPlain",
     {StrongerHeroes("AddSkillGroupCharacterEfffectsExecutor", R"({"Type": "WalkRate")"),
      KickWithoutAGroup(),
      {"SkillCardDefines.json", R"("Skill": "StompGround", "QualityType": "Purple")",
       R"("Skill": "Kick", "QualityType": "Purple")"}},
     "CurioEffectExecutorDefines.json: StrongerHeroes.CharacterEffects[0]: this effect of "
     "WalkRate, of the effect groups of its target skills, outside any section, changes nothing: "
     "WalkRate is read plain."},
    {"ACuriosEffectOnTheElementsDamageFactorsOutsideTheirSections",
     {StrongerHeroes("AddSkillSpellTypeDamageEffectsExecutor", R"({"Type": "WalkRate")")},
     "CurioEffectExecutorDefines.json: StrongerHeroes.CharacterEffects[0]: this effect, on the "
     "damage factor of each target skill's element, outside any section and effect group, changes "
     "nothing: the three damage factors are read in the sections Card and Character, for the "
     "hit's effect group."},
};

INSTANTIATE_TEST_SUITE_P(, UnreadEffectTest, testing::ValuesIn(UnreadEffects),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Wallkeep::Sample
