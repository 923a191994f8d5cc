#pragma once

#include <algorithm>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/enums.h"
#include "base/finally.h"
#include "base/format.h"
#include "fight_core/characters/character_reads.h"
#include "fight_core/definitions/effect_reads.h"

namespace Wallkeep::Sample {

inline std::string ShowRead(const AppCore::CharacterRead& read) {
    const std::string_view section = AppCore::CharacterReads::GetSectionName(read.Section);
    return Format("{0}{1}{2}, {3}", EnumName(read.Type), section.empty() ? "" : " in ", section,
                  EnumName(read.Reader));
}

/// The reads of the characteristics that `play` makes, with what the loaded content makes read.
template <class Play>
std::vector<AppCore::CharacterRead> RecordReads(Play play) {
    std::vector<AppCore::CharacterRead> recorded;
    AppCore::CharacterReads::StartRecording();
    TryFinally(play, [&] { recorded = AppCore::CharacterReads::StopRecording(); });
    return recorded;
}

/// The recorded reads that neither the table nor the content makes, shown; the table's rows that
/// nothing read are reported on the standard output, for content may leave kinds out.
inline std::vector<std::string> CompareWithTable(std::span<const AppCore::CharacterRead> recorded,
                                                 const AppCore::ContentCharacterReads& content,
                                                 std::string_view played) {
    namespace CharacterReads = AppCore::CharacterReads;
    const std::span<const AppCore::CharacterRead> table = CharacterReads::GetTable();
    std::vector<std::string> unlisted;
    for (const AppCore::CharacterRead& read : recorded) {
        if (std::ranges::find(table, read) == table.end() &&
            !CharacterReads::IsReadByContent(read, content)) {
            unlisted.push_back(ShowRead(read));
        }
    }
    for (const AppCore::CharacterRead& row : table) {
        if (std::ranges::find(recorded, row) == recorded.end()) {
            std::cout << "Not read in " << played << ": " << ShowRead(row) << "\n";
        }
    }
    return unlisted;
}

} // namespace Wallkeep::Sample
