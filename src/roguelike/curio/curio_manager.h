#pragma once

#include <map>
#include <string>

#include "base/event.h"
#include "base/function_ref.h"
#include "roguelike/fwd.h"

namespace Wallkeep::DuruderuzOdov {

/// The curios of one run. They are walked in the ordinal order of their level defines' names, but
/// answer a lottery event in the order of their source.
class CurioManager {
public:
    /// Each time that a curio takes effect, with its active flag.
    Event<CurioManager&, Curio&, bool> OnNotifyCurioActive;
    Event<CurioManager&, Curio&, PetHero&> OnPetCharacterEffectsChanged;

    /// Comes after the card lottery's `Init`. Skips a name without defines, and one that is there
    /// already.
    void Init(ISinglePlayerGameLogic& gameLogic, const ICurioSource& curioSource);
    /// The start of the fight. Needs the logic's player.
    void Run();
    /// Safe without `Init`, more than once, and from a curio's event.
    void UnInit();

    /// Stops once `visitor` gives false.
    void Foreach(FunctionRef<bool(Curio&)> visitor) const;
    void ForeachAll(FunctionRef<void(Curio&)> visitor) const;

private:
    void CurioNotifyActive(Curio& curio, bool active);
    void CurioPetCharacterEffectsChanged(Curio& curio, PetHero& petHero);

    std::map<std::u16string, Curio*> _curioes;
};

} // namespace Wallkeep::DuruderuzOdov
