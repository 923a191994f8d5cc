#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "base/concurrent_event.h"
#include "base/event.h"
#include "common/core/logger.h"
#include "common/core/singleton.h"

namespace Wallkeep {
class Json;
}

namespace Wallkeep::inline Common2 {

/// The one table of the names that content gives for other content, checked once, after loading,
/// so that a name that names nothing is said where it is written:
///
///     ClientActorDefines.json: Mudling.SpecialSkills[0]: ClientSkillDefines.json has no skill
///     'Nobody'.
///
/// A *kind* is what a name may name: the defines of a type, the names that a field of a table
/// gives, or names that code reads. A *reference* is a field of a table whose names are of a kind.
/// A *table* is a shape of file: the defines of a type, or a key that the file's loader gives.
/// Each library adds its rows in one function beside its `RegisterTypes`; each loader tells which
/// files it read with `AddFile`.
///
/// A path is a dotted walk from the file's root: a member's name, `*` for every member, `[]` after
/// a step (or alone) for every element and `{}` for the value of every member. When the last step
/// is `*`, the names are the members' own. An empty name means none and null is absent; neither is
/// checked, and a value of another type is left to the file's reader.
///
/// A row may hold only for some entries of its table: those that its `EntryFilter` takes. The
/// entry is what the path's first step reaches: a define, or a member or an element of the file's
/// root; or, for a row within an entry, what a path of the entry reaches, such as one of its list
/// of effects. A field that an entry of another kind never reads names nothing that a run would
/// use.
///
/// Like the define manager, it takes no lock: rows, files and checks belong to the main thread,
/// and the look-ups of a frame's parallel step only ask `WasReported`.
class ContentReferences : public Singleton<ContentReferences> {
public:
    /// Whether a row holds for an entry; no filter holds for every entry.
    using EntryFilter = std::function<bool(const Json& entry)>;
    /// What to say of a node that loads but does nothing; empty for one that is sound.
    using NodeWarning = std::function<std::string(const Json& node)>;

    /// The table of the defines of a type, whose file is the type's.
    static std::string DefineTable(const std::type_info& defineType);
    template <class TDefine>
    static std::string DefineTable() {
        return DefineTable(typeid(TDefine));
    }

    /// `noun` names a thing of the kind in messages ("skill").
    void AddKind(std::string_view kind, std::string_view noun);
    /// The defines of `defineType` are of `kind`.
    void AddDefines(std::string_view kind, const std::type_info& defineType);
    template <class TDefine>
    void AddDefines(std::string_view kind) {
        AddDefines(kind, typeid(TDefine));
    }
    /// A kind of its own for the defines of `TDefine`, its noun its name ("skill").
    template <class TDefine>
    void AddDefineKind(std::string_view kind) {
        AddKind(kind, kind);
        AddDefines<TDefine>(kind);
    }
    /// The names at `path` in the files of `table`, each after `prefix`, are of `kind`.
    void AddNames(std::string_view kind, std::string_view table, std::string_view path,
                  std::string_view prefix = {}, EntryFilter holds = {});
    /// A name of `kind` that code reads, whatever content holds.
    void AddName(std::string_view kind, std::string_view name);
    /// A name of `kind` names the content's file of that name followed by `suffix`:
    /// "Formations/Wedge" and ".json" name "Formations/Wedge.json".
    void AddFiles(std::string_view kind, std::string_view suffix);
    /// Names of `kind` that `list` gives at each check, held outside the files that loaders tell
    /// of: the templates of the installed resource loader, say. Where it gives none, as a source
    /// that cannot list its names does, no name of the kind is checked: none is refused on a
    /// guess.
    using NameList = std::function<std::optional<std::vector<std::string>>()>;
    void AddNameList(std::string_view kind, NameList list);
    /// Names that begin with `prefix` where a name of `kind` is meant are of another table, which
    /// this check does not read, and are left to the look-up that meets them.
    void AddForeignPrefix(std::string_view kind, std::string_view prefix);

    /// The names at `path` in the files of `table` name things of `kind`, which may be added
    /// later, by another library.
    void AddReference(std::string_view table, std::string_view path, std::string_view kind,
                      EntryFilter holds = {});
    template <class TDefine>
    void AddReference(std::string_view path, std::string_view kind, EntryFilter holds = {}) {
        AddReference(DefineTable<TDefine>(), path, kind, std::move(holds));
    }
    /// A row for the elements of an entry that a run reads, not for every entry: `holds` is asked
    /// of each node that the path `within` reaches, and `path` goes on from the nodes that it
    /// takes ("*.Effects[]" and "Gems[]": the gems of the effects that `holds` takes).
    void AddReferenceWithin(std::string_view table, std::string_view within, std::string_view path,
                            std::string_view kind, EntryFilter holds);
    template <class TDefine>
    void AddReferenceWithin(std::string_view within, std::string_view path, std::string_view kind,
                            EntryFilter holds) {
        AddReferenceWithin(DefineTable<TDefine>(), within, path, kind, std::move(holds));
    }

