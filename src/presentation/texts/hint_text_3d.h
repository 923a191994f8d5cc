#pragma once

#include <array>
#include <string_view>

#include "common/timers/timer.h"
#include "fight_core/controllers/play_effect_manager.h"
#include "platform/engine/renderer.h"
#include "platform/engine/vector3.h"
#include "platform/tween/tween.h"
#include "presentation/fwd.h"

namespace Wallkeep::Presentation {

/// The way to every floating number and word. They are drawn by the `DrawSpriteTextRenderManager`,
/// with the resource name as the font's. With that switched off, each is a pooled copy of the
/// resource, which carries this component.
class HintText3D final : public Engine::Component {
public:
    static constexpr std::string_view RES_PFB_DAMAGE_NAME = "PFB/Fight/PFBDamage";
    static constexpr std::string_view RES_BREAKOUT_NAME = "PFB/Fight/PFBBreakOut";
    static constexpr std::string_view RES_TREATE_NAME = "PFB/Fight/PFBTreate";
    static constexpr std::string_view RES_PFB_white_text = "PFB/Fight/PFBWhiteText";
    static constexpr std::string_view RES_PFB_red_text = "PFB/Fight/PFBRedText";
    static constexpr std::string_view RES_PFB_BLOCK_NAME = RES_PFB_white_text;
    static constexpr std::string_view RES_PFB_IMMUNE_NAME = RES_PFB_white_text;
    static constexpr std::string_view RES_PFB_MISS_NAME = RES_PFB_white_text;
    static constexpr std::string_view RES_PFB_EXECUTE_NAME = RES_PFB_red_text;
    /// Every font that the fight's texts ask for.
    static constexpr std::array<std::string_view, 5> FontNames = {
        RES_PFB_DAMAGE_NAME, RES_BREAKOUT_NAME, RES_TREATE_NAME, RES_PFB_white_text,
        RES_PFB_red_text};

    /// The life of a pooled text.
    static constexpr float AUTO_FREE_RESOURCE_WAITSECONDS = 1.0f;

    static void DescribeFields(FieldTable<HintText3D>& fields);

    /// On from the start.
    static bool GetUseHighPerformanceRendering();
    static void SetUseHighPerformanceRendering(bool use);

    // A text is dropped when the effect manager refuses it, and when there is nothing to draw it.
    static void ShowHintText3D(Vector3 pos, float value, std::string_view resName,
                               PlayEffectType effectType);
    static void ShowHintText3D(Vector3 pos, std::string_view text, std::string_view resName,
                               PlayEffectType effectType);

    /// Shows the text near `pos`, and lets it grow in.
    void Refresh(Vector3 pos, std::string_view text);
    /// Stops the timer and lets the text shrink away, for an application that runs such a timer.
    void OnTick(ITimer& timer);

protected:
    void DoDisable() override { _tween.Kill(); }

private:
    void TweenScale(Vector3 to, float seconds, Engine::Ease ease);

    Ref<Engine::TextMesh> _text3D;
    Vector3 _randomRange;
    Engine::Ease _inEase = Engine::Ease::OutElastic;
    Engine::Ease _outEase = Engine::Ease::InBack;
    /// The scale before the text comes in, and after it has gone.
    Vector3 _inTweenScale;
    /// The scale in between.
    Vector3 _outTweenScale{0.7f, 0.7f, 0.7f};
    float _inTweenScaleDuration = 0.3f;
    float _outTweenScaleDuration = 0.3f;

    Engine::Tween _tween;
};

} // namespace Wallkeep::Presentation
