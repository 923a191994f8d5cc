/*
 * Tests the KCP session by hand-made segments and by a simulated network. End joins a session to a
 * list of the datagrams it emits, so a test can read them or hand them to another End. A session
 * has no clock of its own: the time is passed in with each call, which lets tests jump ahead, wrap
 * the 32-bit clock and measure pauses without waiting. The last test runs two sessions against
 * each other over lossy links until the sender has nothing left to deliver.
 */
#include "platform/kcp/session.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>

namespace Wallkeep::Kcp {
namespace {

using Data = std::vector<std::uint8_t>;
using testing::ElementsAre;
using testing::IsEmpty;
using enum SegmentCommand;

/// A session and the datagrams that it has emitted.
struct End {
    // The session keeps a callback bound to this End, so an End must stay at the address where it
    // was made.
    explicit End(const Settings& settings = {}) : Link(settings, Bind<&End::Collect>(this)) {}

    // The datagram is a view into memory of the session, so its bytes are copied.
    void Collect(Session::Bytes datagram) { Sent.emplace_back(datagram.begin(), datagram.end()); }

    // ASSERT_TRUE returns from the function it stands in, which must be void; a failure here ends
    // this helper and not the test that called it.
    void Send(const Data& message) { ASSERT_TRUE(Link.Send(message)); }

    InputResult Input(SegmentHeader header, std::uint32_t now = 0, const Data& data = {}) {
        Data datagram;
        // The size is added to the given length, so a test can make the header lie: a length of 1
        // with two bytes of data announces 3.
        header.Length += static_cast<std::uint32_t>(data.size());
        header.AppendTo(datagram);
        datagram.insert(datagram.end(), data.begin(), data.end());
        return Link.Input(datagram, now);
    }

    std::optional<Data> Receive() {
        Data message(Link.PeekSize().value_or(0));
        return Link.Receive(message) ? std::optional(message) : std::nullopt;
    }

    /// The sequences of the segments of one kind that a flush emits.
    std::vector<std::uint32_t> Flush(SegmentCommand command, std::uint32_t now = 0) {
        // Forgets the datagrams of earlier flushes, so a test that needs them must look before it
        // flushes again.
        Sent.clear();
        Link.Flush(now);
        std::vector<std::uint32_t> sequences;
        for (Session::Bytes rest : Sent) {
            while (!rest.empty()) {
                const auto header = SegmentHeader::Read(rest.first<SegmentHeader::Size>());
                if (header.Command == command) {
                    sequences.push_back(header.Sequence);
                }
                // One datagram can hold several segments; the length in the header leads to the
                // next.
                rest = rest.subspan(SegmentHeader::Size + header.Length);
            }
        }
        return sequences;
    }

    /// The pauses between the next `count` emissions of one kind, counted from `now`.
    std::vector<int> Pauses(SegmentCommand command, std::size_t count, std::uint32_t now,
                            int step) {
        std::vector<int> pauses;
        // The limit ends the search if nothing is sent any more, and the list is then shorter than
        // asked.
        for (int waited = step; pauses.size() < count && waited <= 200'000; waited += step) {
            if (!Flush(command, now += step).empty()) {
                // The loop adds a step right after this, so counting resumes from the emission.
                // Pauses come out in whole steps, rounded up.
                pauses.push_back(std::exchange(waited, 0));
            }
        }
        return pauses;
    }

