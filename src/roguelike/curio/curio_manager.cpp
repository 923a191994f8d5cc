/*
 * Builds the curios of a run from a source's names, passes their events on with the manager as
 * sender, and destroys them at the end. The map holds them from `Init` to `UnInit`, under UTF-16
 * keys that set the order of a walk. Walks go over a snapshot of handles, since a visit can change
 * the map.
 */
#include "roguelike/curio/curio_manager.h"

#include <utility>
#include <vector>

#include "base/text.h"
#include "common/pools/handle.h"
#include "roguelike/curio/curio.h"
#include "roguelike/curio/curio_source.h"

namespace Wallkeep::DuruderuzOdov {

void CurioManager::Init(ISinglePlayerGameLogic& gameLogic, const ICurioSource& curioSource) {
    for (const std::string& name : curioSource.GetNames()) {
        std::u16string key = ToUtf16(name);
        if (_curioes.contains(key)) {
            continue;
        }
        if (Curio* const curio = Curio::Create(name, gameLogic)) {
            _curioes.emplace(std::move(key), curio);
            // Attached only after `Create`, so what a curio announces while it is being built does
            // not reach the manager.
            curio->OnNotifyActive += Bind<&CurioManager::CurioNotifyActive>(this);
            curio->OnPetCharacterEffectsChanged +=
                Bind<&CurioManager::CurioPetCharacterEffectsChanged>(this);
        }
    }
}

void CurioManager::Run() {
    ForeachAll([](Curio& curio) { curio.Run(); });
}

void CurioManager::UnInit() {
    while (!_curioes.empty()) {
        // Out of the map before it is destroyed: a nested `UnInit` then finds only the curios that
        // are left, and none is destroyed twice.
        Curio* const curio = _curioes.extract(_curioes.begin()).mapped();
        curio->OnNotifyActive -= Bind<&CurioManager::CurioNotifyActive>(this);
        curio->OnPetCharacterEffectsChanged -=
            Bind<&CurioManager::CurioPetCharacterEffectsChanged>(this);
        curio->Destroy();
    }
}

void CurioManager::Foreach(FunctionRef<bool(Curio&)> visitor) const {
    // A visit may end the run.
    std::vector<Handle<Curio>> curios;
    for (const auto& [name, curio] : _curioes) {
        curios.emplace_back(curio);
    }
    for (const Handle<Curio>& curio : curios) {
        // A curio that an earlier visit destroyed is skipped without ending the walk.
        if (curio && !visitor(*curio.Get())) {
            return;
        }
    }
}

void CurioManager::ForeachAll(FunctionRef<void(Curio&)> visitor) const {
    Foreach([&](Curio& curio) {
        visitor(curio);
        return true;
    });
}

void CurioManager::CurioNotifyActive(Curio& curio, bool active) {
    OnNotifyCurioActive(*this, curio, active);
}

void CurioManager::CurioPetCharacterEffectsChanged(Curio& curio, PetHero& petHero) {
    OnPetCharacterEffectsChanged(*this, curio, petHero);
}

} // namespace Wallkeep::DuruderuzOdov
