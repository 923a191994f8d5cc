/*
 * Plays out whole battles to fix how the fight controller starts, adds and removes actors and
 * darts, and tears down. A typical test takes the battle from the fixture, spawns actors, steps
 * frames and then stops it, comparing the scores noted in Removed with the expected order of
 * removal. Stop leaves the controller in place to be inspected, while EndFight lets it go, after
 * which another may be made.
 */
#include "fight_core/controllers/single_fight_controller.h"

#include <string>
#include <thread>

#include "base/exception.h"
#include "base/process_state.h"
#include "common/random/logic_random.h"
#include "common/random/logic_unique_id.h"
#include "fight_core/actors/actor.h"
#include "fight_core/controllers/fight_root_object.h"
#include "fight_core/controllers/game_logic.h"
#include "fight_core/darts/dart.h"
#include "fight_core/entities/target_tracker.h"
#include "fight_core/frame/logic_looper.h"
#include "fight_core/quad_tree/quad_tree.h"
#include "models/maps/map_manager.h"
#include "tests/support/fight/fight_test.h"

namespace Wallkeep::AppCore {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct SingleFightControllerTest : FightTest {
    SingleFightControllerTest() {
        // A Dragon brings its Tail along as an actor of its own, so spawning one adds two actors.
        AddActors(R"({
            "Wolf": {"Type": "Monster", "Radius": 0.5},
            "Shown": {"Radius": 0.5, "EntityTemplate": "Body"},
            "Tail": {"IsDelayDestroy": true},
            "Dragon": {"ChildParts": [{"Actor": "Tail"}]}
        })");
        AddDefines<DartDefine>(R"({
            "Arrow": {"EntityType": "AppCore.Darts.ForwardDart"},
            "Scorch": {"EntityType": "AppCore.Darts.ForwardDart", "UseAutoFreeResource": true}
        })");
    }

    /// Actors whose scores are 1, 2, 3..., and whose removal is noted by score.
    std::vector<Actor*> SpawnNumbered(int count, std::string_view name = "Wolf") {
        // Each call subscribes once more. Call it once per battle, or every removal would be noted
        // twice.
        GetFight().OnActorRemoved +=
            [this](ISingleFightController&, Actor& actor) { Removed.push_back(actor.GetScore()); };
        std::vector<Actor*> actors;
        for (int i = 1; i <= count; ++i) {
            actors.push_back(&Spawn(name));
            actors.back()->SetScore(static_cast<float>(i));
        }
        return actors;
    }

    Dart* Shoot(Actor& owner, std::string_view name = "Arrow") {
        return GetFight().AddDart(name, owner, nullptr, {}, FixedTargetTracker::Create({0, 0, 9}),
                                  1);
    }

    std::vector<float> Removed;
};

