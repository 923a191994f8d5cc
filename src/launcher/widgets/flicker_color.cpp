/*
 * Alternates renderers between a flash colour and the colours their materials had at the start.
 * Timer ticks drive a counter whose parity picks the colour. Painting goes through property
 * blocks, so the materials keep the values that were read. `_renders` and `_srcColors` are
 * parallel lists, matched by index.
 */
#include "launcher/widgets/flicker_color.h"

#include "platform/engine/scene_template.h"

namespace Wallkeep::GameMain {

namespace {

constexpr std::string_view ColorProperty = "_Color";

} // namespace

void FlickerColor::DescribeFields(FieldTable<FlickerColor>& fields) {
    fields.Add("m_timerWrapper", &FlickerColor::_timerWrapper);
    fields.Add("m_FlickerColor", &FlickerColor::_flickerColor);
    fields.Add("m_FlickerCount", &FlickerColor::_flickerCount);
    fields.Add("m_Renders", &FlickerColor::_renders);
}

void FlickerColor::DoCreate() {
    if (_timerWrapper) {
        _onTick = _timerWrapper->OnTick.Subscribe(Bind<&FlickerColor::OnTimer>(this));
    }
}

void FlickerColor::DoStart() {
    if (_renders.empty()) {
        const auto all = GetSceneObject().GetComponentsInChildren<Engine::Renderer>();
        _renders.assign(all.begin(), all.end());
    }
    for (const auto& renderer : _renders) {
        _srcColors.push_back(renderer->Material.GetColor(ColorProperty));
    }
}

void FlickerColor::DoDestroy() {
    _onTick.Reset();
    _srcColors.clear();
}

void FlickerColor::StartFlick() {
    if (ITimer& timer = _timerWrapper->GetTimer(); !timer.IsActive()) {
        timer.Start();
        _tick = 0;
    }
}

void FlickerColor::OnTimer(ITimer&) {
    _tick % 2 == 0 ? SetFlickerColor() : Restore();
    // A count of 2 runs flash, restore, flash, and the third tick raises the counter to 3 and
    // stops the timer. An even count thus ends on a flash, which is why the colours are restored
    // once more here.
    if (++_tick > _flickerCount) {
        _timerWrapper->GetTimer().Stop();
        Restore();
        _tick = 0;
    }
}

void FlickerColor::SetFlickerColor() {
    for (std::size_t i = 0; i < _srcColors.size(); ++i) {
        Paint(i, _flickerColor);
    }
}

void FlickerColor::Restore() {
    for (std::size_t i = 0; i < _srcColors.size(); ++i) {
        Paint(i, _srcColors[i]);
    }
}

void FlickerColor::Paint(std::size_t renderer, Color color) const {
    // A renderer that is gone is skipped but keeps its slot, so the indexes of the two lists still
    // match.
    if (Engine::Renderer* target = _renders[renderer].Get()) {
        target->PropertyBlock.SetColor(ColorProperty, color);
    }
}

} // namespace Wallkeep::GameMain
