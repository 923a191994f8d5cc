#pragma once

#include <memory>
#include <string_view>

#include "common/core/singleton.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// A reward that waits in the player's store until the game logic opens it.
class ITreasureBox {
public:
    virtual ~ITreasureBox() = default;

    virtual void Open(ISinglePlayerGameLogic& logic, FightingPlayer& player) = 0;
};

class ITreasureBoxFactory {
public:
    virtual ~ITreasureBoxFactory() = default;

    /// Null stores no box.
    virtual std::unique_ptr<ITreasureBox> Create(std::string_view scheme) = 0;
};

/// Where the application installs its treasure boxes.
struct TreasureBoxFactory : Singleton<TreasureBoxFactory> {
    std::shared_ptr<ITreasureBoxFactory> Factory;
};

} // namespace Wallkeep::DuruderuzOdov
