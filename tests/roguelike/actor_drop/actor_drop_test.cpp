/*
 * Checks how spawner defines turn into drop actors in a fight, and how drops turn into rewards for
 * the player. Tests either spawn by a spawner's name and look at the actors, or hand a drop's name
 * straight to ActorDropManager between Init and UnInit. Picks and scatter come from the fight's
 * random generator, so tests replay or count its draws. The limits on amounts are checked by
 * parsing JSON alone. Experience is read only after ApplyExp.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/exception.h"
#include "base/json.h"
#include "common/random/random_extensions.h"
#include "fight_core/actors/actor.h"
#include "fight_core/buffs/buff.h"
#include "fight_core/characters/actor_level_manager.h"
#include "fight_core/definitions/actor_drop_define.h"
#include "fight_core/definitions/drop_actor_spawner.h"
#include "roguelike/actor_drop/actor_drop_manager.h"
#include "roguelike/actor_drop/drop_actor_spawner_manager.h"
#include "roguelike/models/fighting_player.h"
#include "tests/support/fight/count_draws.h"
#include "tests/support/run/run_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Makes a box for the scheme Gold, which the Chest define names, and returns null for another
// scheme.
struct CoinBoxes final : ITreasureBoxFactory {
    struct Box final : ITreasureBox {
        void Open(ISinglePlayerGameLogic&, FightingPlayer& player) override {
            player.AddCoin(1, false);
        }
    };

    std::unique_ptr<ITreasureBox> Create(std::string_view scheme) override {
        return scheme == "Gold" ? std::make_unique<Box>() : nullptr;
    }
};

class ActorDropTest : public RunTest {
protected:
    static constexpr Vector3 Place{5, 0, 31};

    // The defines are loaded before StartRun, which comes last. In Hoard the weights are 0 and 5,
    // so each of the two draws picks Sack with an amount of 2, which makes 2 Gems and 4 Sacks in
    // all.
    ActorDropTest() {
        AddDefines<AppCore::BuffDefine, Buff>(R"({"Mortar": {}})");
        AddDefines<AppCore::ActorDropDefine>(R"({
            "Award": {"EntityType": "DuruderuzOdov.ActorDrop.AwardDropGroupNameDrop",
                      "Scheme": "Loot"},
            "Boon": {"EntityType": "DuruderuzOdov.ActorDrop.BuffDrop", "Buff": "Mortar"},
            "Coin": {"EntityType": "DuruderuzOdov.ActorDrop.CoinDrop", "Amount": 3},
            "Equip": {"EntityType": "DuruderuzOdov.ActorDrop.EquipDrop"},
            "Exp": {"EntityType": "DuruderuzOdov.ActorDrop.ExpDrop", "Amount": 3},
            "Haul": {"EntityType": "DuruderuzOdov.ActorDrop.ExpDrop", "Amount": 1500000000},
            "Paper": {"EntityType": "DuruderuzOdov.ActorDrop.PaperDrop"},
            "Chest": {"EntityType": "DuruderuzOdov.ActorDrop.TreasureBoxDrop", "Scheme": "Gold"}})");
        AddActors(R"({
            "Gem": {"Type": "Drop", "Radius": 0.1, "IsStatic": true, "ActorDrop": "Exp",
                    "DiedTime": 0.1},
            "Sack": {"Type": "Drop", "Radius": 0.5}})");
        Patch("DropActorSpawner.json", R"({
            "Gem": {"Inevitables": [{"DropActorName": "Gem", "Amount": 1}], "ProbableSpawnCount": 4},
            "Hoard": {"Inevitables": [{"DropActorName": "Gem", "Amount": 2}],
                      "Probables": [{"DropActorName": "Gem", "Amount": 9, "Weight": 0},
                                    {"DropActorName": "Sack", "Amount": 2, "Weight": 5}],
                      "ProbableSpawnCount": 2},
            "Vast": {"Probables": [{"DropActorName": "Gem", "Amount": 1, "Weight": 1},
                                   {"DropActorName": "Sack", "Amount": 1, "Weight": 2147483647}],
                     "ProbableSpawnCount": 1}})");
        StartRun();
    }

    void Drop(std::string_view spawner) {
        DropActorSpawnerManager::Instance().Spawn(GetLogic(), Place, spawner);
    }

    // The fight may hold no list for the union, hence the null check. The result is a vector of
    // its own, so it does not follow later changes.
    std::vector<Actor*> GetDrops() {
        const auto* drops = GetFight().GetActorsByUnion(Union::Drop);
        return drops ? drops->GetValues().ToVector() : std::vector<Actor*>();
    }
};

TEST_F(ActorDropTest, EachKindGivesItsRewardAndOnlyExperienceHeedsTheCount) {
    FightingPlayer& player = GetPlayer();
    ActorDropManager drops;
    drops.Init(GetLogic());
    // No factory is set at this point, so the chest logs an error and stores no box.
    drops.ApplyDrop(player, "Chest", 1);
    EXPECT_THAT(GetErrors(), SizeIs(1));

    TreasureBoxFactory::Instance().Factory = std::make_shared<CoinBoxes>();
    // With a count of 5, Exp pays 3 * 5 = 15, while Equip, Paper and Chest still give one each.
    // Other is not among the defines loaded above.
    for (const char* name : {"Award", "Boon", "Coin", "Equip", "Exp", "Paper", "Chest", "Other"}) {
        drops.ApplyDrop(player, name, 5);
    }
    drops.UnInit();
    // This call comes after UnInit but before the checks, so the expected coin total covers it as
    // well.
    drops.ApplyDrop(player, "Coin", 1);
    player.ApplyExp();

    EXPECT_THAT(player.AwardDropGroup.ToVector(), ElementsAre("Loot"));
    EXPECT_TRUE(GetWall().ExistsBuffDefine("Mortar"));
    EXPECT_EQ(player.DroppedCoin, 66);
    EXPECT_EQ(player.EquipCount, 1);
    EXPECT_EQ(player.CurrentExp, 15);
    EXPECT_EQ(player.PaperCount, 1);
    EXPECT_EQ(player.StoredTBoxes.size(), 1u);
}

TEST_F(ActorDropTest, DropsAreDrawnAndScatteredWithTheCurrentFightsGenerator) {
    // These drops belong to the run that the next StartRun replaces, so none of them may turn up
    // in GetDrops below.
    Drop("Hoard");
    StartRun();
    LogicRandom::Init(5);
    Drop("Hoard");

    // The order of the draws is part of the check. Both picks among the probables come first, each
    // below the total weight of 0 + 5, and then each drop takes an angle and a distance in spawn
    // order. One draw more or less would shift the positions that follow.
    Random reference(5);
    reference.Next(5);
    reference.Next(5);
    std::vector<std::string> names;
    for (const Actor* drop : GetDrops()) {
        const float angle = RandomExtensions::Next(reference, 0.0f, 6.2831855f);
        const float distance = RandomExtensions::Next(reference, 0.0f, 0.5f);
        EXPECT_EQ(drop->GetNode().GetPosition(),
                  Place + Vector3(Sin(angle), 0, Cos(angle)) * distance);
        EXPECT_EQ(drop->GetActorDropCount(), 1);
        EXPECT_TRUE(drop->IsValidState());
        names.push_back(drop->GetDefine().Name);
    }
    EXPECT_THAT(names, ElementsAre("Gem", "Gem", "Sack", "Sack", "Sack", "Sack"));
}

TEST_F(ActorDropTest, AStaticDropStacksInItsCellAndPaysForAll) {
    Drop("Unknown");
    EXPECT_THAT(GetDrops(), IsEmpty());
    // The first Gem takes two draws, its angle and its distance; the ProbableSpawnCount of 4 costs
    // none because there are no probables. The second joins the pile and is not scattered, so it
    // draws nothing.
    EXPECT_EQ(CountDraws([&] { Drop("Gem"); }), 2);
    EXPECT_EQ(CountDraws([&] { Drop("Gem"); }), 0);
    ASSERT_THAT(GetDrops(), SizeIs(1));

    // The pile holds two Gems of 3 experience, so one kill pays 2 * 3 = 6.
    GetDrops()[0]->Kill(GetWall(), {});
    GetPlayer().ApplyExp();
    EXPECT_EQ(GetPlayer().CurrentExp, 6);
}

// Each drop outside a pile is an actor, and the draws are made in one call.
TEST_F(ActorDropTest, AmountsAndDrawsPastTheMostAreRefusedWhereTheyAreRead) {
    using AppCore::DropActorSpawner;
    // 1001 is one past the limit, and the refusal comes from the parsing itself, before anything
    // is spawned.
    EXPECT_THROW(FromJson<DropActorSpawner>(R"({"ProbableSpawnCount": 1001})"),
                 InvalidDataException);
    EXPECT_THROW(FromJson<DropActorSpawner>(R"({"Inevitables": [{"Amount": 2147483647}]})"),
                 InvalidDataException);
    EXPECT_THROW(FromJson<DropActorSpawner>(R"({"Probables": [{"Amount": 1001}]})"),
                 InvalidDataException);
    const auto most = FromJson<DropActorSpawner>(
        R"({"Inevitables": [{"Amount": 1000}], "ProbableSpawnCount": 1000})");
    EXPECT_EQ(most.Inevitables[0].Amount, AppCore::MostDropsPerEntry);
    EXPECT_EQ(most.ProbableSpawnCount, AppCore::MostProbableDraws);
}

// The draws multiply the largest probable amount, whichever member comes first; amounts of 0 or
// less make nothing and count for nothing.
TEST_F(ActorDropTest, TheDropsOfAKillPastTheMostAreRefusedInEitherOrder) {
    using AppCore::DropActorSpawner;
    // The expected number is the sum of the positive inevitable amounts plus ProbableSpawnCount
    // times the largest probable amount. 10 * 1000 = 10000 still passes, while 11 * 1000 and 1 +
    // 10 * 1000 are refused. In the last case -1000 does not offset the 1000, so 1000 remains.
    struct Case {
        const char* Json;
        std::int64_t MostDrops; // -1: refused
    };
    const Case cases[] = {
        {R"({"Probables": [{"Amount": 1000}, {"Amount": 2}], "ProbableSpawnCount": 10})", 10000},
        {R"({"ProbableSpawnCount": 10, "Probables": [{"Amount": 1000}]})", 10000},
        {R"({"Probables": [{"Amount": 1000}], "ProbableSpawnCount": 11})", -1},
        {R"({"ProbableSpawnCount": 11, "Probables": [{"Amount": 1000}]})", -1},
        {R"({"Inevitables": [{"Amount": 1}], "Probables": [{"Amount": 1000}],)"
         R"( "ProbableSpawnCount": 10})",
         -1},
        {R"({"Probables": [{"Amount": -5}, {"Amount": 0}], "ProbableSpawnCount": 1000})", 0},
        {R"({"Inevitables": [{"Amount": 1000}, {"Amount": -1000}], "ProbableSpawnCount": 1000})",
         1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Json);
        if (c.MostDrops < 0) {
            EXPECT_THROW(FromJson<DropActorSpawner>(c.Json), InvalidDataException);
        } else {
            EXPECT_EQ(FromJson<DropActorSpawner>(c.Json).GetMostDrops(), c.MostDrops);
        }
    }
}

TEST_F(ActorDropTest, WeightsAndAmountsPastThe32BitRangeStopAtItsEnd) {
    // The second weight is cut to what keeps the total within 32 bits, so it is nearly sure.
    Drop("Vast");
    // The weights 1 and 2147483647 would add up to one past the range, so the second counts as
    // 2147483646 and a Gem comes up once in 2147483647 draws.
    ASSERT_THAT(GetDrops(), SizeIs(1));
    EXPECT_EQ(GetDrops()[0]->GetDefine().Name, "Sack");

    ActorDropManager drops;
    drops.Init(GetLogic());
    // 1500000000 * 2 = 3000000000 lies past 2147483647. A product that wrapped round would be
    // negative and could not lift the player to the top level.
    drops.ApplyDrop(GetPlayer(), "Haul", 2);
    drops.UnInit();
    GetPlayer().ApplyExp();
    EXPECT_EQ(GetPlayer().Level, AppCore::ActorLevelManager::Instance().GetMaxLevel());
    EXPECT_THAT(GetErrors(), IsEmpty());
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
