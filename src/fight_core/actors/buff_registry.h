#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "common/containers/logic_dictionary.h"
#include "common/containers/logic_set.h"
#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

/// The buffs that one actor holds, oldest first, and the indexes that the stacking rules ask. A set
/// is made on first use and stays, perhaps empty, until `Clear`; before that a look-up gives null.
class BuffRegistry {
public:
    using BuffSet = LogicSet<Buff*>;

    /// A buff that ignored its exclusion is not listed under its tag, so nothing expels it.
    void Add(Buff& buff, bool ignoredExclusion);
    /// From now on `buff` keeps out the bearers of `tag`.
    void AddExcluder(std::string_view tag, Buff& buff) {
        _excludeByTagBuffs.GetOrAdd(tag).Add(&buff);
    }
    void Remove(Buff& buff);
    void Clear();

    const BuffSet& GetAll() const { return _buffs; }
    const BuffSet* FindByType(const std::type_info& type) const { return FindTypeSet(type); }
    const BuffSet* FindByDefine(std::string_view name) const {
        return _defineBuffs.TryGetValue(name);
    }
    const BuffSet* FindByCategory(std::string_view category) const {
        return _categoryBuffs.TryGetValue(category);
    }
    const BuffSet* FindBearersOf(std::string_view tag) const {
        return _excludeTagBuffs.TryGetValue(tag);
    }
    const BuffSet* FindExcludersOf(std::string_view tag) const {
        return _excludeByTagBuffs.TryGetValue(tag);
    }

private:
    using Index = LogicDictionary<std::string, BuffSet>;

    struct TypeEntry {
        const std::type_info* Type;
        std::unique_ptr<BuffSet> Buffs;
    };

    BuffSet* FindTypeSet(const std::type_info& type) const;

    BuffSet _buffs;
    /// A list: every hit asks it, an actor holds few classes, and hashing a type reads its name.
    std::vector<TypeEntry> _typeBuffs;
    Index _defineBuffs;
    Index _categoryBuffs;
    Index _excludeTagBuffs;
    Index _excludeByTagBuffs;
};

} // namespace Wallkeep::AppCore
