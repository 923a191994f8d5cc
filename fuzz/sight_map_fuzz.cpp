// The input is a saved sight map, or the records inside one.
#include "fight_core/sight/sight_manager.h"
#include "fuzz/fuzzer.h"
#include "fuzz/map_input.h"

namespace Wallkeep {
namespace {

using AppCore::SightFactory::CreateSightManager;

void LoadAndLook(MemoryStream stream) {
    const auto sight = CreateSightManager();
    if (!Accepts([&] { sight->LoadFromStream(stream); })) {
        return;
    }
    sight->UpdateSight(1).Advance();
    // Both ends are included, so the ids 0 and GetUnionCount() are asked about as well.
    for (int unionId = 0; unionId <= sight->GetUnionCount(); ++unionId) {
        Check(!sight->IsVisible(unionId, Vector3::One), "nobody sees without eyes");
    }

    // What was accepted must survive saving. The stream is rewound, since writing leaves its
    // position at the end, and the reload is unguarded so that a refusal is a finding.
    MemoryStream saved;
    sight->SaveToStream(saved);
    saved.SetPosition(0);
    CreateSightManager()->LoadFromStream(saved);
}

} // namespace

void Fuzz(ByteSpan input) {
    LoadAndLook(MemoryStream(CopyBytes(input)));
    LoadAndLook(PackMap(AppCore::SightManager::Version, input));
}

} // namespace Wallkeep
