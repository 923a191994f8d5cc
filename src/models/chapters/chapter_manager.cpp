/*
 * Holds the loading steps that the modes' managers put together: read the chapter file, name the
 * chapters, read the level file, then name and link level by level. Chapters must be named before
 * `AppendToChapter` runs, because it finds them by name. The name tables and links are raw
 * pointers into the two loaded vectors, so neither vector may grow, shrink or be reordered once
 * naming has begun.
 */
#include "models/chapters/chapter_manager.h"

#include <cstddef>

#include "base/checks.h"
#include "base/exception.h"
#include "base/format.h"
#include "common/defines/config_manager.h"
#include "common/defines/content_references.h"
#include "models/chapters/abyss_challenge_level.h"
#include "models/chapters/deadman_level.h"
#include "models/chapters/roguelike_level.h"
#include "models/content_tables.h"
#include "models/maps/map_manager.h"

namespace Wallkeep::Models {

namespace {

// The mapped type is itself a pointer, so an absent name can be answered with null. The lookup
// takes the view as it is and builds no string.
template <class Table>
typename Table::mapped_type FindByName(const Table& table, std::string_view name) {
    const auto found = table.find(name);
    return found != table.end() ? found->second : nullptr;
}

/// The errors name the file and the entry, for whoever wrote them.
template <class Table, class Item>
void AddByName(Table& table, Item& item, std::string_view kind, std::string_view fileName,
               std::ptrdiff_t index) {
    // Keeping empty names out of the table is also what makes a lookup by an empty name give null.
    if (item.Name.empty()) {
        throw InvalidDataException(
            Format("{0}: the {1} at [{2}] has no name.", fileName, kind, index));
    }
    // `emplace` leaves an existing entry alone, so after the throw the name still leads to the
    // first item that used it.
    if (!table.emplace(item.Name, &item).second) {
        throw InvalidDataException(
            Format("{0}: the {1} '{2}' is listed twice.", fileName, kind, item.Name));
    }
}

/// The shape of a file of chapters or of levels, for the check of the names it gives.
template <class T>
constexpr std::string_view ContentTable;
// A new mode needs specializations for both its chapter and its level type. Without one, the
// primary template gives an empty view and the build does not complain.
template <>
constexpr std::string_view ContentTable<RoguelikeChapter> = ContentTables::RoguelikeChapters;
template <>
constexpr std::string_view ContentTable<RoguelikeLevel> = ContentTables::RoguelikeLevels;
template <>
constexpr std::string_view ContentTable<DeadmanChapter> = ContentTables::DeadmanChapters;
template <>
constexpr std::string_view ContentTable<DeadmanLevel> = ContentTables::DeadmanLevels;
template <>
constexpr std::string_view ContentTable<AbyssChallengeChapter> =
    ContentTables::AbyssChallengeChapters;
template <>
constexpr std::string_view ContentTable<AbyssChallengeLevel> = ContentTables::AbyssChallengeLevels;

/// The lists show their levels as constant, but every one of them lies in the loaded file.
template <class Level>
Level& GetLast(const std::vector<const Level*>& levels) {
    // Casting the constness away is allowed because the levels are elements of a non-const vector.
    // The list must not be empty, so callers test that first.
    return const_cast<Level&>(*levels.back());
}

} // namespace

template <class Chapter, class Level>
void ChapterManager<Chapter, Level>::Stop() {
    _chaptersByName.clear();
    _levelsByName.clear();
}

template <class Chapter, class Level>
std::span<const Chapter> ChapterManager<Chapter, Level>::GetChapters() const {
    // Before the first load there is no file, and the caller gets an empty span.
    return _chapterFile ? *_chapterFile : std::span<const Chapter>();
}

template <class Chapter, class Level>
const Chapter* ChapterManager<Chapter, Level>::GetChapterByName(std::string_view name) const {
    return FindByName(_chaptersByName, name);
}

template <class Chapter, class Level>
const Level* ChapterManager<Chapter, Level>::GetLevelByName(std::string_view name) const {
    return FindLevel(name);
}

template <class Chapter, class Level>
void ChapterManager<Chapter, Level>::ReadChapters(std::string_view fileName) {
    // The tables point into the previous vector, which may be freed once `_chapterFile` is
    // replaced below, so they are emptied first.
    Stop();
    _chapterFileName = fileName;
    _chapterFile = ConfigManager::Instance().GetRequired<std::vector<Chapter>>(fileName, true);
    // The reference binds to the link base alone, so the fields read from the file survive the
    // reset. Without it, a reload that gets the same cached vector would append to full lists: a
    // chapter of 5 levels would list 10.
    for (ChapterLinks<Chapter, Level>& links : *_chapterFile) {
        links = {};
    }
    ContentReferences::Instance().AddFile(fileName, ContentTable<Chapter>);
}

// Does not clear the level names itself; it relies on `ReadChapters` having done so earlier in the
// same load, or every name would count as repeated.
template <class Chapter, class Level>
std::span<Level> ChapterManager<Chapter, Level>::ReadLevels(std::string_view fileName) {
    _levelFileName = fileName;
    _levelFile = ConfigManager::Instance().GetRequired<std::vector<Level>>(fileName, true);
    for (Level& level : *_levelFile) {
        // Resets the link base only. `AbsoluteIndex` lies outside it and keeps its value until
        // `AppendToAbsoluteChain` writes it.
        static_cast<LevelLinks<Chapter, Level>&>(level) = {};
    }
    ContentReferences::Instance().AddFile(fileName, ContentTable<Level>);
    return *_levelFile;
}

template <class Chapter, class Level>
void ChapterManager<Chapter, Level>::NameChapters(bool chain) {
    std::vector<Chapter>& chapters = *_chapterFile;
    for (int i = 0; i < std::ssize(chapters); ++i) {
        if (chain) {
            // Of three chapters, the one at 1 gets 0 as `Prior` and 2 as `Next`; the outer ends
            // stay null. The addresses are final because the vector is already complete.
            chapters[i].Index = i;
            chapters[i].Prior = i > 0 ? &chapters[i - 1] : nullptr;
            chapters[i].Next = i + 1 < std::ssize(chapters) ? &chapters[i + 1] : nullptr;
        }
        AddByName(_chaptersByName, chapters[i], "chapter", _chapterFileName, i);
    }
}

template <class Chapter, class Level>
void ChapterManager<Chapter, Level>::AddLevelName(Level& level) {
    // The pointer difference is the entry's position in the file, so `level` must be an element of
    // `_levelFile`, not a copy.
    AddByName(_levelsByName, level, "level", _levelFileName, &level - _levelFile->data());
}

template <class Chapter, class Level>
Level* ChapterManager<Chapter, Level>::FindLevel(std::string_view name) const {
    return FindByName(_levelsByName, name);
}

template <class Chapter, class Level>
void ChapterManager<Chapter, Level>::AppendSibling(std::vector<const Level*>& siblings,
                                                   Level& level) {
    // Taken before the push, the size is the new position: with two siblings present, the level
    // gets index 2 and the one at index 1 as its `Prior`.
    level.Index = static_cast<int>(siblings.size());
    // Maps are resolved only here, so a level that is never appended to siblings keeps a null
    // `Map`.
    level.Map = MapManager::Instance().GetMapByName(level.MapName);
    if (!siblings.empty()) {
        level.Prior = siblings.back();
        GetLast(siblings).Next = &level;
    }
    siblings.push_back(&level);
}

// Separate from the sibling links, so that a chain can run across chapters. If the first chapter
// has 10 levels and one chain takes them all in order, the second chapter's first level has
// `Index` 0 but `AbsoluteIndex` 10, and its `AbsolutePrior` is the tenth level.
template <class Chapter, class Level>
void ChapterManager<Chapter, Level>::AppendToAbsoluteChain(std::vector<const Level*>& chain,
                                                           Level& level) {
    level.AbsoluteIndex = static_cast<int>(chain.size());
    if (!chain.empty()) {
        level.AbsolutePrior = chain.back();
        GetLast(chain).AbsoluteNext = &level;
    }
    chain.push_back(&level);
}

template <class Chapter, class Level>
void ChapterManager<Chapter, Level>::AppendToChapter(Level& level) {
    // A level of no chapter is left out, as the rule has it; the content check says where the
    // name is written.
    if (Chapter* chapter = FindByName(_chaptersByName, level.ChapterName)) {
        level.Chapter = chapter;
        AppendSibling(chapter->Levels, level);
    }
}

// The member templates are defined in this source file, so other sources can link only against the
// types instantiated here.
template class ChapterManager<RoguelikeChapter, RoguelikeLevel>;
template class ChapterManager<DeadmanChapter, DeadmanLevel>;
template class ChapterManager<AbyssChallengeChapter, AbyssChallengeLevel>;

} // namespace Wallkeep::Models
