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
///
/// Each says whether a run needs it and what it does while it is null. A service that a run
/// needs throws `NullReferenceException`, naming it, where the run first asks for it; one that it
/// does without changes the fight in silence.
class FightCoreHelper : public Singleton<FightCoreHelper> {
public:
    /// Needed by every entity and scene component of a battle. The application publishes here the
    /// controller that it has made, before the battle scene starts; a controller that is deleted
    /// takes itself out.
    ISingleFightController* FightController = nullptr;
    /// Headless: `FrameCountPerUpdate` frames run in each engine update, and views are not loaded.
    /// Off, the frame loop runs at most one frame in each engine update, once 33 ms have gathered.
    bool IsSimulator = false;
    /// Read in simulator mode only; a value below 1 runs no frame at all.
    int FrameCountPerUpdate = 0;
    /// Needed by a run as it sets out its cards and curios. The settlement's drops and the event
    /// cards' guarantees read it too, and do without it when it is null.
    Models::IPlayer* MyPlayer = nullptr;
    /// Needed by a run that waits for the server's answer to its settlement.
    IPlayerController* PlayerController = nullptr;
    /// Needed by a run: its start, and the report of its settlement.
    ISingleFightManager* SingleFightManager = nullptr;
    /// Optional: without it, the run's debug commands find no command, and do nothing.
    AppClient::IGMCommandExecutor* GMCommandExecutor = nullptr;
    /// The lotteries of the content by name, which the event cards, a Deadman run's card pool, the
    /// lists of cards and curios that a run leaves out, and a challenge's monster buffs read.
    /// Optional, and silent: while it is null every lottery reads as empty, so no event card is
    /// offered, a Deadman pool holds only the weapon's cards, nothing is left out and no monster
    /// buff is drawn. Nothing is refused or said; the run plays another fight, with other levels
    /// and another digest.
    IForeachDropDefineSchemes* foreachDropDefineSchemes = nullptr;
    /// Needed by a run's card lottery as it is made.
    IPrivilegeRefreshCountGetter* privilegeRefreshCountGetter = nullptr;
    /// Needed by a level that guarantees event cards, when `MyPlayer` is set.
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
