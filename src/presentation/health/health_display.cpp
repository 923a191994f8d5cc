/*
 * Loads a pooled display under a monster's view and keeps its text or bar in step with the actor's
 * blood. `Show` starts the load, the watch then calls `TextReady` or `BarReady`, and both end in
 * `Start`, which places the widget, fills it and subscribes to changes. From then on `Refresh`
 * runs whenever the blood or its maximum changes, until `Clear` undoes it all.
 */
#include "presentation/health/health_display.h"

#include "app_client/scene_object_extensions.h"
#include "app_client/scene_object_pool.h"
#include "fight_core/actors/actor.h"
#include "fight_core/characters/characters.h"
#include "fight_core/controllers/vector_text.h"
#include "launcher/widgets/rect_transform_extensions.h"
#include "presentation/health/sprite_render_hp_bar.h"
#include "presentation/texts/misc_function.h"

namespace Wallkeep::Presentation {

using AppCore::ToVector3;
using Models::CharacterType;

void HealthDisplay::Show(Actor& actor, SceneObject& view) {
    const ActorDefine& define = actor.GetDefine();
    if (!(define.ShowHPText || define.ShowHPBar) || define.HPTemplate.empty()) {
        return;
    }
    _actor = &actor;
    _placeholder =
        AppClient::SceneObjectPool::AllocateAsync(define.HPTemplate, &view.GetTransform(), true);
    // The text wins when the define asks for both, so a monster does not get a number and a bar
    // together.
    if (define.ShowHPText) {
        _watch.Start(_placeholder.Get(), Bind<&HealthDisplay::TextReady>(this));
    } else {
        _watch.Start(_placeholder.Get(), Bind<&HealthDisplay::BarReady>(this));
    }
}

void HealthDisplay::TextReady(SceneObject& display) {
    _healthText = display.GetComponentInChildren<Engine::TextMesh>(true);
    // A display without a text mesh is left as it came: not placed, filled or subscribed.
    if (_healthText) {
        SceneObject& widget = _healthText->GetSceneObject();
        const Vector3 size = ToVector3(_actor->GetDefine().BloodSize);
        GameMain::RectTransformExtensions::SetRectSize(
            AppClient::GetOrAddComponent<Engine::RectTransform>(widget), size.X, size.Y);
        Start(widget);
    }
}

void HealthDisplay::BarReady(SceneObject& display) {
    _healthBar = display.GetComponentInChildren<SpriteRenderHPBar>(true);
    if (_healthBar) {
        Start(_healthBar->GetSceneObject());
    }
}

void HealthDisplay::Start(SceneObject& widget) {
    const ActorDefine& define = _actor->GetDefine();
    Transform& transform = widget.GetTransform();
    transform.SetLocalPosition(ToVector3(define.BloodPosition));
    transform.SetLocalScale(ToVector3(define.BloodScale));
    transform.SetLocalEulerAngles(ToVector3(define.BloodRotation));

    // Filled before it is switched on below, so that the widget does not first appear with
    // whatever it held before.
    Refresh();
    _onCharacterChanged = _actor->GetCharacters().OnCharacterChanged.Subscribe(
        [this](Characters&, CharacterType type, auto...) {
            // A new maximum counts too, since the bar's length is the current blood over it: 50 of
            // 100 fills half, 50 of 200 a quarter.
            if (type == CharacterType::Blood || type == CharacterType::CurrentBlood) {
                Refresh();
            }
        });
    widget.SetActive(true);
}

void HealthDisplay::Refresh() {
    const Characters& characters = _actor->GetCharacters();
    if (_healthText) {
        _healthText->Content = MiscFunction::HP2Str(characters.GetCurrentBlood());
    } else if (_healthBar) {
        _healthBar->SetMaxValue(characters.GetBlood());
        _healthBar->SetValue(characters.GetCurrentBlood());
    }
}

void HealthDisplay::BlankText() {
    if (_healthText) {
        _healthText->Content.clear();
    }
}

void HealthDisplay::Clear() {
    // Stopped before the rest is cleared, because `TextReady` and `BarReady` dereference `_actor`,
    // which is null from here on.
    _watch.Stop();
    _onCharacterChanged.Reset();
    if (_placeholder) {
        AppClient::SceneObjectPool::Free(_placeholder);
    }
    _placeholder = nullptr;
    _healthText = nullptr;
    _healthBar = nullptr;
    _actor = nullptr;
}

} // namespace Wallkeep::Presentation
