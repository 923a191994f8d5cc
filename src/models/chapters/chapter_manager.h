#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/text.h"

namespace Wallkeep::Models {

/// What the three modes' managers share: the two files, the name tables and the steps of linking.
/// Chapters and levels stay at their addresses until the next `Start`.
template <class Chapter, class Level>
class ChapterManager {
public:
    /// Forgets the names. The lists and the links stay.
    void Stop();

    /// In file order.
    std::span<const Chapter> GetChapters() const;

    // Null for an empty or unknown name.
    const Chapter* GetChapterByName(std::string_view name) const;
    const Level* GetLevelByName(std::string_view name) const;

    /// The levels' names in file order, for the names that a message offers.
    std::vector<std::string_view> GetLevelNames() const {
        std::vector<std::string_view> names;
        if (_levelFile) {
            for (const Level& level : *_levelFile) {
                names.emplace_back(level.Name);
            }
        }
        return names;
    }

    /// As `Start` was given it, for messages about the levels' content.
    const std::string& GetLevelFileName() const { return _levelFileName; }

protected:
    /// Drops the earlier load. The chapters come back unlinked.
    void ReadChapters(std::string_view fileName);
    /// The levels come back unlinked, also when the cache still had them from an earlier load.
    std::span<Level> ReadLevels(std::string_view fileName);

    // A missing or repeated name throws `ArgumentException`, naming the file, at that entry; what
    // came before stays.
    void AddChapterNames() { NameChapters(false); }
    /// Also links each chapter to its neighbours, just before it is named.
    void ChainChapters() { NameChapters(true); }
    void AddLevelName(Level& level);
    Level* FindLevel(std::string_view name) const;

    /// Makes `level` the last of `siblings` and resolves its map.
    static void AppendSibling(std::vector<const Level*>& siblings, Level& level);
    static void AppendToAbsoluteChain(std::vector<const Level*>& chain, Level& level);
    /// Does nothing when the level's chapter is unknown.
    void AppendToChapter(Level& level);

private:
    void NameChapters(bool chain);

    template <class T>
    using NameTable = std::unordered_map<std::string, T*, StringHash, std::equal_to<>>;

    std::string _chapterFileName;
    std::string _levelFileName;
    std::shared_ptr<std::vector<Chapter>> _chapterFile;
    std::shared_ptr<std::vector<Level>> _levelFile;
    NameTable<Chapter> _chaptersByName;
    NameTable<Level> _levelsByName;
};

} // namespace Wallkeep::Models
