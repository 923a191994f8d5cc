#pragma once

#include <functional>
#include <mutex>
#include <queue>
#include <unordered_set>
#include <utility>

namespace Wallkeep::inline Common2 {

/// Hands out numbers, the returned ones first and oldest first. It belongs to one thread and checks
/// nothing: a number returned twice is handed out twice.
template <class T>
class FastNumberPool {
public:
    /// `seed` is the first fresh number, and `nextSeed` gives the one after any other.
    FastNumberPool(T seed, std::function<T(T)> nextSeed)
        : _seed(std::move(seed)), _nextSeed(std::move(nextSeed)) {}

    T Rent() {
        if (_freeItems.empty()) {
            return std::exchange(_seed, _nextSeed(_seed));
        }
        T item = std::move(_freeItems.front());
        _freeItems.pop();
        return item;
    }

    void Return(T item) { _freeItems.push(std::move(item)); }

private:
    std::queue<T> _freeItems;
    T _seed;
    std::function<T(T)> _nextSeed;
};

/// A `FastNumberPool` for several threads, which ignores the return of a number that is not in use.
template <class T>
class NumberPool {
public:
    /// `nextSeed` runs under the pool's lock, so it must not use the pool.
    NumberPool(T seed, std::function<T(T)> nextSeed)
        : _numbers(std::move(seed), std::move(nextSeed)) {}

    T Rent() {
        const std::lock_guard lock(_lock);
        T item = _numbers.Rent();
        _usedItems.insert(item);
        return item;
    }

    void Return(T item) {
        const std::lock_guard lock(_lock);
        if (_usedItems.erase(item) != 0) {
            _numbers.Return(std::move(item));
        }
    }

private:
    std::mutex _lock;
    FastNumberPool<T> _numbers;
    std::unordered_set<T> _usedItems;
};

} // namespace Wallkeep::inline Common2
