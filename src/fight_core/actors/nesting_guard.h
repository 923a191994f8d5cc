#pragma once

#include <string_view>

namespace Wallkeep::AppCore {

/// Held while an entity makes one of its children. Defines that lead back to themselves then fail
/// with `InvalidOperationException`, where they would overflow the stack. It counts the depth and
/// looks for no cycle, since a stacking rule or a timer can give a cycle an end.
class [[nodiscard]] NestingGuard {
public:
    static constexpr int MaxDepth = 128;

    explicit NestingGuard(std::string_view parentDefineName);
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    ~NestingGuard() { --_depth; }

private:
    int& _depth;
};

} // namespace Wallkeep::AppCore
