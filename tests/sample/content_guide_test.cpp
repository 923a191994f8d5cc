/*
 * Checks the written guide and its list of names against what the code registers, and checks two
 * of the guide's promises by loading edited sample files. The documentation tests parse Markdown
 * into sets and maps, gather the matching sets from the type registry, enumeration descriptions
 * and records, and compare them both ways, so a stale name fails as a missing one does. They
 * depend on the fixture having registered the types before the registry is walked. The content
 * tests instead replace text in one sample file, play a run, and look at its result or at the
 * message that refuses it. The parsers pass over lines that do not fit the expected shape, so
 * several tests also require that something was found.
 */
#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "app_client/gm_command.h"
#include "app_client/register_types.h"
#include "base/enums.h"
#include "base/exception.h"
#include "base/files.h"
#include "base/format.h"
#include "base/text.h"
#include "base/type_name.h"
#include "base/type_registry.h"
#include "common/defines/define.h"
#include "common/defines/entity_define_attribute.h"
#include "common/register_types.h"
#include "fight_core/actors/actor.h"
#include "fight_core/actors/actor_define.h"
#include "fight_core/actors/damage_type.h"
#include "fight_core/ai/ai.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/buffs/buff_define.h"
#include "fight_core/characters/character_reads.h"
#include "fight_core/characters/characters_data.h"
#include "fight_core/darts/dart.h"
#include "fight_core/darts/dart_define.h"
#include "fight_core/definitions/game_effect.h"
#include "fight_core/definitions/monster_spawner.h"
#include "fight_core/halos/halo.h"
#include "fight_core/links/link.h"
#include "fight_core/navigation/plot_dynamic_block_shape.h"
#include "fight_core/rings/ring.h"
#include "fight_core/skills/skill.h"
#include "fight_core/skills/skill_define.h"
#include "models/chapters/roguelike_level.h"
#include "models/character_type.h"
#include "models/currency_type.h"
#include "models/game_type.h"
#include "models/item_enums.h"
#include "models/maps/map.h"
#include "platform/engine/component.h"
#include "platform/engine/register_types.h"
#include "platform/tween/ease.h"
#include "platform/tween/shake.h"
#include "presentation/register_types.h"
#include "roguelike/actor_drop/actor_drop.h"
#include "roguelike/curio/active_trigger/active_trigger_base.h"
#include "roguelike/curio/effect_executor/effect_executor_base.h"
#include "roguelike/settlement/settlement_handlers.h"
#include "roguelike/skill_card_lottery/draw_param_modifiers.h"
#include "roguelike/skill_card_lottery/event_cards/event_card_base.h"
#include "sample/app/run/application.h"
#include "tests/sample/simulator_fixture.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep::Sample {
namespace {

/// Beside the guide, in the folder above the game's files.
const std::string NamesFile = std::string(WALLKEEP_GAME_CONTENT) + "/../NAMES.md";
const std::string GuideFile = std::string(WALLKEEP_GAME_CONTENT) + "/../README.md";

using NameSet = std::set<std::string, std::less<>>;

/// Each list of the names file, by its key: a line "- `Key` what it is: Name, Name, ...".
std::map<std::string, NameSet, std::less<>> ReadLists() {
    std::map<std::string, NameSet, std::less<>> lists;
    const std::string text = ReadAllText(NamesFile);
    // For "- `Components` what they are: A, B" the key ends at the second backtick and the names
    // start after the first ": " behind it. The description itself therefore must not contain ":
    // ", and a list must stay on one line, since a continuation line lacks the prefix and is
    // skipped. Searching before the prefix is checked does no harm, because a search from beyond
    // the end gives npos.
    for (const std::string_view line : Split(text, '\n')) {
        constexpr std::string_view Start = "- `";
        const std::size_t keyEnd = line.find('`', Start.size());
        const std::size_t namesStart = line.find(": ", keyEnd);
        if (!line.starts_with(Start) || keyEnd == line.npos || namesStart == line.npos) {
            continue;
        }
        // Two lines with the same key are merged into one set, and a name repeated in a list
        // counts once.
        NameSet& names = lists[std::string(line.substr(Start.size(), keyEnd - Start.size()))];
        for (const std::string_view name : Split(line.substr(namesStart + 2), ',')) {
            // The names follow a comma and a space, so an untrimmed " B" would never equal a
            // registered "B".
            names.emplace(Trim(name));
        }
    }
    return lists;
}

std::string Join(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        joined += (joined.empty() ? "" : ", ") + name;
    }
    return joined;
}

