/*
 * Holds the plain and the concurrent event to the same rules on order, removal, and changes made
 * during a raise. Probes append their number to a shared list as they are called, and Raise clears
 * that list, fires the event and returns the calls. Further tests cover concurrent use and the
 * equality of callbacks.
 */
#include "base/event.h"

#include <gtest/gtest.h>

#include <numeric>
#include <thread>

#include "base/concurrent_event.h"
#include "base/exception.h"

namespace Wallkeep {
namespace {

struct Probe {
    void Note() { Calls->push_back(Id); }

    std::vector<int>* Calls = nullptr;
    int Id = 0;
};

/// The two kinds of event keep one contract.
template <class E>
struct EventContract : testing::Test {
    std::vector<int> Raise() {
        Calls.clear();
        (*Subject)();
        return Calls;
    }

    // Held by pointer so that a handler can destroy the event in the middle of its own raise.
    std::unique_ptr<E> Subject = std::make_unique<E>();
    std::vector<int> Calls;
    Probe One{&Calls, 1};
    Probe Two{&Calls, 2};
};

using EventKinds = testing::Types<Event<>, ConcurrentEvent<>>;
TYPED_TEST_SUITE(EventContract, EventKinds, );

TYPED_TEST(EventContract, RemovesTheLatestAdditionOfAHandler) {
    auto& event = *this->Subject;
    event += Bind<&Probe::Note>(&this->One);
    event += Bind<&Probe::Note>(&this->Two);
    event += Bind<&Probe::Note>(&this->One);
    EXPECT_EQ(this->Raise(), (std::vector{1, 2, 1}));
    event -= Bind<&Probe::Note>(&this->One);
    EXPECT_EQ(this->Raise(), (std::vector{1, 2}));
}

TYPED_TEST(EventContract, ARaiseCallsTheHandlersItBeganWith) {
    auto& event = *this->Subject;
    Subscription once;
    once = event.Subscribe([&] {
        // Must come before the nested raise, which would otherwise call this handler again without
        // end.
        once.Reset();
        event -= Bind<&Probe::Note>(&this->One);
        event += Bind<&Probe::Note>(&this->Two);
        event();
    });
    event += Bind<&Probe::Note>(&this->One);
    // The nested raise sees the new list and calls Two. The outer one then goes on with the
    // handlers it started with, so One is still called despite its removal.
    EXPECT_EQ(this->Raise(), (std::vector{2, 1}));
    EXPECT_EQ(this->Raise(), (std::vector{2}));
}

// Resetting a token, unlike removal with -=, also takes effect in the raise under way: One is
// skipped. Two is still called after the event is gone, and its token is released later still.
TYPED_TEST(EventContract, ATokenCancelsItsCallMidRaiseAndMayOutliveTheEvent) {
    Subscription cancelled;
    *this->Subject += [&] {
        cancelled.Reset();
        this->Subject.reset();
    };
    cancelled = this->Subject->Subscribe(Bind<&Probe::Note>(&this->One));
    const Subscription kept = this->Subject->Subscribe(Bind<&Probe::Note>(&this->Two));
    EXPECT_EQ(this->Raise(), (std::vector{2}));
}

TYPED_TEST(EventContract, AThrowEndsTheRaise) {
    Subscription failing = this->Subject->Subscribe([] { throw Exception("no"); });
    *this->Subject += Bind<&Probe::Note>(&this->One);
    EXPECT_THROW(this->Raise(), Exception);
    // The failing handler was added first, so the throw keeps One from being reached.
    EXPECT_TRUE(this->Calls.empty());
    failing.Reset();
    EXPECT_EQ(this->Raise(), (std::vector{1}));
}

TYPED_TEST(EventContract, ALongListKeepsItsOrderThroughChurn) {
    // Sized once, since the bound handlers hold the addresses of these probes.
    std::vector<Probe> probes(100, this->One);
    std::vector<int> expected;
    unsigned dice = 1;
    for (int step = 0; step < 3000; ++step) {
        // A fixed seed and unsigned wrap-around give the same sequence on each run, so a failure
        // can be repeated.
        dice = dice * 1664525 + 1013904223;
        const int id = static_cast<int>(dice >> 16) % 100;
        probes[id].Id = id;
        // Phases of growth and of shrinking cross the size at which the index appears.
        if ((dice >> 8) % 10 < (step / 500 % 2 == 0 ? 6u : 0u)) {
            *this->Subject += Bind<&Probe::Note>(&probes[id]);
            expected.push_back(id);
        } else {
            *this->Subject -= Bind<&Probe::Note>(&probes[id]);
            if (auto last = std::find(expected.rbegin(), expected.rend(), id);
                last != expected.rend()) {
                // Turns the reverse iterator into a forward one to the same element. With 4, 7, 4
                // and id 4 it erases the last 4, as the event should.
                expected.erase(std::next(last).base());
            }
        }
        ASSERT_EQ(this->Raise(), expected);
    }
}

TEST(ConcurrentEvent, ThreadsSubscribeAndRaiseTogether) {
    ConcurrentEvent<int> event;
    std::atomic<int> total = 0;
    event += [&](int amount) { total += amount; };
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < 4; ++i) {
            threads.emplace_back([&] {
                for (int round = 0; round < 500; ++round) {
                    // Named so that it lives until the round ends, which changes the list while
                    // other threads raise.
                    const Subscription passing = event.Subscribe([](int) {});
                    event(1);
                }
            });
        }
    }
    EXPECT_EQ(total, 2000);
}

TEST(Callback, IsEqualThroughABaseAndASubclass) {
    struct Other {
        int Padding = 0;
    };
    // Other comes first, so the Probe part lies at another address than the whole object; equality
    // has to allow for that.
    struct Derived : Other, Probe {};
    Derived derived;
    const Callback<void()> direct = Bind<&Derived::Note>(&derived);
    EXPECT_EQ(direct, Callback<void()>(Bind<&Probe::Note>(static_cast<Probe*>(&derived))));
    static_assert(sizeof(Event<int>) == sizeof(void*));
}

} // namespace
} // namespace Wallkeep
