/*
 * Checks that the names written in content files lead to something that exists, and logs a mistake
 * for each one that does not. Set-up code adds kinds, the sources of their names, and rows that
 * say where in a table such names stand; each file is then told of under its table. `Check` walks
 * the trees of the told files along the rows' paths, compares the strings with the collected names
 * and raises events with the counts. A kind must be added before its sources. `ForgetFiles` drops
 * the results but keeps kinds and rows.
 */
#include "common/defines/content_references.h"

#include <algorithm>
#include <map>
#include <optional>

#include "base/exception.h"
#include "base/finally.h"
#include "base/format.h"
#include "base/json.h"
#include "base/text.h"
#include "common/core/logger.h"
#include "common/defines/config_manager.h"
#include "common/defines/define_manager.h"

namespace Wallkeep::inline Common2 {
namespace {

// `AnyMember` and `AnyValue` both visit all members of an object. They differ as the last step of
// a walk for names: `AnyMember` then gives the members' names, `AnyValue` their values.
enum class StepKind { Member, AnyMember, AnyValue, AnyElement };

struct Step {
    StepKind Kind = StepKind::Member;
    std::string Name;
};

/// "*.Spawners[].Actor" is every member, its `Spawners`, every element and its `Actor`;
/// "*.Stickers{}" every member's `Stickers`, and the value of each of their members.
std::vector<Step> ParsePath(std::string_view path) {
    std::vector<Step> steps;
    // An empty path has no steps and stands for the file's root.
    if (path.empty()) {
        return steps;
    }
    for (std::string_view part : Split(path, '.')) {
        std::vector<StepKind> inner;
        // Suffixes come off from the right, so each goes to the front to restore the reading
        // order: "Cells[]{}" first yields the value step, then puts the element step before it.
        while (part.ends_with("[]") || part.ends_with("{}")) {
            inner.insert(inner.begin(),
                         part.ends_with("[]") ? StepKind::AnyElement : StepKind::AnyValue);
            part.remove_suffix(2);
        }
        if (part == "*") {
            steps.push_back({StepKind::AnyMember, {}});
        } else if (!part.empty()) {
            // A part that is only a suffix adds no member step, so "[].Name" is every element of a
            // root list and its `Name`. A part with neither name nor suffix, as in "A..B", is
            // refused below.
            steps.push_back({StepKind::Member, std::string(part)});
        } else if (inner.empty()) {
            throw ArgumentException(Format("The content path '{0}' has an empty step.", path));
        }
        for (const StepKind kind : inner) {
            steps.push_back({kind, {}});
        }
    }
    return steps;
}

/// How a list's element is shown in a place: its index, and its `Name` where it has one, as
/// "[3] 'BogDeeps'". Only the elements of a file's root are named so: they are its entries.
std::string ElementPlace(const std::string& place, std::size_t index, const Json& element) {
    // An empty place means that the list is the file's root. Deeper down, or where the name is
    // absent or empty, the index stands alone, as in "Mudling.Buffs[0]".
    if (place.empty() && element.IsObject()) {
        if (const Json* name = element.Find("Name"); name && name->IsString()) {
            const auto text = name->As<std::string>();
            if (!text.empty()) {
                return Format("[{0}] '{1}'", index, ShownName{text});
            }
        }
    }
    return Format("{0}[{1}]", place, index);
}

/// Calls `visit(name, place)` for each string that the steps reach, and for each member's name
/// when the last step is every member; or, with `VisitNodes`, `visit(node, place)` for each node
/// that they reach. `place` is the walk so far, as "Mudling.Buffs[0]". A `holds` filter is asked
/// of each node that the step `holdsAt` steps on reaches (the first step at 0), and skips those
/// it refuses.
template <bool VisitNodes, class Visit>
void Walk(const Json& node, std::span<const Step> steps, const std::string& place,
          const ContentReferences::EntryFilter* holds, std::size_t holdsAt, Visit& visit) {
    const auto append = [&](std::string_view name) {
        return place.empty() ? std::string(name) : Format("{0}.{1}", place, name);
    };
    const auto isHeld = [&](const Json& entry) { return !holds || holdsAt > 0 || (*holds)(entry); };
    // The filter is asked once, of the nodes of its step.
    const ContentReferences::EntryFilter* const innerHolds = holdsAt > 0 ? holds : nullptr;
    // Counts down to the filter's step. With `holdsAt` 1, the nodes of the first step pass unasked
    // and the next call gets 0, so it asks the filter of its own nodes; from there on `innerHolds`
    // is null.
    const std::size_t innerHoldsAt = holdsAt > 0 ? holdsAt - 1 : 0;
    const auto walk = [&](const Json& next, std::span<const Step> rest, const std::string& at) {
        Walk<VisitNodes>(next, rest, at, innerHolds, innerHoldsAt, visit);
    };
    // The walk has arrived. When it looks for names, a node that is not a string is passed over in
    // silence.
    if (steps.empty()) {
        if constexpr (VisitNodes) {
            visit(node, place);
        } else if (node.IsString()) {
            visit(node.As<std::string>(), place);
        }
        return;
    }
    const Step& step = steps.front();
    const auto rest = steps.subspan(1);
    switch (step.Kind) {
        case StepKind::Member:
            // A node of another shape than the step expects ends this branch without a complaint,
            // here and in the cases below.
            if (node.IsObject()) {
                if (const Json* member = node.Find(step.Name); member && isHeld(*member)) {
                    walk(*member, rest, append(step.Name));
                }
            }
            break;
        case StepKind::AnyMember:
            if (!node.IsObject()) {
                break;
            }
            for (const JsonMember& member : node.GetMembers()) {
                if (!isHeld(member.Value)) {
                    continue;
                }
                // As the last step, the members' names are themselves the result, so the walk
                // stops at the key. The filter above has still judged the member's value. A walk
                // for nodes goes on to the value instead.
                if constexpr (!VisitNodes) {
                    if (rest.empty()) {
                        visit(member.Name, append(member.Name));
                        continue;
                    }
                }
                walk(member.Value, rest, append(member.Name));
            }
            break;
        case StepKind::AnyValue:
            if (!node.IsObject()) {
                break;
            }
            for (const JsonMember& member : node.GetMembers()) {
                if (isHeld(member.Value)) {
                    walk(member.Value, rest, append(member.Name));
                }
            }
            break;
        case StepKind::AnyElement:
            if (!node.IsArray()) {
                break;
            }
            for (std::size_t i = 0; i < node.GetElements().size(); ++i) {
                const Json& element = node.GetElements()[i];
                if (isHeld(element)) {
                    walk(element, rest, ElementPlace(place, i, element));
                }
            }
            break;
    }
}

} // namespace

template <bool VisitNodes, class Visit>
void ContentReferences::WalkFile(std::string_view file, std::string_view path,
                                 const EntryFilter& holds, std::size_t holdsAt, Visit visit) const {
    // Reads each file once for as long as `_trees` is kept. A file that gives no tree is kept as
    // null, so it is not asked for again either.
    auto tree = _trees.find(file);
    if (tree == _trees.end()) {
        // Read without the cache, so that the tree comes from the file's text. A cached request
        // could get a tree made from an object, and would otherwise leave an item that decides how
        // later cached reads of the file are answered.
        tree = _trees.emplace(std::string(file), ConfigManager::Instance().Get(file, false)).first;
    }
    if (tree->second) {
        const std::vector<Step> steps = ParsePath(path);
        Walk<VisitNodes>(*tree->second, steps, std::string(), holds ? &holds : nullptr, holdsAt,
                         visit);
    }
}

std::string ContentReferences::DefineTable(const std::type_info& defineType) {
    // The text of `type_info::name()` is up to the compiler, so a define type's table should be
    // named through this method and not written out by hand.
    return Format("defines {0}", defineType.name());
}

void ContentReferences::AddKind(std::string_view kind, std::string_view noun) {
    if (std::ranges::find(_kinds, kind, &Kind::Name) != _kinds.end()) {
        throw ArgumentException(Format("The content kind '{0}' is added twice.", kind));
    }
    _kinds.push_back({.Name = std::string(kind), .Noun = std::string(noun)});
}

void ContentReferences::AddDefines(std::string_view kind, const std::type_info& defineType) {
    RequireKind(kind).Sources.push_back({.DefineType = &defineType});
}

void ContentReferences::AddNames(std::string_view kind, std::string_view table,
                                 std::string_view path, std::string_view prefix,
                                 EntryFilter holds) {
    // The steps are thrown away: parsing here makes a malformed path fail where the row is added,
    // not later in a check. The other methods that take a path do the same.
    ParsePath(path);
    RequireKind(kind).Sources.push_back({.Table = std::string(table),
                                         .Path = std::string(path),
                                         .Prefix = std::string(prefix),
                                         .Holds = std::move(holds)});
}

void ContentReferences::AddName(std::string_view kind, std::string_view name) {
    RequireKind(kind).FixedNames.emplace(name);
}

void ContentReferences::AddFiles(std::string_view kind, std::string_view suffix) {
    // A kind has one suffix, so a second call replaces the first.
    RequireKind(kind).FileSuffix = std::string(suffix);
}

void ContentReferences::AddNameList(std::string_view kind, NameList list) {
    // The list is only stored here. It is called when a check collects the kind's names, so it may
    // depend on content that loads later.
    RequireKind(kind).Lists.push_back(std::move(list));
}

void ContentReferences::AddForeignPrefix(std::string_view kind, std::string_view prefix) {
    RequireKind(kind).ForeignPrefixes.emplace_back(prefix);
}

void ContentReferences::AddReference(std::string_view table, std::string_view path,
                                     std::string_view kind, EntryFilter holds) {
    ParsePath(path);
    // The kind is not looked up yet, so a row may be added before its kind. `Check` refuses a row
    // whose kind is still unknown.
    _references.push_back(
        {std::string(table), std::string(path), std::string(kind), std::move(holds)});
}

void ContentReferences::AddReferenceWithin(std::string_view table, std::string_view within,
                                           std::string_view path, std::string_view kind,
                                           EntryFilter holds) {
    const std::size_t entrySteps = ParsePath(within).size();
    // Without this test, zero entry steps would wrap round in the subtraction below, as the count
    // is unsigned.
    if (entrySteps == 0 || path.empty()) {
        throw ArgumentException(
            Format("The content row '{0}' within '{1}' has no field or no entry.", path, within));
    }
    AddReference(table, Format("{0}.{1}", within, path), kind, std::move(holds));
    // `HoldsAt` counts from 0. For "*.Spawners[]" and "Actor" there are 3 entry steps, so it is 2:
    // the filter is asked of each element of `Spawners`, not of the `Actor` string that the whole
    // path reaches.
    _references.back().HoldsAt = entrySteps - 1;
}

void ContentReferences::AddNeededName(std::string_view table, std::string_view path,
                                      std::vector<std::string> fields, std::string_view consequence,
                                      EntryFilter holds) {
    ParsePath(path);
    _needs.push_back({std::string(table), std::string(path), std::move(fields),
                      std::string(consequence), std::move(holds)});
}

void ContentReferences::AddWarning(std::string_view table, std::string_view path, NodeWarning warn,
                                   EntryFilter holds) {
    ParsePath(path);
    _warnings.push_back({std::string(table), std::string(path), std::move(warn), std::move(holds)});
}

void ContentReferences::AddFileCheck(std::string_view table, FileCheck check) {
    _checks.push_back({std::string(table), std::move(check)});
}

bool ContentReferences::TellFile(std::string_view file, std::string_view table) {
    // The file's name alone identifies it. Telling of it again, even under another table, changes
    // nothing and returns false.
    if (std::ranges::find(_files, file, &File::Name) != _files.end()) {
        return false;
    }
    _files.push_back({.Name = std::string(file), .Table = std::string(table)});
    return true;
}

bool ContentReferences::AddFile(std::string_view file, std::string_view table) {
    if (TellFile(file, table)) {
        return true;
    }
    TellReadAgain(file);
    return false;
}

void ContentReferences::CheckFile(std::string_view file, std::string_view table) {
    // `TellFile` must stay the left operand, because it has to record the file even before the
    // first `Check`. In that case the new file has no counts yet, and `TellReadAgain` below raises
    // nothing.
    if (TellFile(file, table) && _isChecking) {
        // The check tells of the mistakes and warnings that it says.
        Check();
        return;
    }
    TellReadAgain(file);
}

void ContentReferences::TellReadAgain(std::string_view file) {
    // The result is used without a test for the end, so the file must have been recorded; both
    // callers have gone through `TellFile` first.
    const auto found = std::ranges::find(_files, file, &File::Name);
    if (found->Mistakes > 0) {
        OnReadWithMistakes(file, found->Mistakes, false);
    }
    if (found->Warnings > 0) {
        OnReadWithWarnings(file, found->Warnings, false);
    }
}

std::string_view ContentReferences::GetFirstMistake(std::string_view file) const {
    const auto found = std::ranges::find(_files, file, &File::Name);
    // Empty for an unknown file as for one without a kept message. The view points into the stored
    // record and must not be used after `ForgetFiles`.
    return found == _files.end() ? std::string_view() : std::string_view(found->FirstMistake);
}

void ContentReferences::SayOnce(LogType type, std::string_view mistake) {
    // The type is part of the key, so the same text is logged once as an error and once as a
    // warning. A repeat is not logged but raises `OnMetAgain`.
    if (_saidOnce.emplace(type, std::string(mistake)).second) {
        if (type == LogType::Error) {
            Logger::Instance().LogError(mistake);
        } else {
            Logger::Instance().LogWarning(mistake);
        }
        return;
    }
    OnMetAgain(type, std::string(mistake));
}

void ContentReferences::ForgetFiles() {
    // Until the next `Check`, `CheckFile` again only records new files, so content that is still
    // loading is not checked against half of its tables.
    _isChecking = false;
    _files.clear();
    _reportedDefines.clear();
    _reportedDefineNames.clear();
    _reportedKinds.clear();
    _tablesWithoutNames.clear();
    _saidOnce.clear();
}

void ContentReferences::SayMistake(File& file, std::string mistake) {
    // Logs first, because the text may be moved into the record on the next lines.
    Logger::Instance().LogError(mistake);
    if (file.FirstMistake.empty()) {
        file.FirstMistake = std::move(mistake);
    }
    ++file.Mistakes;
}

ContentReferences::Kind& ContentReferences::RequireKind(std::string_view name) {
    const auto found = std::ranges::find(_kinds, name, &Kind::Name);
    if (found == _kinds.end()) {
        throw ArgumentException(Format("There is no content kind '{0}'.", name));
    }
    return *found;
}

bool ContentReferences::CollectNames(const Kind& kind,
                                     std::set<std::string, std::less<>>& names) const {
    // A source of defines always counts as read, since `Names` asks `DefineManager` directly.
    // Another source needs at least one told file of its table.
    const auto isRead = [&](const Source& source) {
        return source.DefineType ||
               std::ranges::find(_files, source.Table, &File::Table) != _files.end();
    };
    if (!std::ranges::all_of(kind.Sources, isRead)) {
        return false;
    }
    for (const NameList& list : kind.Lists) {
        const std::optional<std::vector<std::string>> listed = list();
        if (!listed) {
            return false;
        }
        names.insert(listed->begin(), listed->end());
    }
    for (const Source& source : kind.Sources) {
        // Every told file of the table adds its names, so a table may be spread over several
        // files. With the prefix "ui/", the name "ok" is collected as "ui/ok".
        for (const File& file : _files) {
            if (!source.DefineType && file.Table == source.Table) {
                WalkFile(file.Name, source.Path, source.Holds, 0,
                         [&](std::string_view name, const std::string&) {
                             names.insert(source.Prefix + std::string(name));
                         });
            }
        }
    }
    return true;
}

bool ContentReferences::Names(const Kind& kind,
                              const std::set<std::string, std::less<>>& tableNames,
                              std::string_view name) const {
    if (kind.FixedNames.contains(name) || tableNames.contains(name)) {
        return true;
    }
    // For a kind with a suffix the file's existence settles the matter: with ".json", the name
    // "Bog" asks for "Bog.json". The prefixes and defines below are then not consulted.
    if (kind.FileSuffix) {
        return ConfigManager::Instance().Exists(std::string(name) + *kind.FileSuffix);
    }
    if (std::ranges::any_of(kind.ForeignPrefixes,
                            [&](const std::string& prefix) { return name.starts_with(prefix); })) {
        return true;
    }
    return std::ranges::any_of(kind.Sources, [&](const Source& source) {
        return source.DefineType && DefineManager::Instance().IsDefineOf(name, *source.DefineType);
    });
}

std::string ContentReferences::OfferNearestFiles(std::string_view name, std::string_view suffix) {
    std::vector<std::string> names;
    for (std::string& file :
         ConfigManager::Instance().ListFiles("").value_or(std::vector<std::string>())) {
        if (file.ends_with(suffix)) {
            // Takes the suffix off, so that the candidates have the form in which content writes
            // the name.
            file.resize(file.size() - suffix.size());
            names.push_back(std::move(file));
        }
    }
    return OfferNearestPath(name, names);
}

/// "ClientSkillDefines.json has no skill 'X'.", with every file that could have held it.
std::string ContentReferences::DescribeMissing(const Kind& kind, std::string_view name) const {
    std::vector<std::string> files;
    // Keeps the order of the sources, and names a file once even when several sources draw on it.
    const auto addFile = [&](std::string_view file) {
        if (!file.empty() && std::ranges::find(files, file) == files.end()) {
            files.emplace_back(file);
        }
    };
    for (const Source& source : kind.Sources) {
        if (source.DefineType) {
            addFile(DefineManager::Instance().GetFileName(*source.DefineType));
        }
        for (const File& file : _files) {
            if (file.Table == source.Table) {
                addFile(file.Name);
            }
        }
    }
    if (kind.FileSuffix) {
        return Format("the content has no {0} file '{1}{2}'{3}", kind.Noun, ShownName{name},
                      *kind.FileSuffix, OfferNearestFiles(name, *kind.FileSuffix));
    }
    // The names of the kind that it was likely meant to be end the message.
    std::set<std::string, std::less<>> names = kind.FixedNames;
    // The result can be ignored, as these names only serve to find a near one. Names of defines
    // are not among them and are added below.
    CollectNames(kind, names);
    for (const Source& source : kind.Sources) {
        if (source.DefineType) {
            DefineManager::Instance().ForeachDefines(*source.DefineType, [&](const Define& define) {
                names.insert(define.Name);
                return true;
            });
        }
    }
    // The candidates are views into `names`, which must stay unchanged until the end of the
    // message is made.
    const std::vector<std::string_view> candidates(names.begin(), names.end());
    const std::string end = OfferNearestPath(name, candidates);
    std::string where;
    // Joins three files as "A.json, B.json nor C.json" and two as "A.json nor B.json"; the last
    // format below puts "neither" in front.
    for (std::size_t i = 0; i < files.size(); ++i) {
        where += i == 0 ? "" : (i + 1 == files.size() ? " nor " : ", ");
        where += files[i];
    }
    if (files.empty()) {
        return Format("there is no {0} '{1}'{2}", kind.Noun, ShownName{name}, end);
    }
    if (files.size() == 1) {
        return Format("{0} has no {1} '{2}'{3}", where, kind.Noun, ShownName{name}, end);
    }
    return Format("neither {0} has {1} {2} '{3}'{4}", where, IndefiniteArticle(kind.Noun),
                  kind.Noun, ShownName{name}, end);
}

void ContentReferences::Report(const Kind& kind, std::string_view name) {
    // Kept by kind, by define type and by bare name, one set for each form of `WasReported`.
    _reportedKinds.emplace(kind.Name, name);
    for (const Source& source : kind.Sources) {
        if (source.DefineType) {
            _reportedDefines.emplace(std::type_index(*source.DefineType), std::string(name));
            _reportedDefineNames.emplace(name);
        }
    }
}

int ContentReferences::Check() {
    _isChecking = true;
    // Looks up every row's kind before any file is walked, so an unknown kind throws before a
    // mistake is logged.
    for (const Reference& reference : _references) {
        RequireKind(reference.Kind);
    }
    // Each file is read once in a check, and each kind's names are collected once.
    const ScopeExit forgetTrees([this] { _trees.clear(); });
    // An empty optional marks a kind whose names are still incomplete, which spares the other rows
    // of the kind another attempt in this check.
    std::map<std::string, std::optional<std::set<std::string, std::less<>>>, std::less<>> kinds;
    std::vector<std::pair<int, int>> saidBefore;
    for (const File& file : _files) {
        saidBefore.emplace_back(file.Mistakes, file.Warnings);
    }
    int count = 0;
    // The size is read again on each round, so a file that is told of while the loop runs gets its
    // turn too.
    for (std::size_t index = 0; index < _files.size(); ++index) {
        for (std::size_t row = 0; row < _references.size(); ++row) {
            const Reference& reference = _references[row];
            // `CheckedRows` holds row numbers, so a repeated check does not say the same mistake
            // twice. Rows are only appended, which keeps the numbers valid.
            if (reference.Table != _files[index].Table || _files[index].CheckedRows.contains(row)) {
                continue;
            }
            const Kind& kind = RequireKind(reference.Kind);
            auto collected = kinds.find(kind.Name);
            if (collected == kinds.end()) {
                std::set<std::string, std::less<>> names;
                // Until every table of the kind is read, the names cannot be told apart.
                const bool isComplete = CollectNames(kind, names);
                collected = kinds
                                .emplace(kind.Name, isComplete ? std::optional(std::move(names))
                                                               : std::nullopt)
                                .first;
            }
            // The row is left unmarked, so a later check takes it up. If a file's row needs a
            // table that is not told of yet, it is checked once `CheckFile` brings that table in.
            if (!collected->second) {
                continue;
            }
            const std::set<std::string, std::less<>>& tableNames = *collected->second;
            _files[index].CheckedRows.insert(row);
            const std::string file = _files[index].Name;
            WalkFile(file, reference.Path, reference.Holds, reference.HoldsAt,
                     [&](std::string_view name, const std::string& place) {
                         // An empty string refers to nothing and is no mistake here; where a name
                         // is required, `CheckNeeds` complains.
                         if (name.empty() || Names(kind, tableNames, name)) {
                             return;
                         }
                         SayMistake(_files[index], Format("{0}: {1}: {2}", file, place,
                                                          DescribeMissing(kind, name)));
                         Report(kind, name);
                         ++count;
                     });
        }
    }
    for (File& file : _files) {
        count += CheckNeeds(file);
        CheckWarnings(file);
        count += RunChecks(file);
    }
    for (std::size_t index = 0; index < _files.size(); ++index) {
        // A file that joined during this check has no earlier counts and starts from zero.
        const auto [mistakes, warnings] =
            index < saidBefore.size() ? saidBefore[index] : std::pair(0, 0);
        // Raised only if this check added something, but with the file's total: 2 mistakes before
        // and 3 now give 3.
        if (_files[index].Mistakes > mistakes) {
            OnReadWithMistakes(_files[index].Name, _files[index].Mistakes, true);
        }
        if (_files[index].Warnings > warnings) {
            OnReadWithWarnings(_files[index].Name, _files[index].Warnings, true);
        }
    }
    // Counts the mistakes new in this call; warnings are not included.
    return count;
}

int ContentReferences::RunChecks(File& file) {
    if (file.AreChecksRun) {
        return 0;
    }
    // Set before the checks run, so a check that leads back into `Check` does not start them again
    // for this file.
    file.AreChecksRun = true;
    int count = 0;
    for (const TableCheck& check : _checks) {
        if (check.Table == file.Table) {
            // The returned number is taken as the mistakes found. Nothing is logged here, so the
            // text is the check's own business.
            count += check.Check(file.Name);
        }
    }
    file.Mistakes += count;
    return count;
}

void ContentReferences::CheckWarnings(File& file) {
    if (file.AreWarningsChecked) {
        return;
    }
    file.AreWarningsChecked = true;
    for (const Warning& warning : _warnings) {
        if (warning.Table != file.Table) {
            continue;
        }
        WalkFile<true>(file.Name, warning.Path, warning.Holds, 0,
                       [&](const Json& node, const std::string& place) {
                           // An empty text means that the node gives no reason for a warning.
                           if (const std::string text = warning.Warn(node); !text.empty()) {
                               Logger::Instance().LogWarning("{0}: {1}: {2}", file.Name, place,
                                                             text);
                               ++file.Warnings;
                           }
                       });
    }
}

int ContentReferences::CheckNeeds(File& file) {
    if (file.AreNeedsChecked) {
        return 0;
    }
    file.AreNeedsChecked = true;
    int count = 0;
    for (const Need& need : _needs) {
        if (need.Table != file.Table) {
            continue;
        }
        const auto givesName = [](const Json& entry, std::string_view field) {
            const Json* name = entry.Find(field);
            // Absent, null and empty all count as no name. With the fields `Skill` and `Buff`, an
            // entry with an empty `Skill` and a null `Buff` is a mistake, while a `Buff` of 7
            // passes.
            if (!name || name->IsNull()) {
                return false;
            }
            // A value of another type is left to the file's reader.
            return !name->IsString() || !name->As<std::string>().empty();
        };
        // No filter goes to the walk; the visitor asks it itself, after the test that the entry is
        // an object. That test must come first, because `givesName` looks up members.
        WalkFile<true>(
            file.Name, need.Path, {}, 0, [&](const Json& entry, const std::string& place) {
                // What is no record is left to the file's reader, as is a name of another type.
                if (!entry.IsObject() || (need.Holds && !need.Holds(entry)) ||
                    std::ranges::any_of(need.Fields, [&](const std::string& field) {
                        return givesName(entry, field);
                    })) {
                    return;
                }
                SayMistake(file, Format("{0}: {1}: {2}", file.Name, place, need.Consequence));
                // Noted by table, not by file: one nameless entry makes `WasReportedWithoutName`
                // true for the whole table.
                _tablesWithoutNames.emplace(file.Table);
                ++count;
            });
    }
    return count;
}

bool ContentReferences::WasReportedWithoutName(std::string_view table) const {
    return _tablesWithoutNames.contains(table);
}

bool ContentReferences::WasReported(std::string_view name, const std::type_info& defineType) const {
    return _reportedDefines.contains(std::pair(std::type_index(defineType), std::string(name)));
}

bool ContentReferences::WasReported(std::string_view name) const {
    // Matches the name under any define type, for a caller that does not know which one was meant.
    return _reportedDefineNames.contains(name);
}

bool ContentReferences::WasReported(std::string_view name, std::string_view kind) const {
    // The arguments are name and kind, but the stored pair begins with the kind.
    return _reportedKinds.contains(std::pair(std::string(kind), std::string(name)));
}

} // namespace Wallkeep::inline Common2