/// Empty when the file's list of `key` holds exactly `registered`; otherwise what differs.
std::string Compare(const std::map<std::string, NameSet, std::less<>>& lists, std::string_view key,
                    const NameSet& registered) {
    // Looking up by string_view works without building a string because the map's comparator is
    // std::less<>, which is transparent; the same holds for the sets.
    const auto listed = lists.find(key);
    if (listed == lists.end()) {
        return Format("NAMES.md has no list of `{0}`.", key);
    }
    // With A, B and C registered under `K` and A and D listed, missing becomes B, C and extra
    // becomes D. The result is "NAMES.md: `K` lacks B, C and lists D, which the code does not
    // register." Both sets are ordered, so the names are told in sorted order.
    std::vector<std::string> missing;
    std::vector<std::string> extra;
    for (const std::string& name : registered) {
        if (!listed->second.contains(name)) {
            missing.push_back(name);
        }
    }
    for (const std::string& name : listed->second) {
        if (!registered.contains(name)) {
            extra.push_back(name);
        }
    }
    std::string differences;
    if (!missing.empty()) {
        differences += Format(" lacks {0}", Join(missing));
    }
    if (!extra.empty()) {
        differences += Format("{0} lists {1}, which the code does not register",
                              missing.empty() ? "" : " and", Join(extra));
    }
    // The callers expect an empty string, so that a failed expectation prints the differences
    // themselves.
    return differences.empty() ? "" : Format("NAMES.md: `{0}`{1}.", key, differences);
}

/// The class that the defines of a file are made into; null for a file that makes none.
struct EntityFile {
    // Serves as the name of the define file and, where Base is set, as the key of its list in
    // NAMES.md.
    std::string_view File;
    const std::type_info* Base = nullptr;
};

// The pairs of define and entity that the code creates with `DefineManager::CreateEntity`.
const EntityFile EntityFiles[] = {
    {"ClientActorDefines.json", &typeid(AppCore::Actor)},
    {"ClientAIDefines.json", &typeid(AppCore::AI)},
    {"ClientSkillDefines.json", &typeid(AppCore::Skill)},
    {"ClientBuffDefines.json", &typeid(AppCore::Buff)},
    {"ClientDartDefines.json", &typeid(AppCore::Dart)},
    {"ClientHaloDefines.json", &typeid(AppCore::Halo)},
    {"ClientLinkDefines.json", &typeid(AppCore::Link)},
    {"ClientRingDefines.json", &typeid(AppCore::Ring)},
    {"ActorDropDefines.json", &typeid(DuruderuzOdov::ActorDrop)},
    {"CurioActiveTriggerDefines.json", &typeid(DuruderuzOdov::ActiveTriggerBase)},
    {"CurioEffectExecutorDefines.json", &typeid(DuruderuzOdov::EffectExecutorBase)},
    {"DrawParamModifierDefine.json", &typeid(DuruderuzOdov::BaseDrawParamModifier)},
    {"SettlementHandlerDefines.json", &typeid(DuruderuzOdov::SettlementHandlerBase)},
    {"SkillCardDefines.json", &typeid(DuruderuzOdov::EventCardBase)},
    // Its parameters are read by the entity of its card.
    {"SkillCardLevelDefines.json"},
};

