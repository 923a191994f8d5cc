/*
 * Checks how long a link lives and what it draws. A link goes with its duration or its owner and
 * destroys the trackers it was given. Its template may load late, and the line then has to show
 * the present points and width. The drawing test keeps hold of the line after the link has ended,
 * to see that the next link gets it without leftovers.
 */
#include "fight_core/links/link.h"

#include "fight_core/entities/target_tracker.h"
#include "platform/engine/line_renderer.h"
#include "tests/fight_core/actors/actor_test.h"

namespace Wallkeep::AppCore {
namespace {

using LinkTest = ActorTest;

TEST_F(LinkTest, EndsWithItsDurationOrItsOwnerAndTakesItsTrackersAlong) {
    AddDefines<LinkDefine, Link>(R"({"Spark": {"Duration": 0.5}, "Chain": {}})");
    Actor& wolf = Spawn("Wolf");
    TargetTracker* tracker = FixedTargetTracker::Create({});
    Watch(tracker->OnDestroy, "tracker");
    Watch(wolf.OnLinkRemoved, "removed");
    wolf.AddLink("Spark", false, tracker, nullptr);
    // Without a duration the link stays until its owner is destroyed.
    const Link& chain = *wolf.AddLink("Chain", false, FixedTargetTracker::Create({}), nullptr);
    Step(14);
    EXPECT_EQ(TakeJournal(), "");
    Step(2);
    // The tracker goes first, and the owner hears of the removal after that.
    EXPECT_EQ(TakeJournal(), "tracker removed");
    wolf.Destroy();
    EXPECT_TRUE(chain.IsDestroyed());
}

TEST_F(LinkTest, ADurationBelowAMillisecondEndsWithTheNextFrame) {
    // So short a time must not count as having no duration, or the link would stay like "Chain"
    // above.
    AddDefines<LinkDefine, Link>(R"({"Flash": {"Duration": 0.0004}})");
    const Link& link =
        *Spawn("Wolf").AddLink("Flash", false, FixedTargetTracker::Create({}), nullptr);
    Step();
    EXPECT_TRUE(link.IsDestroyed());
}

TEST_F(LinkTest, DrawsItsPointsOnceItsTemplateHasLoaded) {
    // Cleared before the link is made, since this test needs the template to be created.
    FightCoreHelper::Instance().IsSimulator = false;
    Resources.Add("Line",
                  R"({"Components": [{"Type": "Engine.LineRenderer", "Points": [{"x": 9}]}]})");
    Resources.HoldLoads();
    AddDefines<LinkDefine, Link>(R"({"Chain": {"EntityTemplate": "Line"}})");
    AddActors(R"({"Mage": {"Radius": 0.5, "FirePoint": {"y": 2}}})");
    Actor& mage = Spawn("Mage");
    Actor& wolf = Spawn("Wolf");
    // Passing true puts the owner's fire point, here (0, 2, 0), in front of the trackers' points.
    // The second tracker follows the wolf.
    Link& link =
        *mage.AddLink("Chain", true, FixedTargetTracker::Create({1, 0, 1}),
                      MovableTargetTracker::Create(&wolf, TargetTrackerPositionMode::Node));
    // Set while the template is still loading; the line must take it over once it exists.
    link.SetWidth(3);
    Step();
    Resources.CompleteLoads();
    wolf.GetNode().SetPosition({4, 0, 4});
    Step(2);

    const auto& line = *link.GetTemplate()->GetComponentInChildren<Engine::LineRenderer>();
    // The point with x = 9 stored in the template has been replaced.
    EXPECT_THAT(line.GetPoints(),
                testing::ElementsAre(IsNear(0, 2, 0), IsNear(1, 0, 1), IsNear(4, 0, 4)));
    EXPECT_EQ(line.StartWidth, 3);
    link.Destroy();
    EXPECT_THAT(line.GetPoints(), testing::IsEmpty());

    mage.AddLink("Chain", false, FixedTargetTracker::Create({2, 0, 2}), nullptr);
    Step();
    // The same line serves the new link. With false and no second tracker one point remains, and
    // the width of 3 is not carried over.
    EXPECT_THAT(line.GetPoints(), testing::ElementsAre(IsNear(2, 0, 2)));
    EXPECT_EQ(line.EndWidth, 0);
}

} // namespace
} // namespace Wallkeep::AppCore
