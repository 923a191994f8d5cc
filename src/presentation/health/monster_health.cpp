/*
 * Turns a monster's fight events into floating texts and movements of its view. `DoBind`
 * subscribes to the actor's events, and `DoViewReady` then adds the health display and the
 * renderer; the shake, the flash and the fall check for what they need of the view and do nothing
 * without it. The shake and the landing both change the view's scale, and the end of a shake also
 * ends the flash, so the order in which tweens start and finish matters. `DoViewLeave` completes
 * them before it lets the view go.
 */
#include "presentation/health/monster_health.h"

#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/skills/skill.h"
#include "platform/tween/tweens.h"
#include "presentation/health/monster_skin_render.h"
#include "presentation/texts/hint_text_3d.h"
#include "presentation/texts/language.h"
#include "roguelike/monster_spawners/monster_spawner_helper.h"

namespace Wallkeep::Presentation {

namespace {

namespace Tweens = Engine::Tweens;
using DuruderuzOdov::MonsterSpawnerHelper::FallDownWayId;
using Engine::Ease;

constexpr float FallHeight = 10.0f;
constexpr float FallSeconds = 0.2f;
constexpr float FallShadowScale = 0.4f;
constexpr float LandingIntensity = 0.2f;
constexpr float FlashSeconds = 0.13f;

// The y axis gets 0.8 of the strength: an intensity of 0.2 gives 0.2 on x and z, and 0.16 on y.
Engine::Tween Wobble(Transform& view, float intensity) {
    constexpr float Seconds = 0.5f;
    return Tweens::ShakeScale(
        view, Seconds, {.Strength = {intensity, 0.8f * intensity, intensity}, .Oscillations = 20});
}

void ShowWord(const Actor& actor, std::string_view word, std::string_view resName) {
    HintText3D::ShowHintText3D(actor.GetNode().GetPosition(), word, resName,
                               PlayEffectType::DamageText);
}

void ShowMissIfAny(const Actor& actor, const DamageResult& result) {
    if (result.HasMiss) {
        ShowWord(actor, Language::HUDText_MISS(), HintText3D::RES_PFB_MISS_NAME);
    }
}

void ShowDamage(const Actor& actor, const DamageResult& result) {
    const auto show = [&](float amount, std::string_view resName, PlayEffectType kind) {
        // Smaller amounts show no number, so a hit of 0.4 from a skill can shake and flash the
        // body without any text.
        if (amount >= 1.0f) {
            HintText3D::ShowHintText3D(actor.GetNode().GetPosition(), amount, resName, kind);
        }
    };
    // A breakout replaces the plain number even when its own amount is below 1, in which case
    // neither is shown.
    if (result.HasBreakOut) {
        show(result.BreakOut, HintText3D::RES_BREAKOUT_NAME, PlayEffectType::BreakOutText);
    } else {
        show(result.Blood, HintText3D::RES_PFB_DAMAGE_NAME, PlayEffectType::DamageText);
    }
}

} // namespace

void MonsterHealth::DoBind(Actor& actor) {
    // A new actor starts without the pause that the last one's treatment may have left.
    _treatText = {};
    Listen(actor.OnSkillDamagedBy, Bind<&MonsterHealth::SkillDamagedBy>(this));
    Listen(actor.OnBuffDamagedBy, Bind<&MonsterHealth::BuffDamagedBy>(this));
    Listen(actor.OnTreatedBy,
           [this](Actor& self, Actor&, float amount) { _treatText.Show(self, amount); });
    Listen(actor.OnDartBlock, [](Actor& self) {
        ShowWord(self, Language::HUDText_BLOCK(), HintText3D::RES_PFB_BLOCK_NAME);
    });
    Listen(actor.OnInvincibleBlock, [](Actor& self, Actor&) {
        ShowWord(self, Language::HUDText_IMMUNE(), HintText3D::RES_PFB_IMMUNE_NAME);
    });
    Listen(actor.OnDied, [this](Actor&, Actor&) { _display.BlankText(); });
    // The mark comes after the actor was added, so a view that was ready by then falls at birth.
    Listen(actor.OnBorn, [this](Actor&) { FallInIfMarked(); });
}

void MonsterHealth::DoViewReady(SceneObject& view) {
    _display.Show(*GetActor(), view);
    const auto* const skin = view.GetComponent<MonsterSkinRender>();
    _roleRenderer = skin ? skin->MonsterRender : nullptr;
    if (_roleRenderer) {
        // The body starts untinted, whatever phase the block held before.
        _roleRenderer->PropertyBlock.SetFloat(FillPhaseProperty, 0.0f);
    }
    // Together with the birth listener in `DoBind` this covers both orders: the fall starts at
    // whichever comes last, the view or the mark.
    FallInIfMarked();
}

void MonsterHealth::DoViewLeave() {
    // The tweens are finished while the view and the renderer are still held, so that scale, fill,
    // body and shadow are left at rest and not halfway.
    _hurtShakeTweener.Complete();
    _hurtColorTweener.Complete();
    _falldownTweenerSeq.Complete();
    _roleRenderer = nullptr;
    _display.Clear();
}

void MonsterHealth::SkillDamagedBy(Actor& actor, Skill& skill, Actor&, const DamageResult& result) {
    if (result.Blood > 0.0f) {
        Shake(skill.GetDefine().AttackedShakeIntensity);
        Flash();
    }
    ShowMissIfAny(actor, result);
    ShowDamage(actor, result);
}

void MonsterHealth::BuffDamagedBy(Actor& actor, Buff& buff, Actor&, const DamageResult& result) {
    // Unlike with a skill, the number also depends on this test: a breakout that comes with no
    // blood shows nothing here. Only the miss is told either way.
    if (result.Blood > 0.0f) {
        const AppCore::BuffDefine& define = buff.GetDefine();
        if (define.ShakeAttacked) {
            Shake(0.0f);
        }
        if (define.ChangeColorAttacked) {
            Flash();
        }
        if (define.ShowExecuteHint) {
            ShowWord(actor, Language::HUDText_EXECUTE(), HintText3D::RES_PFB_EXECUTE_NAME);
        } else {
            ShowDamage(actor, result);
        }
    }
    ShowMissIfAny(actor, result);
}

void MonsterHealth::Shake(float intensity) {
    SceneObject* const view = GetActor()->GetTemplate();
    if (!view || _hurtShakeTweener.IsActive()) {
        return;
    }
    const float own = GetActor()->GetDefine().AttackedShakeIntensity;
    Transform& body = view->GetTransform();
    // With an own intensity of 0.3, a skill's 2 gives 0.6, and 0 leaves it at 0.3.
    _hurtShakeTweener = Wobble(body, intensity == 0.0f ? own : own * intensity)
                            .SetEase(Ease::OutExpo)
                            .OnComplete([this, &body] {
                                // A scale of one is taken for the rest scale of the view's root,
                                // here as in `FallInIfMarked`.
                                body.SetLocalScale(Vector3::One);
                                // This cuts short a flash that began late in the shake. One that
                                // began together with it is over by now, as it takes 0.26 seconds
                                // against 0.5.
                                _hurtColorTweener.Complete();
                            });
}

void MonsterHealth::Flash() {
    if (!_roleRenderer || _hurtColorTweener.IsActive()) {
        return;
    }
    const Color color = GetActor()->GetDefine().GetAttackedColor();
    Engine::MaterialPropertyBlock& block = _roleRenderer->PropertyBlock;
    block.SetColor(FillColorProperty, color);
    const auto fill = [&block](float phase) { block.SetFloat(FillPhaseProperty, phase); };
    // Two yoyo loops take the phase up and back: with an alpha of 0.8 it climbs from 0 to 0.8 in
    // 0.13 seconds, and returns to 0 in another 0.13. The colour's alpha is thus the peak of the
    // fill.
    _hurtColorTweener = Tweens::Float(*_roleRenderer, 0.0f, color.A, FlashSeconds, fill)
                            .SetLoops(2, Engine::LoopType::Yoyo);
}

void MonsterHealth::FallInIfMarked() {
    SceneObject* const view = GetActor()->GetTemplate();
    if (GetActor()->GetWayId() != FallDownWayId || !_roleRenderer || !view) {
        return;
    }
    // Or the values in mid-air would be taken for the rest pose.
    _falldownTweenerSeq.Complete();

    // The body must not itself be the first child of its parent, since that place is taken for the
    // shadow's.
    Transform& body = _roleRenderer->GetTransform();
    Transform& shadow =
        *Require(body.GetParent(), "The parent of a monster's body").GetFirstChild();
    const Vector3 restPosition = body.GetLocalPosition();
    const Vector3 shadowScale = shadow.GetLocalScale();
    // Only the height changes: a body that rests at (1, 0.5, 2) starts from (1, 10, 2). The rest
    // pose has to be read before this, as the tweens below use it for their goals.
    body.SetLocalPosition({restPosition.X, FallHeight, restPosition.Z});
    shadow.SetLocalScale(shadowScale * FallShadowScale);

    // These two end exactly on their goals, and so leave the rest pose.
    const Engine::Tween grow =
        Tweens::Scale(shadow, shadowScale, FallSeconds).SetEase(Ease::InExpo);
    const Engine::Tween drop = Tweens::Move(body, restPosition, FallSeconds).SetEase(Ease::InExpo);
    // A landing that begins during a hurt shake would end on the shaken scale.
    Transform& whole = view->GetTransform();
    const Vector3 restScale = _hurtShakeTweener.IsActive() ? Vector3::One : whole.GetLocalScale();
    // Body and shadow move together for 0.2 seconds, and the landing wobble follows for 0.5. The
    // scale is then set outright, so that the shake leaves no remainder.
    _falldownTweenerSeq = Tweens::Sequence({{grow, drop}, {Wobble(whole, LandingIntensity)}})
                              .OnComplete([&whole, restScale] { whole.SetLocalScale(restScale); });
}

} // namespace Wallkeep::Presentation