/// The names by which an `EntityType` finds the classes that can be made as `base`, in the form
/// of each class.
NameSet GetEntityClasses(const std::type_info& base) {
    // Reads whatever the registry holds at the moment of the call, so the modules must be
    // registered first; before that the set would lack their classes.
    NameSet names;
    for (const auto& module : TypeRegistry::Instance().GetModules()) {
        for (const auto& type : module->GetTypes()) {
            const auto* entity = type->FindAttribute<EntityAttribute>();
            // A class without the attribute has no name to be found by, and one that cannot be
            // created is no use to content even if it derives from the base, so neither belongs in
            // the guide.
            if (entity && type->CanCreate() && type->Is(base)) {
                names.emplace(entity->UseFullName ? type->GetFullName()
                                                  : std::string(type->GetName()));
            }
        }
    }
    return names;
}

/// The classes that a component of a scene template may name in its `Type`: those that the
/// template's loader can make.
NameSet GetComponentClasses() {
    // Unlike entity classes, which choose their form by an attribute, components are gathered by
    // full name without exception.
    NameSet names;
    for (const auto& module : TypeRegistry::Instance().GetModules()) {
        for (const auto& type : module->GetTypes()) {
            if (type->Is<Engine::Component>() && type->CanCreate()) {
                names.emplace(type->GetFullName());
            }
        }
    }
    return names;
}

/// An enumeration that content may write, as a name or a number.
struct ListedEnum {
    // Identifies the enumeration when a field's type is looked up; Info supplies the list's key
    // and its members.
    const std::type_info* Id = nullptr;
    const EnumInfo* Info = nullptr;
};

// The argument E{} tells DescribeEnum by its type which enumeration is meant. The address of the
// description is kept in a table that lasts for the whole program, so the description must last as
// long.
template <NamedEnum E>
ListedEnum Listed() {
    return {&typeid(E), &DescribeEnum(E{})};
}

// By hand: a field's type tells that it is an enumeration, but not which one a list or a nested
// record holds, and most tables are no registered types. The test below finds those that lie
// directly in a define or a component.
const ListedEnum ContentEnums[] = {
    Listed<Models::CharacterType>(),
    Listed<Models::CharacterEffectStyle>(),
    Listed<Models::GameType>(),
    Listed<Models::GameMode>(),
    Listed<Models::MapUsage>(),
    Listed<Models::CurrencyType>(),
    Listed<Models::FightMatchType>(),
    Listed<Models::RoguelikeLevelType>(),
    Listed<Models::QualityType>(),
    Listed<Models::PetComposeMode>(),
    Listed<Models::PetType>(),
    Listed<Models::PetRarity>(),
    Listed<Models::SkillCardType>(),
    Listed<Models::SkillCardQualityType>(),
    Listed<Models::StoneRarity>(),
    Listed<Models::CurioQualityType>(),
    Listed<AppCore::ActorType>(),
    Listed<AppCore::ActorMotionMode>(),
    Listed<AppCore::ECSRenderType>(),
    Listed<AppCore::EffectPosition>(),
    Listed<AppCore::PlotDynamicBlockShape>(),
    Listed<AppCore::UnionType>(),
    Listed<AppCore::DamageType>(),
    Listed<AppCore::SpellType>(),
    Listed<AppCore::DamageFactorType>(),
    Listed<AppCore::SkillLongFireType>(),
    Listed<AppCore::SkillDartAttachMode>(),
    Listed<AppCore::SkillDartStartPositionMode>(),
    Listed<AppCore::TargetTrackerPositionMode>(),
    Listed<AppCore::SkillFireRangeMode>(),
    Listed<AppCore::SkillShakeMode>(),
    Listed<AppCore::SkillUsage>(),
    Listed<AppCore::BuffPosition>(),
    Listed<AppCore::BuffFireMode>(),
    Listed<AppCore::BuffSkillSelectMode>(),
    Listed<AppCore::ChildBuffAddMode>(),
    Listed<AppCore::BuffCharacterEffectMode>(),
    Listed<AppCore::DartMotionMode>(),
    Listed<AppCore::DartControlAxis>(),
    Listed<AppCore::CheckHitMode>(),
    Listed<AppCore::DartLinkStartMode>(),
    Listed<AppCore::MonsterCrowedType>(),
    Listed<AppCore::MonsterSpawnerCategory>(),
    Listed<AppCore::EffectType>(),
    Listed<AppCore::EffectStyle>(),
    Listed<AppClient::GMCommandType>(),
    Listed<Engine::Ease>(),
    Listed<Engine::ShakeRandomness>(),
};

