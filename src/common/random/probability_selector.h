#pragma once

#include <algorithm>
#include <exception>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/checks.h"
#include "base/format.h"
#include "base/numerics.h"
#include "common/core/logger.h"
#include "common/random/logic_random.h"
#include "common/random/safe_random.h"

namespace Wallkeep::inline Common2 {

/// Picks among items by integer weights, which need not add up to 100. It co-owns its generator, so
/// one made in an earlier fight goes on drawing from that fight's.
template <class T>
class ProbabilitySelector {
public:
    /// An item is chosen by the draws in [Begin, End).
    struct Item {
        std::string ToString() const {
            return Format("{0} - from {1} to {2} ({3})", Data, Begin, End, Percent);
        }

        T Data{};
        int Percent = 0;
        int Begin = 0;
        int End = 0;
    };

    explicit ProbabilitySelector(std::shared_ptr<Random> random) : _random(std::move(random)) {}

    static ProbabilitySelector CreateWithLogicRandom() {
        return ProbabilitySelector(LogicRandom::Share());
    }
    static ProbabilitySelector CreateWithSafeRandom() {
        return ProbabilitySelector(SafeRandom::Share());
    }

    const std::vector<Item>& GetItems() const { return _items; }
    int GetCount() const { return static_cast<int>(_items.size()); }
    int GetTotalPercent() const { return _items.empty() ? 0 : _items.back().End; }

    /// The weight is not checked. An item whose weight is not positive is never chosen.
    void Add(T data, int percent) {
        const int begin = GetTotalPercent();
        _items.push_back({std::move(data), percent, begin, WrappingAdd(begin, percent)});
    }

    /// As `Add`, with the weight cut to what keeps the total within 32 bits in either direction,
    /// so that content weights past the range leave a total that one draw can still cover, and a
    /// negative weight can never wrap the total into a positive one.
    void AddCapped(T data, int percent) {
        const int total = GetTotalPercent();
        Add(std::move(data),
            Clamp(percent, SaturatingSubtract(std::numeric_limits<int>::min(), total),
                  SaturatingSubtract(std::numeric_limits<int>::max(), total)));
    }

    void Clear() { _items.clear(); }

    /// Takes one draw, even when there is nothing to choose, and then gives `T()`. A failure, such
    /// as weights that add up to less than zero, is logged and gives `T()` too.
    T Select(bool removeSelected) {
        try {
            const int draw = Require(_random, "The selector's generator").Next(GetTotalPercent());
            for (auto item = _items.begin(); item != _items.end(); ++item) {
                if (item->Begin <= draw && draw < item->End) {
                    return removeSelected ? Take(item) : item->Data;
                }
            }
        } catch (...) {
            Logger::Instance().LogException(std::current_exception());
        }
        return T();
    }

    /// A selector on the same generator, with the items for which `filter(data, percent,
    /// context...)` is true. The filter takes `percent` by reference and may change it.
    template <class Filter, class... Context>
    ProbabilitySelector CopyWithFilter(Filter filter, Context&&... context) const {
        ProbabilitySelector copy(_random);
        for (const Item& item : _items) {
            int percent = item.Percent;
            if (filter(item.Data, percent, context...)) {
                copy.Add(item.Data, percent);
            }
        }
        return copy;
    }

private:
    T Take(typename std::vector<Item>::iterator chosen) {
        T data = std::move(chosen->Data);
        const int width = chosen->Percent;
        for (auto later = _items.erase(chosen); later != _items.end(); ++later) {
            later->Begin = WrappingSubtract(later->Begin, width);
            later->End = WrappingSubtract(later->End, width);
        }
        return data;
    }

    std::shared_ptr<Random> _random;
    std::vector<Item> _items;
};

} // namespace Wallkeep::inline Common2
