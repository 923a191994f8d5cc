/*
 * Forwards static calls to the services registered on the `FightCoreHelper` singleton. The pointer
 * is read anew on each call, so a provider set between battles takes effect at once.
 */
#include "fight_core/controllers/fight_core_helper.h"

#include "fight_core/controllers/fight_services.h"

namespace Wallkeep::AppCore {
namespace {

// Shared by both guarantee calls, so that a missing provider fails alike in each.
IDrawEventCardGuaranteeIsExist& GetGuarantees() {
    return Require(FightCoreHelper::Instance().drawEventCardGuaranteeIsExist,
                   "The provider of event-card guarantees");
}

} // namespace

void FightCoreHelper::ForeachItemsProbability(std::string_view lotteryName,
                                              FunctionRef<void(std::string_view, int)> visit) {
    // A missing provider looks the same to the caller as an empty lottery.
    if (IForeachDropDefineSchemes* schemes = Instance().foreachDropDefineSchemes) {
        schemes->ForeachItemsProbability(lotteryName, visit);
    }
}

int FightCoreHelper::GetPrivilegeRefreshCount(Models::IPlayer* player) {
    // Only the provider is checked; `player` is passed on as it is, null included.
    return Require(Instance().privilegeRefreshCountGetter, "The provider of refresh counts")
        .Get(player);
}

bool FightCoreHelper::DrawEventCardGuaranteeIsExist(Models::IPlayer* player,
                                                    std::string_view name) {
    return GetGuarantees().IsExist(player, name);
}

int FightCoreHelper::DeleteDrawEventCardGuarantee(Models::IPlayer* player, std::string_view name) {
    return GetGuarantees().DeleteDrawEventCardGuarantee(player, name);
}

} // namespace Wallkeep::AppCore