/// "Blood 2": each member with its number.
NameSet GetMembers(const EnumInfo& info) {
    // Since the number is part of each entry, renumbering a member fails the comparison just as
    // renaming it does, and two members with the same number stay two entries.
    NameSet members;
    for (const EnumInfo::Member& member : info.GetMembers()) {
        members.emplace(Format("{0} {1}", member.Name, member.Value));
    }
    return members;
}

/// The keys of a characteristics record, as `BaseCharacters`.
NameSet GetFieldNames(const RecordInfo& record) {
    NameSet names;
    for (const FieldInfo& field : record.GetFields()) {
        // A field that is not serialized cannot be written in content, so listing it would
        // mislead.
        if (field.IsSerialized()) {
            names.emplace(field.GetName());
        }
    }
    return names;
}

/// The rows "| Kind | how it is read |" of the table under the heading "## How the fight reads
/// characteristics", by kind.
std::map<std::string, std::string, std::less<>> ReadReadsTable() {
    std::map<std::string, std::string, std::less<>> rows;
    const std::string text = ReadAllText(NamesFile);
    bool isInSection = false;
    for (const std::string_view line : Split(text, '\n')) {
        if (line.starts_with("## ")) {
            // Set anew at each second-level heading, so the next one ends the section. A "### "
            // heading does not match the prefix and leaves the section open.
            isInSection = line == "## How the fight reads characteristics";
            continue;
        }
        const std::vector<std::string_view> cells = Split(line, '|');
        // A row "| Blood | read once |" splits into four pieces: an empty one, the two cells, and
        // an empty one. The outer bars are thus required, and a bar inside a cell makes a fifth
        // piece and drops the row.
        if (isInSection && cells.size() == 4 && cells[0].empty() && cells[3].empty()) {
            // For a kind that has two rows the first is kept, as emplace does not overwrite.
            rows.emplace(Trim(cells[1]), Trim(cells[2]));
        }
    }
    // The heading row and the line of dashes have the same shape as the others and were taken in
    // with them. Left in, they would be reported as kinds that the code does not have.
    rows.erase("Kind");
    rows.erase("---");
    return rows;
}

class ContentGuideTest : public ProcessTest {
protected:
    /// What the sample registers before it reads a template, the views included.
    ContentGuideTest() {
        Common2::RegisterTypes(TypeRegistry::Instance());
        AppClient::RegisterTypes(TypeRegistry::Instance());
        Engine::RegisterTypes(TypeRegistry::Instance());
        RegisterGameTypes();
        Presentation::RegisterTypes(TypeRegistry::Instance());
    }

    // Initialized before the constructor's body registers the types, which is fine because it
    // depends on the file alone.
    const std::map<std::string, NameSet, std::less<>> Lists = ReadLists();
};

// Collects the files of the defines that carry both attributes, then requires the hand-written
// table to name exactly those. A new kind of entity define therefore fails here until it has an
// entry, and an entry whose define is gone fails too.
TEST_F(ContentGuideTest, ListsTheEntityClassesOfEachDefineFileInTheirForm) {
    NameSet entityFiles;
    for (const auto& module : TypeRegistry::Instance().GetModules()) {
        for (const auto& type : module->GetTypes()) {
            const auto* file = type->FindAttribute<DefineAttribute>();
            if (file && type->FindAttribute<EntityDefineAttribute>()) {
                entityFiles.insert(file->FileName);
            }
        }
    }
    NameSet known;
    for (const EntityFile& file : EntityFiles) {
        known.emplace(file.File);
        // A file without a base has no list to compare, but still counts as known, or the
        // comparison of the two sets below would fail.
        if (file.Base) {
            EXPECT_EQ(Compare(Lists, file.File, GetEntityClasses(*file.Base)), "");
        }
    }
    EXPECT_EQ(entityFiles, known) << "A define file makes entities of a class that this test and "
                                     "NAMES.md do not know.";
}

