/*
 * Steps one glyph through growing in, holding and going out, and derives its drawn size from the
 * progress of the current phase. Each call works on one phase at most, and the call that ends a
 * phase still yields that phase's last size, because the next phase begins with the following
 * call.
 */
#include "presentation/texts/character_data.h"

#include "platform/tween/ease.h"

namespace Wallkeep::Presentation {

void CharacterData::Update(float dt) {
    // Gives the phase's progress, which is NaN for a phase without length; that eases to the end.
    const auto advance = [&](float duration, Phase next) {
        Time += dt;
        if (Time <= duration) {
            return Time / duration;
        }
        State = next;
        Time = 0.0f;
        return 1.0f;
    };
    // At font size 10 and share 0.7, a curve value of 0 gives 10 and a curve value of 1 gives 7.
    const auto ease = [&](Engine::Ease curve, float progress, float share) {
        return Scale + (share * Scale - Scale) * Engine::Evaluate(curve, progress);
    };

    switch (State) {
        case Phase::GrowingIn:
            CurrentScale = ease(Engine::Ease::OutElastic, advance(Tween.InDuration, Phase::Holding),
                                Tween.InScale);
            break;
        case Phase::Holding:
            advance(Tween.Interval, Phase::GoingOut);
            CurrentScale = Tween.InScale * Scale;
            break;
        case Phase::GoingOut:
            CurrentScale = ease(Engine::Ease::InCubic, advance(Tween.OutDuration, Phase::Finished),
                                Tween.OutScale);
            break;
        case Phase::Finished:
            break;
    }
}

} // namespace Wallkeep::Presentation
