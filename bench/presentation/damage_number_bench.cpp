/*
 * Measures the cost of one frame while about two thousand damage numbers are alive. The benchmark
 * clears the process state, registers the types and instantiates a text manager from inline JSON,
 * then runs frames unmeasured until as many numbers end as begin. Each frame asks for new numbers
 * and steps the frame loop, and the measured loop repeats just that.
 */
#include "base/json.h"
#include "base/process_state.h"
#include "base/type_registry.h"
#include "bench/support/allocation_counter.h"
#include "platform/engine/frame_loop.h"
#include "platform/engine/graphics.h"
#include "platform/engine/scene_template.h"
#include "presentation/register_types.h"
#include "presentation/texts/hint_text_3d.h"

namespace Wallkeep::Presentation {
namespace {

constexpr float FrameSeconds = 1.0f / 60.0f;
/// A number lives for 46 frames, so this keeps more than 2,000 of them alive.
constexpr int NumbersPerFrame = 44;
// The values shown run from 1000 to 5300, and each has to come out at this many glyphs for the
// "numbers" counter to be right.
constexpr int GlyphsPerNumber = 4;

void RunFrame() {
    for (int i = 0; i < NumbersPerFrame; ++i) {
        const auto offset = static_cast<float>(i);
        HintText3D::ShowHintText3D({offset, 0.0f, 0.0f}, 1000.0f + 100.0f * offset,
                                   HintText3D::RES_PFB_DAMAGE_NAME, PlayEffectType::DamageText);
    }
    Engine::FrameLoop::Instance().Step(FrameSeconds);
}

/// One frame, with the formatting and layout of the numbers that replace the finished ones.
void TwoThousandDamageNumbers(benchmark::State& state) {
    ResetProcessState();
    RegisterTypes(TypeRegistry::Instance());
    Engine::SceneTemplate::Instantiate(Engine::SceneTemplate::Load(Json::Parse(R"({"Components": [{
        "Type": "SpriteTextRender.DrawSpriteTextRenderManager", "m_randomRange": {"x": 1, "z": 1},
        "m_CharactersInfo": [{"name": "PFB/Fight/PFBDamage", "fontSize": 1,
                              "fontAsset": {"Characters": "0123456789.KMB"}}]}]})")));
    // With a life of 46 frames the count levels off at 44 * 46 = 2024, well before frame 120.
    for (int i = 0; i < 120; ++i) {
        RunFrame();
    }

    std::size_t glyphs = 0;
    for (const auto& call : Engine::Graphics::Instance().GetDrawCalls()) {
        glyphs += call.Matrices.size();
    }
    state.counters["numbers"] = static_cast<double>(glyphs) / GlyphsPerNumber;

    // Made after the warm-up, so that setup allocations stay out of the count.
    const AllocationCounter allocations(state);
    for (auto _ : state) {
        RunFrame();
    }
}
BENCHMARK(TwoThousandDamageNumbers)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
} // namespace Wallkeep::Presentation