TEST_F(ContentGuideTest, ListsTheComponentsThatATemplateMayName) {
    EXPECT_EQ(Compare(Lists, "Components", GetComponentClasses()), "");
}

TEST_F(ContentGuideTest, ListsTheCharacteristicsAndTheValuesOfEachEnumeration) {
    EXPECT_EQ(Compare(Lists, "BaseCharacters", GetFieldNames(RecordOf<AppCore::CharactersData>())),
              "");
    // The key of an enumeration's list is the name that its description gives, so renaming the
    // enumeration requires renaming the list.
    for (const ListedEnum& listed : ContentEnums) {
        EXPECT_EQ(Compare(Lists, listed.Info->GetName(), GetMembers(*listed.Info)), "");
    }
}

// Goes through the kinds by number and asks for a row with exactly the words that the code gives,
// then goes through the rows and asks for a kind, so the table can neither lack a row nor keep an
// old one.
TEST_F(ContentGuideTest, SaysHowTheFightReadsEachCharacteristicAsTheTableOfReads) {
    NameSet sections;
    for (const auto section :
         {AppCore::CharacterReadSection::Character, AppCore::CharacterReadSection::Card}) {
        sections.emplace(AppCore::CharacterReads::GetSectionName(section));
    }
    EXPECT_EQ(Compare(Lists, "CharacterSections", sections), "");

    const std::map<std::string, std::string, std::less<>> rows = ReadReadsTable();
    std::set<std::string, std::less<>> kinds;
    // Relies on the kinds being numbered from 0 to one below the count without gaps.
    for (int id = 0; id < Models::CharacterTypeCount; ++id) {
        const auto type = Models::CharacterType{id};
        // The description begins with this name, followed by " is " of four characters. For "Blood
        // is read once" the text from 5 + 4 = 9 on is "read once", which is what the cell has to
        // hold.
        const std::string name = EnumName(type);
        kinds.insert(name);
        // "X is read ...": the row says "read ...".
        const std::string reads = AppCore::CharacterReads::Describe(type).substr(name.size() + 4);
        const auto row = rows.find(name);
        EXPECT_TRUE(row != rows.end() && row->second == reads)
            << "NAMES.md should have the row | " << name << " | " << reads << " |";
    }
    for (const auto& [kind, reads] : rows) {
        EXPECT_TRUE(kinds.contains(kind)) << "NAMES.md says how " << kind << " is read.";
    }
}

// Guards the hand-written tables from two sides: a list in NAMES.md must have a key that some test
// compares, and an enumeration lying directly in a serialized field of a define or component must
// be in ContentEnums.
TEST_F(ContentGuideTest, KnowsEveryEnumerationOfTheDefinesAndComponentsAndNoOtherList) {
    std::set<std::string, std::less<>> known = {"BaseCharacters", "Components"};
    // Held to the code by the test of how the fight reads characteristics.
    known.emplace("CharacterSections");
    for (const EntityFile& file : EntityFiles) {
        // A file without a base is left out on purpose: a list under its name would be compared by
        // no test, and so is reported as unknown.
        if (file.Base) {
            known.emplace(file.File);
        }
    }
    for (const ListedEnum& listed : ContentEnums) {
        known.emplace(listed.Info->GetName());
    }
    for (const auto& [key, names] : Lists) {
        EXPECT_TRUE(known.contains(key)) << "NAMES.md lists `" << key << "`, which no test checks.";
    }

    for (const auto& module : TypeRegistry::Instance().GetModules()) {
        for (const auto& type : module->GetTypes()) {
            // Null for a type that describes no fields; there is nothing to look through then.
            const RecordInfo* record = type->GetRecord();
            if (!record ||
                !(type->FindAttribute<DefineAttribute>() || type->Is<Engine::Component>())) {
                continue;
            }
            for (const FieldInfo& field : record->GetFields()) {
                const auto isListed = [&](const ListedEnum& listed) {
                    // Compares the type_info objects and not their addresses, as one type may have
                    // several such objects in a program made of shared libraries.
                    return *listed.Id == *field.GetType().Id;
                };
                // IsEnum is true of the field's own type only, so an enumeration inside a list or
                // a nested record passes unnoticed and has to be added to ContentEnums by hand.
                if (field.IsSerialized() && field.GetType().IsEnum) {
                    EXPECT_TRUE(std::ranges::any_of(ContentEnums, isListed))
                        << type->GetFullName() << "." << field.GetName() << " holds a "
                        << SimpleNameOf(*field.GetType().Id) << ", which NAMES.md does not list.";
                }
            }
        }
    }
}

