#pragma once

#include <cstdint>
#include <string>

#include "sample/app/run/local_player.h"

namespace Wallkeep::Models {

/// A player whose records a test fills in directly.
struct TestPlayer final : Sample::LocalPlayer {
    /// Sets a new stone into the suit of an existing slot.
    Stone& AddStone(int slotIndex, int position, std::string defineName, int qualityLevel = 1) {
        const std::int64_t id = Stones.GetCount() + 1;
        StoneSuitItems.GetValue(slotIndex).SetStoneId(position, id);
        Stone& stone = Add(Stones, id);
        stone.SetId(id);
        stone.SetDefineName(std::move(defineName));
        stone.SetQualityLevel(qualityLevel);
        return stone;
    }
};

} // namespace Wallkeep::Models
