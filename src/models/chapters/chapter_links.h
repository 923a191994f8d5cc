#pragma once

#include <memory>
#include <vector>

#include "models/fwd.h"

namespace Wallkeep::Models {

/// Where a chapter stands and what it holds. Loading sets all of it; no file does.
template <class ChapterType, class LevelType>
struct ChapterLinks {
    /// In file order, without branches.
    std::vector<const LevelType*> Levels;
    int Index = 0;
    const ChapterType* Prior = nullptr;
    const ChapterType* Next = nullptr;
};

/// Where a level stands. Loading sets all of it; no file does. A trunk level whose chapter is
/// unknown gets no `Chapter`, `Map`, `Index`, `Prior` or `Next`.
template <class ChapterType, class LevelType>
struct LevelLinks {
    const ChapterType* Chapter = nullptr;
    std::shared_ptr<const Models::Map> Map;

    /// Among the levels of its chapter; for a branch, among the branches of its trunk.
    int Index = 0;
    const LevelType* Prior = nullptr;
    const LevelType* Next = nullptr;

    /// In the chain that `AbsoluteIndex` counts.
    const LevelType* AbsolutePrior = nullptr;
    const LevelType* AbsoluteNext = nullptr;
};

} // namespace Wallkeep::Models
