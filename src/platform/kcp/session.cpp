/*
 * Turns messages into numbered, acknowledged segments and back, driven by the caller's calls and
 * clock. `Send` cuts a message into `_unsent`; a flush moves segments to `_inFlight` as the
 * windows allow, transmits what is new or due, and packs it all into `_datagram` for the output.
 * `Input` applies the peer's acknowledgements and stores its pushes in `_incoming`, from which
 * `Receive` takes whole messages. `_inFlight` and `_incoming` find a segment by its sequence minus
 * that of the front, so elements may leave only at the front.
 */
#include "platform/kcp/session.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "base/exception.h"

namespace Wallkeep::Kcp {

namespace {

constexpr int MinTimeout = 30;
constexpr int MaxTimeout = 60'000;
constexpr int DeadLinkTransmissions = 20;
constexpr int FirstProbeDelay = 7'000;
constexpr int MaxProbeDelay = 120'000;
constexpr std::size_t MaxSpareBuffers = 256;

// Backs off resends and window probes: a timeout of 200 becomes 300, then 450, until the limit
// holds it.
int GrowByHalf(int delay, int limit) {
    return std::min(delay + delay / 2, limit);
}

// Compares by signed difference, so it survives the wrap of the clock: a time of 0xFFFFFFF0 has
// come at 0x10, 32 ms later. The two must lie less than 2^31 ms apart.
bool HasCome(std::uint32_t time, std::uint32_t now) {
    return Difference(now, time) >= 0;
}

} // namespace

Session::Session(const Settings& settings, Output output) : _settings(settings), _output(output) {
    // An MTU of no more than the header would make the segment capacity zero or wrap it, and
    // `Send` divides by that capacity.
    if (settings.Mtu <= SegmentHeader::Size || settings.Interval <= 0 || !output) {
        throw ArgumentException("A KCP session needs room for data, an interval and an output.");
    }
    _datagram.reserve(settings.Mtu);
}

bool Session::Send(Bytes message) {
    if (message.size() > _settings.GetMaxMessageSize()) {
        return false;
    }
    const std::size_t capacity = _settings.GetMaxSegmentData();
    // Rounds up, and gives an empty message one segment so that it still arrives. With 1376 bytes
    // of capacity, 3000 bytes make three segments of 1376, 1376 and 248, whose `Fragment` counts
    // down 2, 1, 0.
    std::size_t fragments = std::max<std::size_t>(1, (message.size() + capacity - 1) / capacity);
    while (fragments-- > 0) {
        const Bytes data = message.first(std::min(message.size(), capacity));
        _unsent.push_back(
            {.Data = CopyToBuffer(data), .Fragment = static_cast<std::uint8_t>(fragments)});
        message = message.subspan(data.size());
    }
    return true;
}

InputResult Session::Input(Bytes datagram, std::uint32_t now) {
    // A datagram may carry several segments. The body runs at least once, so an empty datagram is
    // reported as truncated.
    do {
        if (datagram.size() < SegmentHeader::Size) {
            return InputResult::Truncated;
        }
        const auto header = SegmentHeader::Read(datagram.first<SegmentHeader::Size>());
        datagram = datagram.subspan(SegmentHeader::Size);
        if (const auto result = Validate(header, datagram.size());
            result != InputResult::Accepted) {
            return result;
        }

        _peerWindow = header.Window;
        // This only marks segments. They stay in place until `DropAcknowledged`, so that
        // `NoteEcho` can still find a segment that the `Una` of the same header covers.
        AcknowledgeAllBefore(header.Una);
        if (header.Command == SegmentCommand::Push) {
            AcceptPush(header, datagram.first(header.Length));
        } else if (header.Command == SegmentCommand::Acknowledge) {
            SampleRoundTrip(Difference(now, header.Timestamp));
            NoteEcho(header);
            AcknowledgeOne(header.Sequence);
        } else if (header.Command == SegmentCommand::AskWindow) {
            _mustTellWindow = true;
        }
        DropAcknowledged();
        datagram = datagram.subspan(header.Length);
    } while (!datagram.empty());
    return InputResult::Accepted;
}

// Runs before the header changes any state. The length check also keeps the later `first` and
// `subspan` within the datagram.
InputResult Session::Validate(const SegmentHeader& header, std::size_t bytesLeft) const {
    if (header.Conversation != _settings.Conversation) {
        return InputResult::WrongConversation;
    }
    if (header.Command < SegmentCommand::Push || header.Command > SegmentCommand::TellWindow) {
        return InputResult::UnknownCommand;
    }
    if (header.Length > std::min(bytesLeft, _settings.GetMaxSegmentData())) {
        return InputResult::OverlongLength;
    }
    return InputResult::Accepted;
}

void Session::AcknowledgeAllBefore(std::uint32_t sequence) {
    // A stale sequence wraps to a huge count, so it is ignored like one that was never sent.
    const std::uint32_t count = sequence - _firstInFlight;
    // A count equal to the size is valid: with segments 5 to 7 in flight, a `Una` of 8 gives 3 and
    // acknowledges them all.
    if (count <= _inFlight.size()) {
        for (std::size_t i = 0; i < count; ++i) {
            _inFlight[i].IsAcknowledged = true;
        }
    }
}

void Session::AcknowledgeOne(std::uint32_t sequence) {
    const std::uint32_t index = sequence - _firstInFlight;
    // A repeated acknowledgement stops here, so it cannot count twice towards the skips of earlier
    // segments.
    if (index >= _inFlight.size() || _inFlight[index].IsAcknowledged) {
        return;
    }
    _inFlight[index].IsAcknowledged = true;
    // What left before a segment's resend says nothing about that resend. Counting it would spend
    // all the segment's transmissions on one burst of acknowledgements.
    const std::uint64_t sentAs = _inFlight[index].SentAs;
    std::for_each_n(_inFlight.begin(), index, [sentAs](OutgoingSegment& skipped) {
        if (skipped.SentAs < sentAs) {
            ++skipped.Skips;
        }
    });
}

void Session::NoteEcho(const SegmentHeader& acknowledgement) {
    const std::uint32_t index = acknowledgement.Sequence - _firstInFlight;
    if (index >= _inFlight.size() || _inFlight[index].Transmissions == 0) {
        return;
    }
    // It echoes the time of one of the segment's transmissions.
    const OutgoingSegment& segment = _inFlight[index];
    if (Difference(acknowledgement.Timestamp, segment.FirstSentAt) >= 0 &&
        Difference(segment.LastSentAt, acknowledgement.Timestamp) >= 0) {
        _hasBeenAcknowledged = true;
    }
}

// Stops at the first gap. Segments acknowledged behind it keep their places, because position
// determines the sequence.
void Session::DropAcknowledged() {
    while (!_inFlight.empty() && _inFlight.front().IsAcknowledged) {
        Recycle(std::move(_inFlight.front().Data));
        _inFlight.pop_front();
        ++_firstInFlight;
    }
}

// Smooths the samples into the timeout for first transmissions. With an interval of 10, a first
// sample of 100 gives a variation of 50 and a timeout of 100 + 200 = 300. A second of 60 gives a
// variation of 47, a smoothed value of 95 and a timeout of 283.
void Session::SampleRoundTrip(int milliseconds) {
    if (milliseconds < 0) {
        return;
    }
    const int sample = std::min(milliseconds, MaxTimeout);
    if (_smoothedRoundTrip) {
        _roundTripVariation =
            (3 * _roundTripVariation + std::abs(sample - *_smoothedRoundTrip)) / 4;
        _smoothedRoundTrip = (7 * *_smoothedRoundTrip + sample) / 8;
    } else {
        _roundTripVariation = sample / 2;
        _smoothedRoundTrip = sample;
    }
    const int margin = std::max(_settings.Interval, 4 * _roundTripVariation);
    _timeout = std::clamp(*_smoothedRoundTrip + margin, MinTimeout, MaxTimeout);
}

void Session::AcceptPush(const SegmentHeader& header, Bytes data) {
    const std::int32_t index = Difference(header.Sequence, _firstUnread);
    // Beyond the window the segment is dropped without an acknowledgement, so the peer still has
    // to resend it.
    if (index >= _settings.ReceiveWindow) {
        return;
    }
    // Also for a duplicate: the first acknowledgement may have been lost.
    _acknowledgements.push_back({header.Sequence, header.Timestamp});
    if (index < 0) {
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    // Leaves empty slots for the segments that are missing in between. If 12 comes while 10 is the
    // first unread, it takes slot 2 and nothing is ready; once 10 and 11 have come, all three are.
    if (slot >= _incoming.size()) {
        _incoming.resize(slot + 1);
    }
    if (!_incoming[slot].HasArrived) {
        _incoming[slot] = {CopyToBuffer(data), header.Fragment, true};
    }
    while (_readyCount < _incoming.size() && _incoming[_readyCount].HasArrived) {
        ++_readyCount;
    }
}

std::optional<std::size_t> Session::PeekSize() const {
    // `Fragment` counts the segments that follow, so a front with 2 needs three ready ones.
    if (_readyCount == 0 || _readyCount <= _incoming.front().Fragment) {
        return std::nullopt;
    }
    std::size_t size = 0;
    for (std::size_t i = 0; i <= _incoming.front().Fragment; ++i) {
        size += _incoming[i].Data.size();
    }
    return size;
}

bool Session::Receive(std::span<std::uint8_t> buffer) {
    const auto size = PeekSize();
    if (!size || *size > buffer.size()) {
        return false;
    }
    // Checked before anything is removed: a peer that was told of a full window has stopped
    // sending new segments and must hear that it has opened.
    if (GetFreeSlots() == 0) {
        _mustTellWindow = true;
    }
    auto end = buffer.begin();
    for (int left = _incoming.front().Fragment; left >= 0; --left) {
        end = std::ranges::copy(_incoming.front().Data, end).out;
        Recycle(std::move(_incoming.front().Data));
        _incoming.pop_front();
        // Moves together with `_readyCount`, so that their sum, which goes out as `Una`, is
        // unchanged by reading.
        ++_firstUnread;
        --_readyCount;
    }
    return true;
}

void Session::Update(std::uint32_t now) {
    if (Check(now) == now) {
        _nextIntervalAt = now + _settings.Interval;
        Flush(now);
    }
}

std::uint32_t Session::Check(std::uint32_t now) const {
    int delay = _nextIntervalAt ? Difference(*_nextIntervalAt, now) : 0;
    // With an interval of 10 and the next flush at 1010, a clock that falls from 1000 to 900
    // leaves a delay of 110. Flushing at once avoids waiting for the old time to return.
    if (delay > _settings.Interval) {
        // The clock was set back.
        return now;
    }
    if (_nextResendAt) {
        delay = std::min(delay, Difference(*_nextResendAt, now));
    }
    return now + std::max(delay, 0);
}

void Session::Flush(std::uint32_t now) {
    FlushAcknowledgements();
    FlushWindowProbes(now);
    AdmitUnsent();
    FlushInFlight(now);
    EmitDatagram();
}

void Session::FlushAcknowledgements() {
    for (const Acknowledgement& acknowledgement : _acknowledgements) {
        Append({.Command = SegmentCommand::Acknowledge,
                .Timestamp = acknowledgement.Timestamp,
                .Sequence = acknowledgement.Sequence});
    }
    _acknowledgements.clear();
}

// The first flush that sees a closed window just starts the delay. Later ones ask when it has run
// out and lengthen it each time; an open window resets it.
void Session::FlushWindowProbes(std::uint32_t now) {
    if (_peerWindow != 0) {
        _probeDelay = 0;
    } else if (_probeDelay == 0) {
        _probeDelay = FirstProbeDelay;
        _probeAt = now + _probeDelay;
    } else if (HasCome(_probeAt, now)) {
        _probeDelay = GrowByHalf(_probeDelay, MaxProbeDelay);
        _probeAt = now + _probeDelay;
        Append({.Command = SegmentCommand::AskWindow});
    }
    if (std::exchange(_mustTellWindow, false)) {
        Append({.Command = SegmentCommand::TellWindow});
    }
}

void Session::AdmitUnsent() {
    const std::size_t window = std::min(_settings.SendWindow, _peerWindow);
    // The queue's size includes acknowledged segments stuck behind a gap, so the window limits the
    // span of sequences. A closed peer window admits nothing new, though segments already in
    // flight are still resent.
    while (!_unsent.empty() && _inFlight.size() < window) {
        _inFlight.push_back(std::move(_unsent.front()));
        _unsent.pop_front();
    }
}

void Session::FlushInFlight(std::uint32_t now) {
    // Rebuilt from the segments still unacknowledged, so that `Check` wakes the caller for the
    // earliest resend.
    _nextResendAt.reset();
    for (std::size_t i = 0; i < _inFlight.size(); ++i) {
        OutgoingSegment& segment = _inFlight[i];
        if (segment.IsAcknowledged) {
            continue;
        }
        if (segment.Transmissions == 0) {
            segment.Timeout = _timeout;
            Transmit(i, now);
        } else if (HasCome(segment.ResendAt, now)) {
            segment.Timeout = GrowByHalf(segment.Timeout, MaxTimeout);
            Transmit(i, now);
        } else if (_settings.FastResend > 0 && segment.Skips >= _settings.FastResend) {
            // An early resend keeps the segment's timeout; only an expired one lengthens it.
            Transmit(i, now);
        }
        if (!_nextResendAt || Difference(segment.ResendAt, *_nextResendAt) < 0) {
            _nextResendAt = segment.ResendAt;
        }
    }
}

// The caller sets `Timeout` first, since the resend time is derived from it. The new `SentAs` and
// cleared `Skips` make fast resend count afresh from this transmission.
void Session::Transmit(std::size_t index, std::uint32_t now) {
    OutgoingSegment& segment = _inFlight[index];
    if (segment.Transmissions == 0) {
        segment.FirstSentAt = now;
    }
    segment.LastSentAt = now;
    segment.ResendAt = now + segment.Timeout;
    segment.SentAs = ++_transmissionCount;
    segment.Skips = 0;
    // The mark is never taken back, and it does not stop further transmissions.
    if (++segment.Transmissions >= DeadLinkTransmissions) {
        _isDead = true;
    }
    Append({.Command = SegmentCommand::Push,
            .Fragment = segment.Fragment,
            .Timestamp = now,
            .Sequence = _firstInFlight + static_cast<std::uint32_t>(index)},
           segment.Data);
}

void Session::Append(SegmentHeader header, Bytes data) {
    // Emits what is packed when the next segment would not fit. At an MTU of 1400, 58 bare headers
    // take 1392 bytes and the 59th starts a new datagram.
    if (_datagram.size() + SegmentHeader::Size + data.size() > _settings.Mtu) {
        EmitDatagram();
    }
    header.Conversation = _settings.Conversation;
    header.Window = GetFreeSlots();
    // Window and `Una` are filled in here, so every kind of segment reports the receive state,
    // with or without an acknowledgement queued.
    header.Una = _firstUnread + _readyCount;
    header.Length = static_cast<std::uint32_t>(data.size());
    header.AppendTo(_datagram);
    _datagram.insert(_datagram.end(), data.begin(), data.end());
}

void Session::EmitDatagram() {
    if (!_datagram.empty()) {
        _output(_datagram);
        _datagram.clear();
    }
}

// Counts only segments that are ready, not those waiting behind a gap. The `min` prevents a wrap
// after the window was made smaller: 6 ready in a window of 4 gives 0.
std::uint16_t Session::GetFreeSlots() const {
    return static_cast<std::uint16_t>(
        _settings.ReceiveWindow - std::min<std::uint32_t>(_readyCount, _settings.ReceiveWindow));
}

Session::Buffer Session::CopyToBuffer(Bytes data) {
    Buffer buffer;
    if (!_spareBuffers.empty()) {
        buffer = std::move(_spareBuffers.back());
        _spareBuffers.pop_back();
    }
    // `assign` replaces the old content and reuses the spare buffer's capacity.
    buffer.assign(data.begin(), data.end());
    return buffer;
}

// Takes over the buffer; one beyond the limit is freed on return.
void Session::Recycle(Buffer buffer) {
    if (_spareBuffers.size() < MaxSpareBuffers) {
        _spareBuffers.push_back(std::move(buffer));
    }
}

} // namespace Wallkeep::Kcp