    Session Link;
    std::vector<Data> Sent;
};

TEST(KcpSession, WritesExactSegments) {
    const Settings settings{.Conversation = 0x11223344, .ReceiveWindow = 0x0102, .Mtu = 26};
    End sender(settings);
    sender.Send({0xA1, 0xA2, 0xA3});
    sender.Link.Flush(0x0A0B0C0D);
    // clang-format off
    ASSERT_THAT(sender.Sent, ElementsAre(
        Data{0x44, 0x33, 0x22, 0x11, 81, 1, 2, 1, 0x0D, 0x0C, 0x0B, 0x0A,
             0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0xA1, 0xA2},
        Data{0x44, 0x33, 0x22, 0x11, 81, 0, 2, 1, 0x0D, 0x0C, 0x0B, 0x0A,
             1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0xA3}));

    End receiver(settings);
    receiver.Link.Input(sender.Sent[0], 5);
    receiver.Link.Flush(6);
    EXPECT_THAT(receiver.Sent, ElementsAre(
        Data{0x44, 0x33, 0x22, 0x11, 82, 0, 1, 1, 0x0D, 0x0C, 0x0B, 0x0A,
             0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    // clang-format on
    EXPECT_FALSE(receiver.Receive());
    receiver.Link.Input(sender.Sent[1], 7);
    EXPECT_EQ(receiver.Receive(), (Data{0xA1, 0xA2, 0xA3}));
}

TEST(KcpSession, RefusesAMessageOfMoreThan255Fragments) {
    End end({.Mtu = 34});
    // An Mtu of 34 less the header of 24 leaves 10 bytes for each fragment, so 2550 bytes make 255
    // fragments and one byte more would need a 256th.
    EXPECT_FALSE(end.Link.Send(Data(2551)));
    EXPECT_TRUE(end.Link.Send(Data(2550)));
    // Exactly 255, so the refused message has left no fragments in the queue.
    EXPECT_EQ(end.Link.GetWaitingCount(), 255u);
}

TEST(KcpSession, RejectsMalformedDatagrams) {
    End end({.Mtu = 30});
    EXPECT_EQ(end.Link.Input(Data(23), 0), InputResult::Truncated);
    EXPECT_EQ(end.Input({.Conversation = 1}), InputResult::WrongConversation);
    EXPECT_EQ(end.Input({.Command = SegmentCommand{80}}), InputResult::UnknownCommand);
    EXPECT_EQ(end.Input({.Command = SegmentCommand{85}}), InputResult::UnknownCommand);
    EXPECT_EQ(end.Input({.Length = 1}, 0, Data(2)), InputResult::OverlongLength);
    EXPECT_EQ(end.Input({.Length = 0xFFFFFFFF}), InputResult::OverlongLength);
    // With an Mtu of 30 a segment carries at most 30 - 24 = 6 bytes, so 7 are refused although the
    // length is true.
    EXPECT_EQ(end.Input({}, 0, Data(7)), InputResult::OverlongLength);
    EXPECT_FALSE(end.Receive());
    EXPECT_THAT(end.Flush(Acknowledge), IsEmpty());
}

TEST(KcpSession, AcknowledgesDuplicatesAndDropsWhatIsBeyondTheWindow) {
    End end({.ReceiveWindow = 2});
    for (const std::uint32_t sequence : {1, 1, 2, 0}) {
        end.Input({.Sequence = sequence}, 0, Data(1, static_cast<std::uint8_t>(sequence)));
    }
    EXPECT_EQ(end.Receive(), Data{0});
    end.Input({.Sequence = 0}, 0, {9});
    // 1 is acknowledged twice, since the first acknowledgement may have been lost. 2 lay beyond
    // the window of 0 and 1 and gets none. The late 0 is acknowledged again, but its new content
    // is ignored.
    EXPECT_THAT(end.Flush(Acknowledge), ElementsAre(1, 1, 0, 0));
    EXPECT_EQ(end.Receive(), Data{1});
    EXPECT_FALSE(end.Receive());
}

TEST(KcpSession, TakesAWiderWindowWhenTold) {
    End end({.ReceiveWindow = 2});
    for (const std::uint32_t sequence : {0, 1, 2, 3}) {
        end.Input({.Window = 9, .Sequence = sequence}, 0, {1});
    }
    EXPECT_THAT(end.Flush(Acknowledge), ElementsAre(0, 1));
    end.Link.SetReceiveWindow(4);
    for (const std::uint32_t sequence : {2, 3}) {
        // 2 and 3 were dropped unacknowledged before, so the peer has to send them again; now they
        // fit beside the two unread messages.
        end.Input({.Window = 9, .Sequence = sequence}, 0, {1});
    }
    EXPECT_THAT(end.Flush(Acknowledge), ElementsAre(2, 3));
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(end.Receive());
    }
}

TEST(KcpSession, NotesWhenThePeerFirstEchoesTheTimeOfASegment) {
    End end;
    for (std::uint8_t message = 0; message < 4; ++message) {
        end.Send({message});
    }
    end.Flush(Push, 100);
    // The second flush comes 200 after the first, when the timeout has run out, so all four
    // segments have left at 100 and again at 300.
    ASSERT_THAT(end.Flush(Push, 300), ElementsAre(0, 1, 2, 3));
    end.Input({.Command = TellWindow, .Window = 9, .Una = 1});
    EXPECT_FALSE(end.Link.HasBeenAcknowledged()) << "anyone can guess an una";
    end.Input({.Command = Acknowledge, .Window = 9, .Timestamp = 99, .Sequence = 1});
    end.Input({.Command = Acknowledge, .Window = 9, .Timestamp = 301, .Sequence = 2});
    EXPECT_FALSE(end.Link.HasBeenAcknowledged()) << "no transmission left at these times";
    // An acknowledgement repeats the time of the segment it answers. Each attempt uses another
    // sequence, as an acknowledged segment is no longer there to compare with.
    end.Input({.Command = Acknowledge, .Window = 9, .Timestamp = 300, .Sequence = 3});
    EXPECT_TRUE(end.Link.HasBeenAcknowledged());
}

TEST(KcpSession, BacksOffByHalfAndDiesAtTheTwentiethTransmission) {
    // 256 before the 32-bit clock wraps, so the first resend comes before the wrap and the second
    // after it.
    const std::uint32_t justBeforeWrap = 0xFFFFFF00;
    End end;
    end.Send({1});
    end.Flush(Push, justBeforeWrap);
    EXPECT_THAT(end.Pauses(Push, 4, justBeforeWrap, 1), ElementsAre(200, 300, 450, 675));
    // The four pauses add up to 1625, where this count goes on. Each is half as long again as the
    // last, until 60'000 caps them.
    EXPECT_EQ(end.Pauses(Push, 14, justBeforeWrap + 1625, 100).back(), 60'000);
    // One first transmission and 4 + 14 resends make 19; the flush below is the twentieth.
    EXPECT_FALSE(end.Link.IsDead());
    end.Flush(Push, 10'000'000);
    EXPECT_TRUE(end.Link.IsDead());
}

TEST(KcpSession, TimesOutByTheMeasuredRoundTrip) {
    for (const auto& [roundTrip, timeout] : {std::pair{100u, 300}, {2u, 30}, {30'000u, 60'000}}) {
        End end;
        // An echoed time of 0 that arrives at roundTrip is the measurement. The first one sets the
        // timeout to three times its value, 300 for 100; 2 gives 30 rather than 6, and 30'000
        // stops at 60'000 rather than 90'000.
        end.Input({.Command = Acknowledge, .Window = 1}, roundTrip);
        end.Send({1});
        end.Flush(Push, roundTrip);
        EXPECT_THAT(end.Pauses(Push, 1, roundTrip, 10), ElementsAre(timeout));
    }
}

TEST(KcpSession, ResendsEarlyOnceForEachRunOfSkips) {
    End end({.FastResend = 2});
    for (int i = 0; i < 5; ++i) {
        end.Send({1});
    }
    end.Flush(Push);
    const auto acknowledge = [&](std::uint32_t sequence) {
        end.Input({.Command = Acknowledge, .Window = 9, .Sequence = sequence});
        return end.Flush(Push);
    };
    EXPECT_THAT(acknowledge(1), IsEmpty());
    // The same acknowledgement again is no new skip of segment 0; only that of 2 makes the second
    // one and triggers the resend. Time stands still at 0, so no timeout interferes.
    EXPECT_THAT(acknowledge(1), IsEmpty());
    EXPECT_THAT(acknowledge(2), ElementsAre(0));
    EXPECT_THAT(acknowledge(3), IsEmpty());
    EXPECT_THAT(acknowledge(4), IsEmpty());

    end.Input({.Command = TellWindow, .Una = 6});
    EXPECT_EQ(end.Link.GetWaitingCount(), 5u) << "an una beyond what was sent means nothing";
    // 1 to 4 were acknowledged but still counted behind the missing 0; once that is confirmed, all
    // five go.
    end.Input({.Command = TellWindow, .Una = 1});
    EXPECT_EQ(end.Link.GetWaitingCount(), 0u);
}

TEST(KcpSession, KeepsToThePeersWindowAndProbesAClosedOne) {
    End end({.SendWindow = 200});
    for (int i = 0; i < 140; ++i) {
        end.Send({1});
    }
    // The peer has not told its window yet, so 128 is assumed, which is less than the send window
    // of 200.
    EXPECT_EQ(end.Flush(Push).size(), 128u);
    end.Input({.Command = TellWindow, .Window = 0, .Una = 128});
    EXPECT_THAT(end.Flush(Push), IsEmpty());
    // A closed window stops all data, so the session has to ask whether it has reopened, or both
    // sides would wait for each other.
    const auto pauses = end.Pauses(AskWindow, 10, 0, 250);
    EXPECT_THAT(std::span(pauses).first(3), ElementsAre(7'000, 10'500, 15'750));
    EXPECT_EQ(pauses.back(), 120'000);
    end.Input({.Command = TellWindow, .Window = 2, .Una = 128});
    EXPECT_THAT(end.Flush(Push), ElementsAre(128, 129));
}

TEST(KcpSession, TellsItsWindowWhenAskedAndWhenItReopens) {
    End end({.ReceiveWindow = 1});
    end.Input({.Command = AskWindow});
    EXPECT_EQ(end.Flush(TellWindow).size(), 1u);
    end.Input({}, 0, {1});
    EXPECT_THAT(end.Flush(TellWindow), IsEmpty());
    end.Receive();
    // Reading the message reopens the full window, and this is told without being asked, so the
    // peer need not wait for its next probe.
    EXPECT_EQ(end.Flush(TellWindow).size(), 1u);
}

/// One direction of a network that loses, repeats and delays a fifth of the datagrams each.
struct BadNetwork {
    void Carry(End& from, End& to, std::uint32_t elapsed, std::uint32_t now) {
        const auto strikes = [this] { return Random() % 5 == 0; };
        for (const Data& datagram : std::exchange(from.Sent, {})) {
            // No copy means loss and two mean repetition; each copy draws its own delay, so
            // datagrams can overtake one another.
            for (int copies = strikes() ? 0 : 1 + strikes(); copies > 0; --copies) {
                // Keyed by elapsed and not by now, because the clock wraps and would upset the
                // order of arrival.
                Travelling.emplace(elapsed + 20 + (strikes() ? Random() % 60 : 0), datagram);
            }
        }
        while (!Travelling.empty() && Travelling.begin()->first <= elapsed) {
            const auto arrived = Travelling.extract(Travelling.begin());
            ASSERT_EQ(to.Link.Input(arrived.mapped(), now), InputResult::Accepted);
        }
    }

    std::mt19937 Random;
    std::multimap<std::uint32_t, Data> Travelling;
};

Data NumberedMessage(int number) {
    // Every hundredth message needs several fragments. The others have at least 2 bytes, room for
    // both halves of the number: 258 has 260 bytes, a 1 in front and 2 in the rest.
    Data message(number % 100 == 0 ? 5000 : 2 + number % 300, static_cast<std::uint8_t>(number));
    message.front() = static_cast<std::uint8_t>(number >> 8);
    return message;
}

TEST(KcpSession, DeliversEveryMessageOnceAndInOrderOverABadNetwork) {
    constexpr int Count = 10'000;
    const Settings settings{.FastResend = 2, .ReceiveWindow = 2048, .Mtu = 1350};
    End sender(settings);
    End receiver(settings);
    // Fixed seeds make the losses the same in every run, so a failure can be repeated.
    BadNetwork out{std::mt19937(1)};
    BadNetwork back{std::mt19937(2)};
    for (int i = 0; i < Count; ++i) {
        sender.Send(NumberedMessage(i));
    }

    int received = 0;
    for (std::uint32_t elapsed = 0; sender.Link.GetWaitingCount() > 0; ++elapsed) {
        const std::uint32_t now = elapsed - 5'000; // The clock wraps on the way.
        sender.Link.Update(now);
        receiver.Link.Update(now);
        out.Carry(sender, receiver, elapsed, now);
        back.Carry(receiver, sender, elapsed, now);
        while (const auto message = receiver.Receive()) {
            // Comparing with the next number catches loss, repetition and wrong order alike.
            ASSERT_EQ(*message, NumberedMessage(received++));
        }
        ASSERT_FALSE(sender.Link.IsDead());
        // Ends the test if the sessions stop making progress, as the loop would otherwise never
        // finish.
        ASSERT_LT(elapsed, 600'000u);
    }
    EXPECT_EQ(received, Count);
}

} // namespace
} // namespace Wallkeep::Kcp
