#pragma once

#include <memory>
#include <vector>

#include "roguelike/monster_spawners/spawner_timeline_data.h"

namespace Wallkeep::DuruderuzOdov {

/// The monsters that wait for room on the grid. Despite the name, the newest is served first.
class MonstersQueue {
public:
    struct Entry {
        std::shared_ptr<const SpawnerTimelineData> Data;
        /// Stands for the rows that a formation, already placed, keeps empty behind it.
        bool IsPlaceholder = false;
    };

    int GetCount() const { return static_cast<int>(_queue.size()); }
    bool IsEmpty() const { return _queue.empty(); }

    // These two throw `ArgumentOutOfRangeException` when there is no entry.
    const Entry& Peek() const;
    Entry Pop();

    void Enqueue(std::shared_ptr<const SpawnerTimelineData> data, bool isPlaceholder);
    /// Empties `source`. A placeholder stays on top.
    void MoveFrom(SpawnQueue& source);
    void Clear() { _queue.clear(); }

private:
    std::vector<Entry> _queue;
};

} // namespace Wallkeep::DuruderuzOdov