// First each creatable class with the attribute must have its sentence in the guide, then each
// such sentence in the guide must belong to one of those classes.
TEST_F(ContentGuideTest, SaysWhichCardClassesFillValuesIntoTheirTextAndWhichValues) {
    const std::string guide = ReadAllText(GuideFile);
    NameSet filling;
    for (const auto& module : TypeRegistry::Instance().GetModules()) {
        for (const auto& type : module->GetTypes()) {
            const auto* filled = type->FindAttribute<FilledTextAttribute>();
            if (type->CanCreate() && filled) {
                filling.emplace(type->GetName());
                EXPECT_THAT(guide, testing::HasSubstr(Format("`{0}` fills {1}", type->GetName(),
                                                             filled->DescribeValues())));
            }
        }
    }
    // With no class found the first loop would have checked nothing and still passed.
    EXPECT_FALSE(filling.empty());
    // Here "{0}" is literal text to search for, not a place for Format to fill. The leading
    // backtick is the one that closes the class name.
    constexpr std::string_view Fills = "` fills {0}";
    for (std::size_t at = guide.find(Fills); at != std::string::npos;
         at = guide.find(Fills, at + 1)) {
        // In "`Abc` fills {0}" the match is at 4, the search backwards from 3 finds the opening
        // backtick at 0, and the name is the three characters from 1 on. Starting at the match
        // itself would find the closing backtick again.
        const std::size_t start = guide.rfind('`', at - 1) + 1;
        const std::string name = guide.substr(start, at - start);
        EXPECT_TRUE(filling.contains(name)) << "The guide says that " << name << " fills values.";
    }
}

using GuidedContentTest = SimulatorTest;

// As the guide says: comments are read, and a file may begin with a byte-order mark.
TEST_F(GuidedContentTest, ReadsCommentsAndAByteOrderMark) {
    // The replaced text is the opening of the file, because a byte-order mark counts only as the
    // very first bytes. The new text then has a comment of each kind, one before the object and
    // one inside it. The slash after \xBF also ends that escape, which would otherwise take in a
    // following hexadecimal digit.
    const RunSummary run =
        Start(1, {{"Runs.json", R"({
  "standard")",
                   "\xEF\xBB\xBF// What each mode plays.\n{ /* the timed run */\n  \"standard\""}})
            .Play("standard", 1);
    ExpectSettledCleanly(run);
    EXPECT_EQ(run.Digest, "aa1e3f69c3f02d98");
}

/// A row of the guide's table of bounds: the files, and the fields in each of their entries.
struct BoundRow {
    // The row's bound is tried for each pairing of these files with the fields; a file need not
    // write all of them.
    std::vector<std::string> Files;
    std::vector<std::string> Fields;
    std::string Allowed;
};

/// The names in backticks of a cell: "`A.json`, `B.json`".
std::vector<std::string> ReadNames(std::string_view cell) {
    std::vector<std::string> names;
    // Splitting at the backticks puts the names at the odd places: "`A.json`, `B.json`" gives an
    // empty piece, A.json, a comma with a space, B.json and an empty piece. A cell without
    // backticks is a single piece and yields no names.
    const std::vector<std::string_view> pieces = Split(cell, '`');
    for (std::size_t index = 1; index < pieces.size(); index += 2) {
        names.emplace_back(pieces[index]);
    }
    return names;
}

