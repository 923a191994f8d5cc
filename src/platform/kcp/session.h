#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

#include "base/callback.h"
#include "platform/kcp/segment_header.h"

namespace Wallkeep::Kcp {

/// `a - b` for sequences and clock values, which wrap: negative when `a` comes before `b`.
constexpr std::int32_t Difference(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::int32_t>(a - b);
}

struct Settings {
    static constexpr std::size_t MaxFragments = 255;

    constexpr std::size_t GetMaxSegmentData() const { return Mtu - SegmentHeader::Size; }
    constexpr std::size_t GetMaxMessageSize() const { return MaxFragments * GetMaxSegmentData(); }

    /// Both ends must agree on it.
    std::uint32_t Conversation = 0;
    /// Milliseconds between the flushes that `Update` makes.
    int Interval = 10;
    /// A segment is resent early once this many later ones were acknowledged; 0 for never.
    int FastResend = 0;
    /// In segments. The receive window must hold the longest message that the peer sends.
    std::uint16_t SendWindow = 128;
    std::uint16_t ReceiveWindow = 256;
    /// The largest datagram, in either direction.
    std::size_t Mtu = 1400;
};

enum class InputResult { Accepted, Truncated, WrongConversation, UnknownCommand, OverlongLength };

/// One end of a KCP conversation: whole messages, reliably and in order, over datagrams that may be
/// lost, repeated or reordered. There is no congestion control.
///
/// It has no socket, thread or clock. Each `now` is the caller's time in milliseconds, and may
/// wrap.
class Session {
public:
    using Bytes = std::span<const std::uint8_t>;
    /// Takes one datagram to transmit. It must neither keep the bytes nor call the session.
    using Output = Callback<void(Bytes)>;

    Session(const Settings& settings, Output output);

    /// Queues a message for the next flush. False when it is larger than the settings allow.
    [[nodiscard]] bool Send(Bytes message);

    /// Takes a datagram from the peer. The segments ahead of a rejected one have had their effect.
    InputResult Input(Bytes datagram, std::uint32_t now);
    /// The size of the next message, once all of it has arrived.
    std::optional<std::size_t> PeekSize() const;
    /// Moves the next message into `buffer`. False when there is none or it does not fit.
    bool Receive(std::span<std::uint8_t> buffer);

    /// Flushes if the time that `Check` names has come.
    void Update(std::uint32_t now);
    /// When `Update` next has work: not before `now`, and at most one interval after it.
    std::uint32_t Check(std::uint32_t now) const;
    /// Transmits acknowledgements, window probes, what the window admits and what is due again.
    void Flush(std::uint32_t now);

    /// The peer learns it from the next datagram. Segments already held beyond a smaller window
    /// stay.
    void SetReceiveWindow(std::uint16_t segments) { _settings.ReceiveWindow = segments; }

    /// Segments that are unsent or unacknowledged.
    std::size_t GetWaitingCount() const { return _unsent.size() + _inFlight.size(); }
    /// Whether the peer has acknowledged a segment of this end's with the time at which it left,
    /// and so shown that it receives what is sent to it. `Una` alone shows nothing, since anyone
    /// can guess it; the time can be guessed too unless the caller's clock starts at a secret.
    bool HasBeenAcknowledged() const { return _hasBeenAcknowledged; }
    /// Whether some segment has been transmitted too often to expect an answer any more.
    bool IsDead() const { return _isDead; }

private:
    static constexpr int InitialTimeout = 200;
    static constexpr std::uint16_t AssumedPeerWindow = 128;

    using Buffer = std::vector<std::uint8_t>;

    struct OutgoingSegment {
        Buffer Data;
        std::uint8_t Fragment = 0;
        bool IsAcknowledged = false;
        int Transmissions = 0;
        int Timeout = 0;
        std::uint32_t FirstSentAt = 0;
        std::uint32_t LastSentAt = 0;
        std::uint32_t ResendAt = 0;
        /// The place of its latest transmission among all of the session's.
        std::uint64_t SentAs = 0;
        /// Acknowledgements since then of segments that left after it.
        int Skips = 0;
    };

    struct IncomingSegment {
        Buffer Data;
        std::uint8_t Fragment = 0;
        bool HasArrived = false;
    };

    struct Acknowledgement {
        std::uint32_t Sequence = 0;
        std::uint32_t Timestamp = 0;
    };

    InputResult Validate(const SegmentHeader& header, std::size_t bytesLeft) const;
    void AcknowledgeAllBefore(std::uint32_t sequence);
    void AcknowledgeOne(std::uint32_t sequence);
    void NoteEcho(const SegmentHeader& acknowledgement);
    void DropAcknowledged();
    void SampleRoundTrip(int milliseconds);
    void AcceptPush(const SegmentHeader& header, Bytes data);

    void FlushAcknowledgements();
    void FlushWindowProbes(std::uint32_t now);
    void AdmitUnsent();
    void FlushInFlight(std::uint32_t now);
    void Transmit(std::size_t index, std::uint32_t now);
    void Append(SegmentHeader header, Bytes data = {});
    void EmitDatagram();

    std::uint16_t GetFreeSlots() const;
    Buffer CopyToBuffer(Bytes data);
    void Recycle(Buffer buffer);

    Settings _settings;
    Output _output;
    Buffer _datagram;
    std::vector<Buffer> _spareBuffers;
    std::optional<std::uint32_t> _nextIntervalAt;
    bool _isDead = false;

    std::deque<OutgoingSegment> _unsent;
    /// Consecutive sequences, from `_firstInFlight` on.
    std::deque<OutgoingSegment> _inFlight;
    std::uint32_t _firstInFlight = 0;
    std::uint64_t _transmissionCount = 0;
    bool _hasBeenAcknowledged = false;
    std::optional<std::uint32_t> _nextResendAt;

    std::optional<int> _smoothedRoundTrip;
    int _roundTripVariation = 0;
    int _timeout = InitialTimeout;

    std::uint16_t _peerWindow = AssumedPeerWindow;
    /// 0 while the peer's window is open.
    int _probeDelay = 0;
    std::uint32_t _probeAt = 0;
    bool _mustTellWindow = false;

    /// Consecutive sequences, from `_firstUnread` on; the first `_readyCount` have all arrived.
    std::deque<IncomingSegment> _incoming;
    std::uint32_t _firstUnread = 0;
    std::uint32_t _readyCount = 0;
    std::vector<Acknowledgement> _acknowledgements;
};

} // namespace Wallkeep::Kcp
