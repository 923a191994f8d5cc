// The input is a script for one session: what the peer sends, what we send, and how time passes.
#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/fuzzer.h"
#include "platform/kcp/session.h"

namespace Wallkeep {
namespace {

// Small limits, so that a short script can fill the windows and split messages. KCP's header takes
// 24 bytes, which leaves 40 of the 64 for data, and the longest message sent below, 255 bytes,
// needs 7 fragments.
constexpr Kcp::Settings Settings{.FastResend = 2, .SendWindow = 8, .ReceiveWindow = 16, .Mtu = 64};

// ConsumeEnum picks from zero up to kMaxValue, so that has to name the last step.
enum class Step { RawDatagram, Segment, Send, Receive, Wait, kMaxValue = Wait };

/// One that passes the session's first checks, with sequences in or near its windows.
Bytes MakeSegment(FuzzedDataProvider& script) {
    // May give fewer bytes than asked for when the script runs out, so Length is taken from what
    // came.
    const Bytes data = script.ConsumeBytes<std::uint8_t>(script.ConsumeIntegralInRange(0, 48));
    // The signed bytes wrap when widened: -1 becomes 0xFFFFFFFF, just before sequence 0, so
    // numbers on both sides of the start are tried.
    const Kcp::SegmentHeader header{
        .Command = Kcp::SegmentCommand{script.ConsumeIntegralInRange<std::uint8_t>(81, 84)},
        .Fragment = script.ConsumeIntegral<std::uint8_t>(),
        .Window = script.ConsumeIntegral<std::uint8_t>(),
        .Timestamp = script.ConsumeIntegral<std::uint32_t>(),
        .Sequence = static_cast<std::uint32_t>(script.ConsumeIntegral<std::int8_t>()),
        .Una = static_cast<std::uint32_t>(script.ConsumeIntegral<std::int8_t>()),
        .Length = static_cast<std::uint32_t>(data.size())};
    Bytes datagram;
    header.AppendTo(datagram);
    datagram.insert(datagram.end(), data.begin(), data.end());
    return datagram;
}

void CheckOutput(ByteSpan datagram) {
    Check(!datagram.empty() && datagram.size() <= Settings.Mtu, "a datagram fits the MTU");
}

} // namespace

void Fuzz(ByteSpan input) {
    FuzzedDataProvider script(input.data(), input.size());
    Kcp::Session session(Settings, Bind<&CheckOutput>());
    auto now = script.ConsumeIntegral<std::uint32_t>();
    // Each turn takes at least one byte to choose its step, so the loop ends.
    while (script.remaining_bytes() > 0) {
        switch (script.ConsumeEnum<Step>()) {
            case Step::RawDatagram:
                session.Input(AsBytes(script.ConsumeRandomLengthString()), now);
                break;
            case Step::Segment:
                session.Input(MakeSegment(script), now);
                break;
            case Step::Send:
                Check(session.Send(Bytes(script.ConsumeIntegral<std::uint8_t>())),
                      "a short message is taken");
                break;
            case Step::Receive:
                if (const auto size = session.PeekSize()) {
                    Bytes message(*size);
                    Check(session.Receive(message), "a message has the size that was announced");
                }
                break;
            case Step::Wait:
                now += script.ConsumeIntegral<std::uint16_t>();
                session.Update(now);
                // Unsigned subtraction holds across the clock's wrap: from 0xFFFFFFFE to 8 is 10.
                // A time before now would come out huge and fail.
                Check(session.Check(now) - now <= Settings.Interval,
                      "the next update is at most one interval away");
                break;
        }
    }
}

} // namespace Wallkeep
