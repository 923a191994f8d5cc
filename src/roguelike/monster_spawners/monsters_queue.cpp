/*
 * Keeps the waiting monsters in a vector whose back is the top.
 */
#include "roguelike/monster_spawners/monsters_queue.h"

#include <utility>

#include "base/checks.h"

namespace Wallkeep::DuruderuzOdov {

const MonstersQueue::Entry& MonstersQueue::Peek() const {
    return At(_queue, GetCount() - 1);
}

MonstersQueue::Entry MonstersQueue::Pop() {
    // On an empty queue this throws before `pop_back` is reached.
    Entry top = Peek();
    _queue.pop_back();
    return top;
}

void MonstersQueue::Enqueue(std::shared_ptr<const SpawnerTimelineData> data, bool isPlaceholder) {
    _queue.push_back({std::move(data), isPlaceholder});
}

void MonstersQueue::MoveFrom(SpawnQueue& source) {
    // With A and a placeholder waiting, moving in B, C gives A, B, C, placeholder.
    const int keptOnTop = !IsEmpty() && Peek().IsPlaceholder ? 1 : 0;
    for (auto& data : source) {
        _queue.insert(_queue.end() - keptOnTop, {std::move(data), false});
    }
    source.clear();
}

} // namespace Wallkeep::DuruderuzOdov
