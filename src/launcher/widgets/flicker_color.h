#pragma once

#include <vector>

#include "launcher/widgets/timer_wrapper.h"
#include "platform/engine/renderer.h"

namespace Wallkeep::GameMain {

/// Flashes renderers in one colour on the ticks of a `TimerWrapper`, and leaves their materials
/// alone. Before its start it has no colours to go back to, and changes none.
class FlickerColor final : public Engine::Component {
public:
    static void DescribeFields(FieldTable<FlickerColor>& fields);

    /// A flicker that is running is left alone.
    void StartFlick();
    /// Flashes on even ticks and restores on odd ones. A count of n takes n + 1 ticks.
    void OnTimer(ITimer& timer);

    void SetFlickerColor();
    void Restore();

protected:
    void DoCreate() override;
    void DoStart() override;
    void DoDisable() override { Restore(); }
    void DoDestroy() override;

private:
    void Paint(std::size_t renderer, Color color) const;

    Engine::Ref<TimerWrapper> _timerWrapper;
    Color _flickerColor = Color::White;
    int _flickerCount = 0;
    /// Left empty, it becomes every renderer of the object's tree.
    std::vector<Engine::Ref<Engine::Renderer>> _renders;

    /// One for each renderer, from the start on.
    std::vector<Color> _srcColors;
    int _tick = 0;
    Subscription _onTick;
};

} // namespace Wallkeep::GameMain
