#pragma once

#include <string_view>

#include "platform/engine/vector3.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// A run's only source of monsters.
class IMonsterSpawnerManager {
public:
    virtual ~IMonsterSpawnerManager() = default;

    /// `left` and `right` are the far corners of the visible ground; monsters are born just beyond
    /// them. It comes before `Init`.
    virtual void SetStartingLine(float halfWidth, Vector3 left, Vector3 right, int maxColCount) = 0;

    /// The challenge run has no use for `level`, and passes null.
    virtual void Init(ISinglePlayerGameLogic& logic, const Models::IGameLevelConfig* level) = 0;
    /// Ends all spawning. Safe without `Init`, and more than once.
    virtual void UnInit() = 0;

    virtual void Run() = 0;
    /// Stops nothing: a wave whose window outlasts the time limit goes on into the final fight.
    virtual void Stop() = 0;
    /// Once in each logic frame, also before `Init` and after `UnInit`.
    virtual void UpdateLogic() = 0;

    /// Of all the monsters within the time limit; 0 outside the standard run.
    virtual double GetMonsterTotalScore() const = 0;

    /// Every monster that is born from now on gets the buff, once for each addition.
    virtual void AddAdditionalBuff(std::string_view buffName) = 0;
    /// Takes back one addition.
    virtual void RemoveAdditionalBuff(std::string_view buffName) = 0;

    /// Adds the timelines of a configuration of "MonsterSpawner.json".
    virtual void AddSpawner(std::string_view name) = 0;
};

} // namespace Wallkeep::DuruderuzOdov
