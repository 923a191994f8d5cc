#pragma once

#include <string>
#include <string_view>

#include "roguelike/curio/curio.h"
#include "roguelike/curio/curio_manager.h"
#include "roguelike/skill_card_lottery/card_lottery_machine.h"
#include "tests/support/run/run_test.h"

namespace Wallkeep::DuruderuzOdov {

/// A run whose offers a test writes out. Skills 1, 3 and 4 are fire, 2 is ice, and the weapon's,
/// number 0, has no element. Beside the blue "BaseN" and "PlusN" there are the golden "Gold1" and
/// "Gold2", whose level is 3, and the golden event card "Omen".
class CurioFixture : public RunTest {
protected:
    CurioFixture();

    /// Defines `name` as a trigger or an executor of that kind, with further members.
    void DefineTrigger(std::string_view name, std::string_view kind, std::string_view fields = "");
    void DefineExecutor(std::string_view name, std::string_view kind, std::string_view fields = "");
    /// Gives the player a curio with the one level `name + "_0"`. `effects` is its JSON array.
    void GiveCurio(const std::string& name, std::string_view effects);

    /// Starts a run in which no card has been taken yet, and notes the curios' progress.
    void Begin(GameType mode = GameType::ZoRidEVU);

    /// Plays one move. An offer is written "Base1/Plus2*/Omen", where each star is one additional
    /// application. The move is "refresh", "draw " or "discard " and an offer, or just an offer;
    /// the first card is the one that is discarded or chosen.
    void Move(std::string_view move);

    /// What has happened since the last call: "2" for a change of progress, and "fire(Base1)" with
    /// its target cards for each execution of the executor "Probe".
    static std::string TakeJournal();

    CardLotteryMachine& GetLottery() { return GetLogic().GetCardLotteryMachine(); }
    PetHero& GetHero(int index);
    /// The first in the manager's order.
    Curio& GetCurio();
    /// Deals an exact amount, and gives what got through.
    static float Hit(Actor& attacker, Actor& target, float damage);
};

} // namespace Wallkeep::DuruderuzOdov
