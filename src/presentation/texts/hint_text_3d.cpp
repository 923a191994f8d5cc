/*
 * Sends a floating number or word to one of two renderers, once the play effect manager has
 * allowed it. Both ShowHintText3D forms end in Show, which by a process-wide switch hands the text
 * to the instanced text manager or takes a copy of the resource from the pool. On the pooled path
 * a callback places the text and starts its tween when the load completes, and then sets up the
 * timed release. The component itself grows the text in with Refresh and shrinks it with OnTick.
 */
#include "presentation/texts/hint_text_3d.h"

#include <string>

#include "app_client/auto_free_resource.h"
#include "app_client/pooled_scene_object_async_loader.h"
#include "app_client/scene_object_extensions.h"
#include "app_client/scene_object_pool.h"
#include "platform/engine/scene_template.h"
#include "platform/tween/tweens.h"
#include "presentation/texts/draw_sprite_text_render_manager.h"
#include "presentation/texts/misc_function.h"
#include "presentation/texts/scatter.h"

namespace Wallkeep::Presentation {

namespace {

using AppCore::PlayEffectManagerHelper::GetPlayEffectManager;
using Loader = AppClient::PooledSceneObjectAsyncLoader;

// Show reads this anew for each text, so a change affects later texts and leaves those already on
// screen alone.
struct HintTextSettings {
    bool UseHighPerformanceRendering = true;
};

void ShowPooled(Vector3 pos, std::string_view text, std::string_view resName,
                PlayEffectType effectType) {
    SceneObject* const placeholder =
        AppClient::SceneObjectPool::AllocateAsync(resName, nullptr, true);
    if (!placeholder) {
        return;
    }
    // Only pooled texts are registered with the effect manager here; those drawn by the text
    // manager are not.
    GetPlayEffectManager().AddRef(*placeholder, effectType);
    // The load may complete after the caller's strings are gone, so the callback owns copies of
    // both.
    placeholder->GetComponent<Loader>()->OnCompleted +=
        [pos, text = std::string(text), resName = std::string(resName)](Loader& loader) {
            if (auto* const hint = loader.GetPrefab()->GetComponent<HintText3D>()) {
                // A pooled copy may still have the transform of its last use, so scale and
                // rotation are reset; Refresh sets the position.
                hint->GetTransform().SetLocalScale(Vector3::One);
                hint->GetTransform().SetRotation(Quaternion::Identity);
                hint->Refresh(pos, text);
            }
            // This runs even when the resource has no HintText3D, so that such an object is
            // released too. The component goes on the placeholder, which may already carry one
            // from an earlier use.
            auto& autoFree =
                AppClient::GetOrAddComponent<AppClient::AutoFreeResource>(loader.GetSceneObject());
            autoFree.WaitSeconds = HintText3D::AUTO_FREE_RESOURCE_WAITSECONDS;
            autoFree.Init(resName);
        };
}

// With the switch on and no manager alive, the text does not fall back to the pool.
void Show(Vector3 pos, std::string_view text, std::string_view resName, PlayEffectType effectType) {
    if (!HintText3D::GetUseHighPerformanceRendering()) {
        ShowPooled(pos, text, resName, effectType);
    } else if (auto* const manager = DrawSpriteTextRenderManager::GetInstacne()) {
        manager->AddText(resName, text, pos);
    }
}

} // namespace

void HintText3D::DescribeFields(FieldTable<HintText3D>& fields) {
    // Marked as needed because Refresh and TweenScale use it without a null check.
    fields.Add("m_Text3D", &HintText3D::_text3D)
        .With(Engine::NeededField{"the text that it shows"});
    fields.Add("m_RandomRange", &HintText3D::_randomRange);
    fields.Add("m_InEase", &HintText3D::_inEase);
    fields.Add("m_OutEase", &HintText3D::_outEase);
    fields.Add("m_InTweenScale", &HintText3D::_inTweenScale);
    fields.Add("m_OutTweenScale", &HintText3D::_outTweenScale);
    fields.Add("m_InTweenScaleDuration", &HintText3D::_inTweenScaleDuration);
    fields.Add("m_OutTweenScaleDuration", &HintText3D::_outTweenScaleDuration);
}

bool HintText3D::GetUseHighPerformanceRendering() {
    return ProcessWide<HintTextSettings>::Get().UseHighPerformanceRendering;
}

void HintText3D::SetUseHighPerformanceRendering(bool use) {
    ProcessWide<HintTextSettings>::Get().UseHighPerformanceRendering = use;
}

void HintText3D::ShowHintText3D(Vector3 pos, float value, std::string_view resName,
                                PlayEffectType effectType) {
    // Asked before the number is formatted, so that a refused text costs no string.
    if (GetPlayEffectManager().CanPlay(resName, effectType)) {
        Show(pos, MiscFunction::HP2Str(value), resName, effectType);
    }
}

void HintText3D::ShowHintText3D(Vector3 pos, std::string_view text, std::string_view resName,
                                PlayEffectType effectType) {
    if (GetPlayEffectManager().CanPlay(resName, effectType)) {
        Show(pos, text, resName, effectType);
    }
}

// Position goes to this object and scale to the text object. The start scale has to be set before
// the tween begins, because the tween runs from the scale it finds; by default it reaches 0.7 in
// 0.3 seconds.
void HintText3D::Refresh(Vector3 pos, std::string_view text) {
    GetTransform().SetPosition(Scatter(pos, _randomRange));
    _text3D->Content = text;
    _text3D->GetTransform().SetLocalScale(_inTweenScale);
    TweenScale(_outTweenScale, _inTweenScaleDuration, _inEase);
}

// Returns to the scale that Refresh started from. Stopping the timer keeps a further tick from
// starting the shrinking again.
void HintText3D::OnTick(ITimer& timer) {
    timer.Stop();
    TweenScale(_inTweenScale, _outTweenScaleDuration, _outEase);
}

void HintText3D::TweenScale(Vector3 to, float seconds, Engine::Ease ease) {
    // The previous tween may still be running when a text is reused or starts to shrink, and two
    // tweens would both write the same scale.
    _tween.Kill();
    _tween = Engine::Tweens::Scale(_text3D->GetTransform(), to, seconds).SetEase(ease);
}

} // namespace Wallkeep::Presentation
