/*
 * Shows a floating number for a treatment, unless it is too small or follows the last one too
 * closely.
 */
#include "presentation/health/treat_text.h"

#include "common/timers/logic_time.h"
#include "fight_core/actors/actor.h"
#include "presentation/texts/hint_text_3d.h"

namespace Wallkeep::Presentation {

void TreatText::Show(const Actor& actor, float amount) {
    constexpr std::int64_t PauseMilliseconds = 1000;
    // After a text at 5000, a treatment at 6000 is still dropped and one at 6001 is shown. Dropped
    // amounts are not added to the next text.
    if (amount > 1.0f && LogicTime::Now() - _lastShownAt > PauseMilliseconds) {
        _lastShownAt = LogicTime::Now();
        HintText3D::ShowHintText3D(actor.GetNode().GetPosition(), amount,
                                   HintText3D::RES_TREATE_NAME, PlayEffectType::TreatText);
    }
}

} // namespace Wallkeep::Presentation
