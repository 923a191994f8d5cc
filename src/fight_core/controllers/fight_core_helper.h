#pragma once

#include <string_view>

#include "base/checks.h"
#include "base/function_ref.h"
#include "common/core/singleton.h"
#include "fight_core/fwd.h"

namespace Wallkeep::AppCore {

class IDrawEventCardGuaranteeIsExist;
class IForeachDropDefineSchemes;
class IPlayerController;
class IPrivilegeRefreshCountGetter;
class ISingleFightManager;

/// The switches and collaborators that the application hands to the fight, before or between
/// battles. The application owns what they point to; see fight_services.h for the interfaces.
class FightCoreHelper : public Singleton<FightCoreHelper> {
public:
    /// Set before the battle scene starts. A controller that is deleted takes itself out.
    ISingleFightController* FightController = nullptr;
    /// Headless: `FrameCountPerUpdate` frames run in each engine update, and views are not loaded.
    bool IsSimulator = false;
    int FrameCountPerUpdate = 0;
    Models::IPlayer* MyPlayer = nullptr;
    IPlayerController* PlayerController = nullptr;
    ISingleFightManager* SingleFightManager = nullptr;
    AppClient::IGMCommandExecutor* GMCommandExecutor = nullptr;
    IForeachDropDefineSchemes* foreachDropDefineSchemes = nullptr;
    IPrivilegeRefreshCountGetter* privilegeRefreshCountGetter = nullptr;
    IDrawEventCardGuaranteeIsExist* drawEventCardGuaranteeIsExist = nullptr;

    /// Throws `NullReferenceException` when there is none.
    static ISingleFightController& GetFightController() {
        return Require(Instance().FightController, "The fight controller");
    }

    /// Visits nothing without a provider.
    static void ForeachItemsProbability(std::string_view lotteryName,
                                        FunctionRef<void(std::string_view name, int weight)> visit);

    // These throw `NullReferenceException` without their provider. `player` may be null.
    static int GetPrivilegeRefreshCount(Models::IPlayer* player);
    static bool DrawEventCardGuaranteeIsExist(Models::IPlayer* player, std::string_view name);
    static int DeleteDrawEventCardGuarantee(Models::IPlayer* player, std::string_view name);
};

} // namespace Wallkeep::AppCore