/// The rows of the table under "## Bounds" in the guide whose field cell holds only names: a cell
/// that words a condition ("`FloatParams` named `Levels`") is left to the tests of its file.
std::vector<BoundRow> ReadBoundRows() {
    std::vector<BoundRow> rows;
    const std::string text = ReadAllText(std::string(WALLKEEP_GAME_CONTENT) + "/../README.md");
    bool isInSection = false;
    for (const std::string_view line : Split(text, '\n')) {
        if (line.starts_with("## ")) {
            isInSection = line == "## Bounds";
            continue;
        }
        const std::vector<std::string_view> cells = Split(line, '|');
        // A row of three cells with outer bars splits into five pieces, the first and last of them
        // empty.
        if (!isInSection || cells.size() != 5 || !cells[0].empty() || !cells[4].empty()) {
            continue;
        }
        const std::vector<std::string> fields = ReadNames(cells[2]);
        // What is left once the names are taken out decides whether the cell holds only names.
        // "`Levels`, `Interval`" leaves backticks, a comma and a space and is kept; "`FloatParams`
        // named `Levels`" leaves the word "named" and is skipped.
        std::string words(cells[2]);
        for (const std::string& field : fields) {
            words.replace(words.find(field), field.size(), "");
        }
        // A heading row or line of dashes without backticks has no fields, and is dropped here as
        // well.
        if (fields.empty() || words.find_first_not_of("`, ") != std::string::npos) {
            continue;
        }
        rows.push_back({ReadNames(cells[1]), fields, std::string(Trim(cells[3]))});
    }
    return rows;
}

using GuideBoundsTest = SimulatorTest;

// Each field that the guide bounds at "0 or more" is refused below it, naming its file and field,
// wherever the sample writes it.
TEST_F(GuideBoundsTest, RefusesBelowZeroWhatTheGuideAllowsFromZero) {
    int tried = 0;
    for (const BoundRow& row : ReadBoundRows()) {
        // The wording is compared exactly, so a row that phrases the same bound differently is not
        // tried.
        if (row.Allowed != "0 or more") {
            continue;
        }
        int triedInRow = 0;
        for (const std::string& file : row.Files) {
            // Must outlive the match below, which holds iterators into this string and no copy of
            // the text.
            const std::string text = LoadSampleFile(file);
            for (const std::string& path : row.Fields) {
                // "Spawners[].Interval": the field of the list's elements.
                const std::string field = path.substr(path.rfind('.') + 1);
                std::smatch number;
                // Finds the first place where the field is written with a number. The name goes
                // into the pattern as it is, so it must hold no character that has a meaning in a
                // regular expression.
                if (!std::regex_search(text, number,
                                       std::regex("\"" + field + R"(": *(-?[0-9.eE+]+))"))) {
                    // Not every file of a row writes every field; that at least one pairing was
                    // tried is required after the loops.
                    continue;
                }
                SCOPED_TRACE(file + " " + path);
                ++triedInRow;
                const std::string written = number[0].str();
                // The number ends the match, so cutting its length off the end leaves the key.
                // From "Interval": 2.5, of 15 characters with its quotes, the first 12 stay, and
                // the result is "Interval": -1.
                const std::string below =
                    written.substr(0, written.size() - number[1].length()) + "-1";
                std::string told;
                try {
                    // The words are taken from the run's account or from the exception, whichever
                    // way it ends, and the same expectation is applied to both.
                    const RunSummary run = Start(1, {{file, written, below}}).Play("challenge", 1);
                    told = run.ToAccount();
                } catch (const InvalidDataException& failure) {
                    told = failure.GetMessage();
                }
                EXPECT_THAT(told, testing::AllOf(testing::StartsWith(file + ": "),
                                                 testing::HasSubstr(
                                                     field + ": -1 is less than the smallest, 0")));
            }
        }
        // Counted for each row, as a total alone would hide a row whose fields were renamed in the
        // sample.
        EXPECT_GT(triedInRow, 0) << "The sample writes none of the fields of a row of the guide's "
                                    "bounds, so nothing holds it: "
                                 << row.Files.front() << " " << row.Fields.front();
        tried += triedInRow;
    }
    // Without a matching row the loop above does nothing, so a changed heading or table layout
    // would otherwise pass.
    EXPECT_GT(tried, 0) << "The guide's table of bounds was not found.";
}

} // namespace
} // namespace Wallkeep::Sample
