/*
 * Checks two ways of calling handlers: a listener object that holds its own list, and a static hub
 * that picks handlers by message type. Probes write their number into the vector that the message
 * points to, so the recorded numbers give the order of the calls. A probe's one-time action
 * changes the registrations in the middle of a call. There the two differ: the listener puts
 * additions and removals off until its walk ends, while the hub fails.
 */
#include <algorithm>
#include <functional>
#include <thread>

#include "base/exception.h"
#include "common/messaging/listener.h"
#include "common/messaging/pub_sub_system.h"
#include "tests/support/base/process_test.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Ping {
    std::vector<int>* Calls = nullptr;
};

// Derived from Ping to show that the hub does not pass a derived message to the handlers of its
// base.
struct LoudPing : Ping {};

struct Probe {
    void Hear(const Ping& ping) {
        ping.Calls->push_back(Id);
        if (Once) {
            // Emptied before it is called, so an action that invokes the listener again does not
            // start itself once more.
            std::exchange(Once, nullptr)();
        }
    }

    // Handlers bound to the same probe compare equal, so a newly made one can remove an earlier
    // registration.
    Callback<void(const Ping&)> GetHandler() { return Bind<&Probe::Hear>(this); }

    int Id = 0;
    std::function<void()> Once;
};

class NotificationTest : public ProcessTest {
protected:
    std::vector<int> Invoke() {
        // A nested call clears the record of the outer one too.
        Calls.clear();
        Subject.Invoke({&Calls});
        return Calls;
    }

    std::vector<int> Publish() {
        Calls.clear();
        PubSubSystem::Publish(Ping{&Calls});
        return Calls;
    }

    Listener<const Ping&> Subject;
    std::vector<int> Calls;
    Probe One{1};
    Probe Two{2};
    Probe Three{3};
};

TEST_F(NotificationTest, AListenerRemovesTheOldestRegistration) {
    Subject.Clear();
    Subject.Remove(One.GetHandler());
    Subject.Add(nullptr);
    EXPECT_THAT(Invoke(), IsEmpty());
    for (Probe* probe : {&One, &Two, &One}) {
        Subject.Add(probe->GetHandler());
    }
    Subject.Remove(One.GetHandler());
    Subject.Remove(Three.GetHandler());
    EXPECT_THAT(Invoke(), ElementsAre(2, 1));
}

TEST_F(NotificationTest, AListenerDefersChangesAndAppliesAdditionsFirst) {
    Subject.Add(One.GetHandler());
    Subject.Add(Two.GetHandler());
    // Applied after the walk, additions first: 1, 2 becomes 1, 2, 1, 3, then the oldest 1 and the
    // 3 are removed, which leaves 2, 1. With removals first, Three would remain.
    One.Once = [&] {
        Subject.Remove(One.GetHandler());
        Subject.Add(One.GetHandler());
        Subject.Remove(Three.GetHandler());
        Subject.Add(Three.GetHandler());
    };
    EXPECT_THAT(Invoke(), ElementsAre(1, 2));

    Two.Once = [&] {
        Subject.Remove(One.GetHandler());
        EXPECT_EQ(Subject.GetCount(), 2);
    };
    EXPECT_THAT(Invoke(), ElementsAre(2, 1));
    EXPECT_THAT(Invoke(), ElementsAre(2));
}

TEST_F(NotificationTest, AFailedInvocationLeavesItsChangesToTheNext) {
    Subject.Add(One.GetHandler());
    One.Once = [&] {
        Subject.Add(Two.GetHandler());
        throw Exception("jammed");
    };
    EXPECT_THROW(Invoke(), Exception);
    // Outside a walk this takes effect at once, so Three gets ahead of Two, whose addition waits
    // for the end of the next successful walk.
    Subject.Add(Three.GetHandler());
    EXPECT_THAT(Invoke(), ElementsAre(1, 3));
    EXPECT_THAT(Invoke(), ElementsAre(1, 3, 2));
}

TEST_F(NotificationTest, AListenerChangedUnderItsWalkFails) {
    Subject.Add(One.GetHandler());
    One.Once = [&] {
        // The end of the nested walk also ends the deferral. The addition after it changes the
        // list at once, and the outer walk fails on finding that.
        Invoke();
        Subject.Add(Two.GetHandler());
    };
    EXPECT_THROW(Invoke(), InvalidOperationException);
    EXPECT_THAT(Invoke(), ElementsAre(1, 2));

    // Clear is not deferred, even directly inside a walk.
    One.Once = [&] { Subject.Clear(); };
    EXPECT_THROW(Invoke(), InvalidOperationException);
    EXPECT_THAT(Invoke(), IsEmpty());
}

TEST_F(NotificationTest, AListenerKeepsItsOrderThroughGrowthAndCompaction) {
    // Never resized, as the handlers point to its elements.
    std::vector<Probe> probes(200);
    std::vector<int> expected;
    for (int step = 0; step < 6000; ++step) {
        const int id = (step * step + step / 7) % 200;
        probes[id].Id = id;
        // Phases of 1000 steps alternate: three additions to one removal, then removals alone, so
        // the list grows and shrinks repeatedly. The plain vector serves as the model to compare
        // with.
        const bool isGrowing = step / 1000 % 2 == 0;
        if (isGrowing && step % 4 != 0) {
            Subject.Add(probes[id].GetHandler());
            expected.push_back(id);
        } else {
            Subject.Remove(probes[id].GetHandler());
            if (const auto oldest = std::ranges::find(expected, id); oldest != expected.end()) {
                expected.erase(oldest);
            }
        }
        if (step % 100 == 0) {
            ASSERT_EQ(Invoke(), expected);
        }
    }
}

TEST_F(NotificationTest, TheHubCallsTheHandlersOfExactlyThatTypeInOrder) {
    PubSubSystem::Unsubscribe<Ping>(One.GetHandler());
    PubSubSystem::Subscribe<Ping>(nullptr);
    for (Probe* probe : {&One, &Two, &One}) {
        PubSubSystem::Subscribe<Ping>(probe->GetHandler());
    }
    PubSubSystem::Unsubscribe<Ping>(One.GetHandler());
    // Publishing from within a handler is allowed. Three hears the nested message before One gets
    // the outer one, hence 2, 3, 1.
    Two.Once = [&] {
        PubSubSystem::Subscribe<LoudPing>(Bind<&Probe::Hear>(&Three));
        PubSubSystem::Publish(LoudPing{{&Calls}});
    };
    EXPECT_THAT(Publish(), ElementsAre(2, 3, 1));
}

TEST_F(NotificationTest, AFailureOrAChangedSubscriptionEndsThePublish) {
    PubSubSystem::Subscribe<Ping>(One.GetHandler());
    PubSubSystem::Subscribe<Ping>(Two.GetHandler());
    One.Once = [] { throw IOException("jammed"); };
    EXPECT_THROW(Publish(), IOException);
    EXPECT_THAT(Calls, ElementsAre(1));

    // Unsubscribing during a publish fails it even though no handler is left to call, but the
    // removal itself stands.
    Two.Once = [&] { PubSubSystem::Unsubscribe<Ping>(Two.GetHandler()); };
    EXPECT_THROW(Publish(), InvalidOperationException);
    // Subscriptions are shared between threads: this one sees One alone. The join keeps the
    // threads from using the record at the same time.
    std::jthread([&] { EXPECT_THAT(Publish(), ElementsAre(1)); }).join();
}

} // namespace
} // namespace Wallkeep
