/*
 * Files each buff under its class, definition name, category and exclude tag, and takes it out
 * again by the same keys. The definition must therefore not change while the buff is held. The
 * sets store plain pointers and do not own the buffs.
 */
#include "fight_core/actors/buff_registry.h"

#include "fight_core/buffs/buff.h"

namespace Wallkeep::AppCore {

void BuffRegistry::Add(Buff& buff, bool ignoredExclusion) {
    _buffs.Add(&buff);

    // The key is the exact class of the object, so a look-up by a base class does not find it.
    BuffSet* ofType = FindTypeSet(typeid(buff));
    if (!ofType) {
        // The set is allocated on its own, so its address survives the growth of the list.
        _typeBuffs.push_back({&typeid(buff), std::make_unique<BuffSet>()});
        ofType = _typeBuffs.back().Buffs.get();
    }
    ofType->Add(&buff);

    const BuffDefine& define = buff.GetDefine();
    _defineBuffs.GetOrAdd(define.Name).Add(&buff);
    if (!define.Category.empty()) {
        _categoryBuffs.GetOrAdd(define.Category).Add(&buff);
    }
    if (!define.ExcludeTag.empty() && !ignoredExclusion) {
        _excludeTagBuffs.GetOrAdd(define.ExcludeTag).Add(&buff);
    }
}

void BuffRegistry::Remove(Buff& buff) {
    const auto removeFrom = [&](BuffSet* set) {
        if (set) {
            set->Remove(&buff);
        }
    };
    const BuffDefine& define = buff.GetDefine();
    removeFrom(FindTypeSet(typeid(buff)));
    removeFrom(_defineBuffs.TryGetValue(define.Name));
    removeFrom(_categoryBuffs.TryGetValue(define.Category));
    removeFrom(_excludeTagBuffs.TryGetValue(define.ExcludeTag));
    // These entries come from AddExcluder and not from Add.
    for (const std::string& tag : define.ExcludeByTags) {
        removeFrom(_excludeByTagBuffs.TryGetValue(tag));
    }
    _buffs.Remove(&buff);
}

void BuffRegistry::Clear() {
    _buffs.Clear();
    // This frees the sets, so a pointer from FindByType must not be kept across a Clear.
    _typeBuffs.clear();
    _defineBuffs.Clear();
    _categoryBuffs.Clear();
    _excludeTagBuffs.Clear();
    _excludeByTagBuffs.Clear();
}

BuffRegistry::BuffSet* BuffRegistry::FindTypeSet(const std::type_info& type) const {
    for (const TypeEntry& entry : _typeBuffs) {
        // Compared by value, since one type can have several type_info objects across modules.
        if (*entry.Type == type) {
            return entry.Buffs.get();
        }
    }
    return nullptr;
}

} // namespace Wallkeep::AppCore
