#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "common/containers/logic_dictionary.h"
#include "common/core/singleton.h"
#include "fight_core/definitions/drop_actor_spawner.h"
#include "platform/engine/vector3.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// Leaves drop actors where a monster died, as "DropActorSpawner.json" describes them.
class DropActorSpawnerManager : public Singleton<DropActorSpawnerManager> {
public:
    /// Reads the file. The application calls it once.
    void Start();
    void Stop() {}

    /// Scatters the drops around `position`; a static one whose cell holds its like is added to
    /// that one's count. Does nothing for an unknown name. Draws from the current fight's
    /// generator.
    void Spawn(ISinglePlayerGameLogic& gameLogic, Vector3 position, std::string_view name) const;

private:
    using Config = LogicDictionary<std::string, AppCore::DropActorSpawner>;

    std::shared_ptr<const Config> _config;
};

} // namespace Wallkeep::DuruderuzOdov
