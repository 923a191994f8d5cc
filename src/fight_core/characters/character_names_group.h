#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/text.h"
#include "common/core/singleton.h"
#include "models/fwd.h"

namespace Wallkeep::AppCore {

/// The effect names that one "@group" name stands for.
struct CharacterNamesGroup {
    struct Item {
        std::string Name;

        static void DescribeFields(FieldTable<Item>& fields);
    };

    std::vector<Item> Names;

    static void DescribeFields(FieldTable<CharacterNamesGroup>& fields);
};

inline constexpr std::string_view CharacterNamesGroupFileName = "CharacterNamesGroup.json";
/// An effect name that begins with it names a group of the file, whole: "@Archers".
inline constexpr std::string_view CharacterNamesGroupPrefix = "@";

/// Every group, read on first use and never changed. A missing file leaves it empty.
class CharacterNamesGroupTable : public Singleton<CharacterNamesGroupTable> {
public:
    CharacterNamesGroupTable();

    /// The members in file order, or null for an unknown group. `name` includes its '@'.
    const std::vector<std::string>* TryGetCharacterNameGroup(std::string_view name) const;

private:
    std::unordered_map<std::string, std::vector<std::string>, StringHash, std::equal_to<>> _groups;
};

} // namespace Wallkeep::AppCore
