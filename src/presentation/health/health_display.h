#pragma once

#include "base/subscription.h"
#include "platform/engine/renderer.h"
#include "presentation/view_layer/load_watch.h"

namespace Wallkeep::Presentation {

/// The number or bar above a monster, which follows its blood.
class HealthDisplay {
public:
    /// Puts what the actor's define asks for, if anything, under `view`. The actor must not end
    /// before `Clear`.
    void Show(Actor& actor, SceneObject& view);
    /// Blanks a number until the blood next changes. A bar keeps its length.
    void BlankText();
    /// Gives the display back to the pool.
    void Clear();

private:
    void TextReady(SceneObject& display);
    void BarReady(SceneObject& display);
    void Start(SceneObject& widget);
    void Refresh();

    Actor* _actor = nullptr;
    Ref<SceneObject> _placeholder;
    LoadWatch _watch;
    Ref<Engine::TextMesh> _healthText;
    Ref<SpriteRenderHPBar> _healthBar;
    Subscription _onCharacterChanged;
};

} // namespace Wallkeep::Presentation
