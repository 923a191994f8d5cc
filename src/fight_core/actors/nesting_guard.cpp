/*
 * Counts how deep entities are being made inside one another, in one shared counter that the
 * constructor raises and the destructor lowers.
 */
#include "fight_core/actors/nesting_guard.h"

#include "base/exception.h"
#include "base/format.h"
#include "base/process_state.h"

namespace Wallkeep::AppCore {

namespace {

struct Nesting {
    int Depth = 0;
};

} // namespace

NestingGuard::NestingGuard(std::string_view parentDefineName)
    : _depth(ProcessWide<Nesting>::Get().Depth) {
    // Checked before the increment, since a constructor that throws gets no destructor call to
    // undo it.
    if (_depth >= MaxDepth) {
        throw InvalidOperationException(
            Format("The children of define {0} nest without end", parentDefineName));
    }
    ++_depth;
}

} // namespace Wallkeep::AppCore