    /// The entries at `path` in the files of `table` that `holds` takes (all without it) must
    /// each give a name in one of `fields`; absent, null and empty give none. One that gives none
    /// is said where it is written, with `consequence`: "MonsterSpawner.json:
    /// OrchardWaves.Spawners[3]: the line names no actor and no formation, so it spawns nothing."
    void AddNeededName(std::string_view table, std::string_view path,
                       std::vector<std::string> fields, std::string_view consequence,
                       EntryFilter holds = {});

    /// Each node at `path` in the files of `table`, in the entries that `holds` takes, is asked of
    /// `warn`, and what it gives is said once as a warning, where the node is written:
    /// "SkillCardLevelDefines.json: BarbedTips_0.CharacterEffects[0]: this effect ... changes
    /// nothing: ...". For content that is valid but that the code would never heed.
    void AddWarning(std::string_view table, std::string_view path, NodeWarning warn,
                    EntryFilter holds = {});

    /// What a file of a table holds that no row can say: how its entries stand to each other or
    /// to other content. It logs each mistake, as an error, and each doubt, as a warning, with the
    /// file, the entry and the field, and returns how many errors it logged.
    using FileCheck = std::function<int(std::string_view file)>;
    /// `check` runs once for each file of `table`, at its first check, when what it reads has
    /// loaded.
    void AddFileCheck(std::string_view table, FileCheck check);

    /// A loader read `file`, whose shape is `table`'s. A file already told of is not checked
    /// again, and gives false; when its checks have said mistakes, it raises `OnReadWithMistakes`,
    /// since what loads it again, as a second application does, loads them again.
    bool AddFile(std::string_view file, std::string_view table);
    /// For a table that a run reads when it needs it, each time that it reads the file: tells of
    /// the file and, when it is new and the content has been checked after loading, checks at
    /// once, so that its mistakes are said before the run uses them. Before that check it only
    /// tells of the file, so that nothing is read early. Raises `OnReadWithMistakes` when the
    /// file's checks have said mistakes.
    void CheckFile(std::string_view file, std::string_view table);
    /// A file whose checks said mistakes, checked now or read again: the file, how many, and
    /// whether they were said in this very call. Mistakes are said once, but whatever reads the
    /// file again plays with them again. A host may count them from any thread, as one that makes
    /// a second application does while the first one loads.
    ConcurrentEvent<std::string_view, int, bool> OnReadWithMistakes;
    /// The same for the warnings that a file's rows and checks said.
    ConcurrentEvent<std::string_view, int, bool> OnReadWithWarnings;

    /// The first mistake said in `file`, as it was said; empty when there is none.
    std::string_view GetFirstMistake(std::string_view file) const;

    /// For a mistake that a run meets each time that it plays what holds it, as a spawner line
    /// that spawns nothing: logs it at `type` the first time, and after that raises `OnMetAgain`,
    /// so that every run that meets it counts it, though it is said once for the content.
    void SayOnce(LogType type, std::string_view mistake);
    Event<LogType, const std::string&> OnMetAgain;
    /// The content was replaced: its files are to be told of and checked again, after loading.
    /// The rows stay.
    void ForgetFiles();

    /// Logs one counted error for each name that names nothing in the files read since the last
    /// check, and returns how many. The host calls it once its content has loaded; from then on,
    /// `CheckFile` checks what a run reads later. A field whose kind takes names from a table that
    /// no loader has read yet waits for a later check. Reads the files again as trees; the defines
    /// must be loadable. A row of a kind that was never added is refused here.
    int Check();

    /// Whether `Check` reported `name` where a define of `defineType`, or of any type, was meant,
    /// so that the look-up that meets it need not say it again. A name reported only where a
    /// thing of another kind was meant (a table's entry, a file) is no reason to stay quiet.
    bool WasReported(std::string_view name, const std::type_info& defineType) const;
    bool WasReported(std::string_view name) const;
    /// Whether `Check` reported `name` where a thing of `kind` was meant.
    bool WasReported(std::string_view name, std::string_view kind) const;
    /// Whether `Check` said of an entry of a file of `table` that it gives none of the names
    /// that it needs, so that the run that meets it need not say it again.
    bool WasReportedWithoutName(std::string_view table) const;

private:
    struct Source {
        /// Null for names of a table or of code.
        const std::type_info* DefineType = nullptr;
        std::string Table;
        std::string Path;
        std::string Prefix;
        EntryFilter Holds;
    };

