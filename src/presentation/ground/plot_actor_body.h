#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/subscription.h"
#include "base/task.h"
#include "platform/engine/component.h"
#include "platform/engine/vector3.h"
#include "presentation/fwd.h"
#include "roguelike/game_logic/plot_actor_body.h"

namespace Wallkeep::Presentation {

/// The scrolling ground, on the plot actor's view template: a row of pieces that slide down the z
/// axis at the actor's walk rate. The piece that has passed the camera goes to the far end.
class PlotActorBody final : public Engine::Component, public DuruderuzOdov::IPlotActorBody {
public:
    // These two wait for the actor's view, and may be called together. They never finish when the
    // actor ends first, or the view fails to load.

    static Task<> InitAsync(Actor& plotActor);
    /// Null for an actor without a view, and for a view without a body.
    static Task<PlotActorBody*> RunAsync(Actor& plotActor, float minZ);

    /// Lays out the row, whose pieces then come one by one from the `FightScene`. The actor's end
    /// frees them, and whatever else has been put on their mounts.
    void Init(Actor& actor);
    /// Starts to scroll. A piece is recycled once it is shown below `minZ`.
    void Run(float minZ);

    /// The mount of the second piece, or null.
    Transform* GetCurrentPlot() override;

protected:
    void DoUpdate() override;
    void DoDestroy() override { TearDown(); }

private:
    void AddMount(Vector3 position);
    Task<> LoadPieces(std::string assetName);
    Vector3 GetPlaceBehind(const ScrollPlot& plot, std::size_t pieces) const;
    void LogicFrameUpdate(AppCore::LogicFrameManager&);
    void TearDown();

    Actor* _actor = nullptr;
    Subscription _onActorDestroy;
    /// The nearest first.
    std::vector<Ref<ScrollPlot>> _plots;
    float _plotZLength = 0.0f;
    float _minZ = 0.0f;
    bool _isScrolling = false;
    /// Counts the tear-downs, so that a late piece is not taken for one of the next row.
    std::uint64_t _generation = 0;
};

} // namespace Wallkeep::Presentation