TEST_F(SingleFightControllerTest, TheLowHalfOfTheFightIdSeedsTheBattle) {
    // Only the low 32 bits count, read as a signed int: 0x1'0000'0005 gives 5, and 0xFFFF'FFFF
    // gives -1.
    for (const auto& [fightId, seed] :
         {std::pair<std::int64_t, int>{0x1'0000'0005, 5}, {0xFFFF'FFFF, -1}}) {
        Options.FightId = fightId;
        EXPECT_EQ(StartFight().GetSeedId(), seed);
        EXPECT_EQ(LogicRandom::Instance().NextDouble(), Random(seed).NextDouble());
        EXPECT_EQ(Spawn("Wolf").GetId(), 1);
    }
}

TEST_F(SingleFightControllerTest, AMapNameThatTheMapsLackIsRefusedBeforeTheBattleIsSeeded) {
    SetConfigFile("Maps.json", R"({"Orchard": {"GameType": "ZoRidEVU"}})");
    Models::MapManager::Instance().Start("Maps.json");
    // This controller is a temporary that dies with the statement, so it is not alive when the
    // next ones are made.
    EXPECT_EQ(SingleFightController(App, "Orchard", 7).GetMap()->Name, "Orchard");

    // Puts the generator and the id counter in a known state. The refused constructors must leave
    // both alone: seeding with 7 would change the next number, and a used id would open a gap.
    LogicRandom::Init(3);
    const std::int64_t lastId = LogicUniqueId::NewId();
    for (const auto& [name, message] :
         {std::pair{"Orchad", "Maps.json has no map 'Orchad'; did you mean Orchard?"},
          {"Nobody", "Maps.json has no map 'Nobody'."}}) {
        EXPECT_THAT([&] { SingleFightController(App, name, 7); },
                    testing::ThrowsMessage<InvalidDataException>(testing::StrEq(message)));
    }
    EXPECT_EQ(LogicRandom::Instance().NextDouble(), Random(3).NextDouble());
    EXPECT_EQ(LogicUniqueId::NewId(), lastId + 1);
}

TEST_F(SingleFightControllerTest, KeepsTheActorsOfEachUnionUntilTheyAreDestroyed) {
    SingleFightController& fight = GetFight();
    const std::vector<Actor*> wolves = SpawnNumbered(3);
    // The second call replaces the first, so destroying wolves[0] must not clear the role that
    // wolves[1] now holds. wolves[1] is the plot actor too, and its removal has to clear both
    // roles.
    fight.SetCityWallActor(wolves[0]);
    fight.SetCityWallActor(wolves[1]);
    fight.SetPlotActor(wolves[1]);
    EXPECT_EQ(fight.AddActor("Unknown", 2), nullptr);

    wolves[0]->Destroy();
    EXPECT_EQ(fight.GetCityWallActor(), wolves[1]);
    wolves[1]->DelayDestroy();
    Step();

    EXPECT_THAT(Removed, ElementsAre(1, 2));
    EXPECT_EQ(fight.GetCityWallActor(), nullptr);
    EXPECT_EQ(fight.GetPlotActor(), nullptr);
    EXPECT_EQ(fight.GetActorById(wolves[0]->GetId()), nullptr);
    EXPECT_THAT(fight.GetActorsByUnion(0)->GetValues().ToVector(), ElementsAre(wolves[2]));
    // False means that the callback broke off the loop; with nobody to visit, as for union 1, the
    // result is true.
    EXPECT_FALSE(fight.ForeachActorsByUnion(0, [](Actor&) { return false; }));
    EXPECT_TRUE(fight.ForeachActorsByUnion(1, [](Actor&) { return false; }));
    // Union 1 has no collection at all, while the failed AddActor of an unknown name still left an
    // empty one for union 2.
    EXPECT_EQ(fight.GetActorsByUnion(1), nullptr);
    EXPECT_TRUE(fight.GetActorsByUnion(2)->IsEmpty());
}

TEST_F(SingleFightControllerTest, EveryActorAdvancesTheScaleOffsetsEvenWithoutARootObject) {
    // The Wolf names no EntityTemplate and is spawned only to advance the offsets. The next actor
    // therefore gets 0.9 + 0.4 / 1024 = 0.90039 and 0.9 + 6.8 / 1024 = 0.90664.
    Spawn("Wolf");
    const Vector3 scale = Spawn("Shown").GetTransform()->GetLocalScale();

    EXPECT_EQ(scale, Vector3(1, 0.9f + 2 * 0.2f / 1024, 0.9f + 34 * 0.2f / 1024));
}

TEST_F(SingleFightControllerTest, RegistersScenePartsOnceAndForgetsThemAtTheEnd) {
    SingleFightController& fight = GetFight();
    const auto& root = SceneObject::Create("Root").AddComponent<FightRootObject>();
    IQuadTree* first = fight.GetQuadTree(0);
    const auto second = QuadTreeFactory::CreateQuadTree();
    second->InitQuadTree({0, 0, 8, 8}, 1);
    // Index 0 is taken, so the second tree is refused and the first stays registered.
    EXPECT_THROW(fight.SetQuadTree(0, second, {1, 1}), ArgumentException);
    Step();
    EXPECT_EQ(fight.RootObject.Get(), &root);
    EXPECT_EQ(fight.GetQuadTree(0), first);

    fight.Stop();
    Step();

    EXPECT_EQ(Frames.GetFrameId(), 1u);
    EXPECT_FALSE(fight.RootObject || fight.GetNavigation() || fight.GetPlotInfoInQuadTree(0));
    // True despite a callback that returns false, so no tree was left to visit.
    EXPECT_TRUE(fight.ForeachQuadTrees([](int, IQuadTree&) { return false; }));
}

TEST_F(SingleFightControllerTest, AFrameDestroysFiftyWaitingActorsAndStopTheRest) {
    const std::vector<Actor*> wolves = SpawnNumbered(80);
    for (Actor* wolf : wolves) {
        wolf->DelayDestroy();
    }

    // One frame takes 50 of the 80 waiting actors: the 50th is gone and the 51st still waits. Stop
    // has to release the other 30.
    Step();
    EXPECT_TRUE(wolves[49]->IsDestroyed());
    EXPECT_FALSE(wolves[50]->IsDestroyed());
    GetFight().Stop();
    EXPECT_THAT(GetLeaks(), IsEmpty());
}

TEST_F(SingleFightControllerTest, StopRemovesEachActorOnceFromTheLastToTheFirst) {
    const std::vector<Actor*> wolves = SpawnNumbered(5);
    // Runs while Stop is destroying actor 5, the first in line. Actor 2 goes at once, inside that
    // call; actor 3 is queued and taken ahead of 4. Neither may be removed again when Stop reaches
    // its place.
    wolves[4]->OnDestroy += [&](Actor&) {
        wolves[1]->Destroy();
        wolves[2]->DelayDestroy();
    };

    GetFight().Stop();

    EXPECT_THAT(Removed, ElementsAre(5, 2, 3, 4, 1));
    EXPECT_THAT(GetLeaks(), IsEmpty());
}

TEST_F(SingleFightControllerTest, NothingThatATearDownLeavesReachesTheNextBattle) {
    Actor& dragon = Spawn("Dragon");
    bool ran = false;
    // Posts work and fires a dart in the midst of the tear down. The posted callbacks hold a
    // reference to a local, and one that outlived Stop would set it during the steps of the next
    // battle.
    Subscription lastWords = dragon.OnDestroy.Subscribe([&](Actor& actor) {
        LogicLooper::Instance().Post([&] { ran = true; });
        LogicLooper::Instance().DelayPost([&] { ran = true; }, 1);
        Shoot(actor);
    });

    GetFight().Stop();
    lastWords.Reset();
    EXPECT_THAT(GetLeaks(), IsEmpty());
    StartFight();
    SpawnNumbered(2);
    Step(2);

    EXPECT_FALSE(ran);
    EXPECT_THAT(Removed, IsEmpty());
}

TEST_F(SingleFightControllerTest, TheStepwiseStopRefusesActorsUntilItEnds) {
    SpawnNumbered(5);
    // Each Advance destroys up to two actors, from the last back, so five take three calls, and
    // the call that finishes returns false. In between, AddActor logs an error and returns null.
    LogicRoutine stop = GetFight().StoptCoroutine(2);

    EXPECT_TRUE(stop.Advance());
    EXPECT_THAT(Removed, ElementsAre(5, 4));
    EXPECT_EQ(GetFight().AddActor("Wolf", 0), nullptr);
    EXPECT_TRUE(stop.Advance());
    EXPECT_FALSE(stop.Advance());

    EXPECT_THAT(Removed, ElementsAre(5, 4, 3, 2, 1));
    EXPECT_THAT(GetErrors(), ElementsAre("Can not add actor when fight is stopping!"));
    EXPECT_THAT(GetLeaks(), IsEmpty());
    EXPECT_FALSE(GetFight().StoptCoroutine(2).Advance());
}

TEST_F(SingleFightControllerTest, ABattleThatNeverStartedOrWasLeftHalfStoppedReleasesItsActors) {
    CreateFight();
    Spawn("Dragon");
    // Stop has no effect on a battle that was created but not started; the Dragon and its Tail
    // stay until EndFight.
    GetFight().Stop();
    EXPECT_EQ(GetFight().GetActors().GetCount(), 2);
    EndFight();
    EXPECT_THAT(GetLeaks(), IsEmpty());
    EXPECT_EQ(FightCoreHelper::Instance().FightController, nullptr);

    SpawnNumbered(2);
    // A batch of 0 still removes one actor. The routine is a temporary, dropped half way at the
    // end of this statement, after which the battle takes new actors again.
    GetFight().StoptCoroutine(0).Advance();
    EXPECT_THAT(Removed, ElementsAre(2));
    Spawn("Wolf");
    EndFight();
    // Score 0 is the Wolf spawned after the routine was dropped; as the newest it goes before 1.
    EXPECT_THAT(Removed, ElementsAre(2, 0, 1));
}

TEST_F(SingleFightControllerTest, ALiveBattleRefusesASecondOneAResetAndFramesOfAnotherThread) {
    const auto refused = [](std::string_view mistake) {
        return testing::ThrowsMessage<InvalidOperationException>(testing::AllOf(
            testing::HasSubstr(mistake), testing::HasSubstr(SingleFightController::Rule)));
    };
    SpawnNumbered(2);
    Step();
    // Holding the pointer keeps the generator alive, so a replacement could not reuse its address
    // and pass the comparison below.
    const std::shared_ptr<Random> generator = LogicRandom::Share();

    EXPECT_THAT([&] { SingleFightController second(App, "", 2); },
                refused("A second SingleFightController was made while one lives."));
    EXPECT_THAT([] { ResetProcessState(); },
                testing::ThrowsMessage<InvalidOperationException>(
                    testing::HasSubstr("ResetProcessState was called while a fight controller is "
                                       "alive")));
    std::string failure;
    std::thread([&] {
        // An exception that left the thread function would end the process, so its text is carried
        // out and read after the join.
        try {
            FrameLoopTest::Step();
        } catch (const InvalidOperationException& e) {
            failure = e.what();
        }
    }).join();
    EXPECT_THAT(failure,
                testing::AllOf(testing::HasSubstr("A logic frame was run on another thread "
                                                  "than the one that made the fight "
                                                  "controller."),
                               testing::HasSubstr(SingleFightController::Rule)));

    // Nothing was touched: the battle plays on where it was, and ends as ever.
    EXPECT_EQ(Frames.GetFrameId(), 1u);
    EXPECT_EQ(LogicRandom::Share(), generator);
    // Ids go on after the two wolves, so the refused controller did not restart them.
    EXPECT_EQ(Spawn("Wolf").GetId(), 3);
    Step();
    EXPECT_EQ(Frames.GetFrameId(), 2u);
    EndFight();
    EXPECT_THAT(Removed, ElementsAre(0, 2, 1));

    // Once it has gone, the next one is taken, on any thread.
    std::thread([&] {
        SingleFightController next(App, "", 2);
        next.Start();
        FrameLoopTest::Step();
        next.Stop();
    }).join();
    EXPECT_EQ(Frames.GetFrameId(), 1u);
}

TEST_F(SingleFightControllerTest, ATearDownGoesOnPastAThrowingListenerAndThenThrows) {
    SpawnNumbered(3);
    // Subscribed after the listener of SpawnNumbered, which therefore notes 2 before this one
    // throws. The exception leaves Stop only when actor 1 is gone too.
    GetFight().OnActorRemoved += [](ISingleFightController&, Actor& actor) {
        if (actor.GetScore() == 2) {
            throw InvalidOperationException("The view of 2 failed.");
        }
    };

    EXPECT_THAT([&] { GetFight().Stop(); }, testing::ThrowsMessage<InvalidOperationException>(
                                                testing::StrEq("The view of 2 failed.")));

    EXPECT_THAT(Removed, ElementsAre(3, 2, 1));
    EXPECT_TRUE(GetFight().GetActors().IsEmpty());
    EXPECT_THAT(GetLeaks(), IsEmpty());
    StartFight();
    SpawnNumbered(1);
    Step();
    EXPECT_EQ(GetFight().GetActors().GetCount(), 1);
}

TEST_F(SingleFightControllerTest, ADartStandsBesideItsOwnerOrOnThePlotUntilItIsDestroyed) {
    struct Logic : IGameLogic {
        ISingleFightController& GetFightController() const override {
            return FightCoreHelper::GetFightController();
        }
        SkillCardItemManager* GetSkillCardItemManager(const Actor&) override { return nullptr; }
        Transform* GetCurrentPlot() override { return &Plot; }

        Transform& Plot = SceneObject::Create("Plot").GetTransform();
    } logic;
    SingleFightController& fight = GetFight();
    // The battle is given the address of a local, so EndFight has to run before the test returns.
    fight.GameLogic = &logic;
    Transform& stage = SceneObject::Create("Stage").GetTransform();
    Actor& archer = *fight.AddActor("Shown", 0, &stage);
    std::string events;
    fight.OnDartAdded += [&](ISingleFightController&, Dart&) { events += '+'; };
    fight.OnDartRemoved += [&](ISingleFightController&, Dart&) { events += '-'; };

    EXPECT_EQ(Shoot(archer, "Unknown"), nullptr);
    EXPECT_EQ(Shoot(archer)->GetParent(), &stage);
    // Scorch sets UseAutoFreeResource and goes under the plot, whereas Arrow goes under the parent
    // of its owner.
    EXPECT_EQ(Shoot(archer, "Scorch")->GetParent(), &logic.Plot);
    Dart* rootless = Shoot(Spawn("Wolf"));
    EXPECT_EQ(rootless->GetParent(), nullptr);
    EXPECT_EQ(archer.GetDarts().GetCount(), 2);
    archer.Destroy();

    // Three darts were added, as the unknown name made none. Destroying the archer takes its own
    // two along and leaves the one of the Wolf.
    EXPECT_EQ(events, "+++--");
    EXPECT_THAT(fight.GetDarts().GetValues().ToVector(), ElementsAre(rootless));
    EndFight();
}

} // namespace
} // namespace Wallkeep::AppCore
