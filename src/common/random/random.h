#pragma once

#include <array>
#include <concepts>

namespace Wallkeep::inline Common2 {

/// Knuth's subtractive generator. Replays rely on its sequence bit for bit, and on every call
/// taking its draw even when the result is certain. One thread at a time.
class Random {
public:
    /// A seed and its negation give the same sequence.
    explicit Random(int seed);

    /// In [0, 2147483647).
    int Next();
    /// In [0, maxValue). A negative bound throws, and draws nothing.
    int Next(int maxValue);
    /// In [minValue, maxValue). Crossed bounds throw, and draw nothing; a range wider than the
    /// largest int takes two draws.
    int Next(int minValue, int maxValue);
    /// Real bounds would be truncated silently; `RandomExtensions::Next` takes them.
    template <std::floating_point Real>
    int Next(Real minValue, Real maxValue) = delete;

    /// In [0, 1).
    double NextDouble();

private:
    static constexpr int LastSlot = 55;

    double GetSampleForLargeRange();

    int _inext = 0;
    int _inextp = 21;
    /// Slot 0 is never used.
    std::array<int, LastSlot + 1> _seedArray{};
};

} // namespace Wallkeep::inline Common2