    struct Kind {
        std::string Name;
        std::string Noun;
        std::vector<Source> Sources;
        std::set<std::string, std::less<>> FixedNames;
        std::vector<std::string> ForeignPrefixes;
        std::vector<NameList> Lists;
        /// Set for a kind whose names are files.
        std::optional<std::string> FileSuffix;
    };

    struct Reference {
        std::string Table;
        std::string Path;
        std::string Kind;
        EntryFilter Holds;
        /// The step of `Path` whose nodes `Holds` is asked of; 0 for the entries.
        std::size_t HoldsAt = 0;
    };

    struct Need {
        std::string Table;
        std::string Path;
        std::vector<std::string> Fields;
        std::string Consequence;
        EntryFilter Holds;
    };

    struct Warning {
        std::string Table;
        std::string Path;
        NodeWarning Warn;
        EntryFilter Holds;
    };

    struct TableCheck {
        std::string Table;
        FileCheck Check;
    };

    struct File {
        std::string Name;
        std::string Table;
        /// The indices of the references already checked in this file.
        std::set<std::size_t> CheckedRows;
        /// The needed names ask nothing of another file, so they are checked at the file's first
        /// check, as are the warnings.
        bool AreNeedsChecked = false;
        bool AreWarningsChecked = false;
        bool AreChecksRun = false;
        /// How many mistakes the checks said in the file, the first of them, and how many warnings
        /// its rows said.
        int Mistakes = 0;
        std::string FirstMistake;
        int Warnings = 0;
    };

    Kind& RequireKind(std::string_view name);
    /// The names that the sources give, or none when a table that a source needs was not read.
    bool CollectNames(const Kind& kind, std::set<std::string, std::less<>>& names) const;
    bool Names(const Kind& kind, const std::set<std::string, std::less<>>& tableNames,
               std::string_view name) const;
    std::string DescribeMissing(const Kind& kind, std::string_view name) const;
    /// The end of the message for a file that is missing: the near names of the files that the
    /// content has, or ".".
    static std::string OfferNearestFiles(std::string_view name, std::string_view suffix);
    /// Logs an error for each entry of the file that gives none of the names that it needs,
    /// once, and returns how many.
    int CheckNeeds(File& file);
    /// Logs the warnings of the file's nodes, once.
    void CheckWarnings(File& file);
    /// Runs the checks of the file's table, once, and returns how many errors they logged.
    int RunChecks(File& file);
    /// Calls `visit(name, place)` for each name at `path` in the file's tree, in the entries that
    /// `holds` takes; with `VisitNodes`, `visit(node, place)` for each node that `path` reaches.
    template <bool VisitNodes = false, class Visit>
    void WalkFile(std::string_view file, std::string_view path, const EntryFilter& holds,
                  std::size_t holdsAt, Visit visit) const;
    void Report(const Kind& kind, std::string_view name);
    /// Logs `mistake`, said in `file`, as an error and counts it there.
    static void SayMistake(File& file, std::string mistake);
    /// Tells of the file; false for one already told of.
    bool TellFile(std::string_view file, std::string_view table);
    /// Raises `OnReadWithMistakes` and `OnReadWithWarnings` for a file, told of before, that is
    /// read again.
    void TellReadAgain(std::string_view file);

    bool _isChecking = false;
    std::vector<Kind> _kinds;
    std::vector<Reference> _references;
    std::vector<Need> _needs;
    std::vector<Warning> _warnings;
    std::vector<TableCheck> _checks;
    std::vector<File> _files;
    std::set<std::pair<std::type_index, std::string>, std::less<>> _reportedDefines;
    /// The names reported where a define, of any type, was meant.
    std::set<std::string, std::less<>> _reportedDefineNames;
    std::set<std::pair<std::string, std::string>, std::less<>> _reportedKinds;
    std::set<std::string, std::less<>> _tablesWithoutNames;
    std::set<std::pair<LogType, std::string>, std::less<>> _saidOnce;
    /// The trees of the files that the check in progress has read.
    mutable std::map<std::string, std::shared_ptr<const Json>, std::less<>> _trees;
};

/// Says, once for the content, a mistake of it that each run that plays what holds it meets again
/// (`ContentReferences::SayOnce`). A text without arguments is said as it stands; with them it is
/// a `Format` string.
template <class... Args>
void SayContentErrorOnce(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        ContentReferences::Instance().SayOnce(LogType::Error, format);
    } else {
        ContentReferences::Instance().SayOnce(LogType::Error, Format(format, args...));
    }
}

} // namespace Wallkeep::inline Common2
