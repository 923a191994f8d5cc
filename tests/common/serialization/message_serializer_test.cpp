/*
 * Pins the MessagePack bytes of messages, records, numbers and dates, and the refusal of malformed
 * input. Most cases go through one fixture helper that encodes a value, compares it with hex, then
 * decodes and encodes again. Types keyed by integers become arrays and types keyed by name become
 * maps, and the two may nest. The last tests cover commands, whose payload is itself serialized
 * and whose result comes from a shared pool.
 */
#include "common/serialization/message_serializer.h"

#include <map>

#include "base/date_time.h"
#include "base/text.h"
#include "common/defines/value_param.h"
#include "common/pools/byte_array_pool.h"
#include "common/reflection/attribute_helper.h"
#include "common/serialization/frame_sync_messages.h"
#include "common/serialization/net_message_attribute.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;
using testing::Pair;

// Turns hex pairs parted by single spaces into bytes. Literals split over several lines need the
// space at the seam: "00" joined to "81" would parse as one number and be narrowed to a single
// byte.
Bytes FromHex(std::string_view text) {
    Bytes bytes;
    for (const std::string_view pair : Split(text, ' ')) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(std::string(pair), nullptr, 16)));
    }
    return bytes;
}

struct Report {
    std::optional<std::string> Name;
    int Cache = 0;
    std::optional<FloatParam> Best;
    std::map<int, double> Levels;

    static void DescribeFields(FieldTable<Report>& fields) {
        // Integer keys make the record an array with one slot per written field, so a change in
        // the field order changes the format.
        fields.UseIntegerKeys();
        WALLKEEP_FIELD(fields, Name);
        // A transient field takes up no slot: the default report starts with 93, an array of
        // three, although four fields are listed.
        WALLKEEP_FIELD(fields, Cache).Transient();
        WALLKEEP_FIELD(fields, Best);
        WALLKEEP_FIELD(fields, Levels);
    }
};

/// Keyed by name, around one record keyed by integers.
struct Sighting {
    std::optional<int> Count;
    DateTime Seen;
    float Speed = 0.0f;
    std::map<int, std::string> Notes;
    FrameSyncPackage Package;

    static void DescribeFields(FieldTable<Sighting>& fields) {
        WALLKEEP_FIELD(fields, Count);
        WALLKEEP_FIELD(fields, Seen);
        WALLKEEP_FIELD(fields, Speed);
        WALLKEEP_FIELD(fields, Notes);
        WALLKEEP_FIELD(fields, Package);
    }
};

class Messages : public CommonTest {
protected:
    /// Checks both directions: what the bytes decode to must encode as the same bytes.
    template <class T>
    void ExpectEncoding(const T& value, std::string_view hex) {
        const Bytes bytes = FromHex(hex);
        EXPECT_EQ(Serializer.Serialize(value), bytes) << hex;
        // Comparing bytes again instead of values means that T needs no equality operator.
        EXPECT_EQ(Serializer.Serialize(Serializer.Deserialize<T>(bytes)), bytes) << hex;
    }

    MessageSerializer& Serializer = MessageSerializer::Instance();
};

TEST_F(Messages, FrameSyncMessagesAreArraysInKeyOrder) {
    // Encodes as 92 03 c4 02 aa bb: an array of two, the number 3, then a binary block of two
    // bytes. The cases below wrap this same sequence.
    const Command command{3, ByteSegment(Bytes{0xaa, 0xbb})};
    ExpectEncoding(AddFrameSyncCommandMsg{command}, "91 92 03 c4 02 aa bb");
    ExpectEncoding(RestoreFrameSyncPackagesMsg{300, {{7, 42, command}}},
                   "92 cd 01 2c 91 93 07 2a 92 03 c4 02 aa bb");
    ExpectEncoding(NotifyRestoreFrameSyncPackagesCompletedMsg(), "90");
    // The inner braces make one default package, not an empty list. Its command has no bytes and
    // ends in c0 (nil), not in an empty binary block.
    ExpectEncoding(NotifyCurrentFrameSyncPackagesMsg{1, {{}}}, "92 01 91 93 00 00 92 00 c0");
    // Each number picks its own width: 1 << 32 needs eight bytes, -1 fits in one, and -129 is just
    // below the one-byte range and takes two.
    ExpectEncoding(LogicFrameFightRestoreSyncDataMsg{1LL << 32, -1, -129},
                   "93 cf 00 00 00 01 00 00 00 00 ff d1 ff 7f");

    std::vector<std::pair<int, std::string_view>> ids;
    // Returning true keeps the walk going. The expected list is complete and ordered by id, so a
    // further message found by the walk must be added to it.
    AttributeHelper::Foreach<NetMessageAttribute>([&](const auto& message, const TypeInfo& type) {
        ids.emplace_back(message.Id, type.GetName());
        return true;
    });
    EXPECT_THAT(ids, ElementsAre(Pair(1000, "AddFrameSyncCommandMsg"),
                                 Pair(1001, "RestoreFrameSyncPackagesMsg"),
                                 Pair(1002, "NotifyRestoreFrameSyncPackagesCompletedMsg"),
                                 Pair(1003, "NotifyCurrentFrameSyncPackagesMsg"),
                                 Pair(1004, "LogicFrameFightRestoreSyncDataMsg")));
}

TEST_F(Messages, NoneDiffersFromEmptyAndWholeFloatsStayFloats) {
    ExpectEncoding(Report(), "93 c0 c0 80");
    // The empty name is a0 where the missing one was c0. The 9 in Cache leaves no trace, 1.0f
    // keeps the four-byte form (ca) and -2.0 the eight-byte form (cb), though both are whole
    // numbers.
    ExpectEncoding(Report{"", 9, FloatParam{"a", 1.0f}, {{200, -2.0}}},
                   "93 a0 82 a4 4e 61 6d 65 a1 61 a5 56 61 6c 75 65 ca 3f 80 00 00 "
                   "81 cc c8 cb c0 00 00 00 00 00 00 00");
}

TEST_F(Messages, ANameKeyedRecordIsAMapInTableOrder) {
    const Sighting sighting{std::nullopt,
                            DateTime(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc),
                            0.5f,
                            {{-1, "x"}},
                            FrameSyncPackage{7, 42, {3, ByteSegment(Bytes{0xaa})}}};
    // The missing count is still written as a name with nil, so the map has five entries (85). The
    // package inside stays an array (93) because its own type decides its form.
    ExpectEncoding(sighting,
                   "85 a5 43 6f 75 6e 74 c0 "
                   "a4 53 65 65 6e d6 ff 65 92 00 80 "
                   "a5 53 70 65 65 64 ca 3f 00 00 00 "
                   "a5 4e 6f 74 65 73 81 ff a1 78 "
                   "a7 50 61 63 6b 61 67 65 93 07 2a 92 03 c4 01 aa");
}

TEST_F(Messages, NumbersAndTextsTakeTheirShortestForm) {
    // The values sit at the borders between forms: 127 and -32 are the last that fit in a single
    // byte, while 128, -33, 65536 and -32769 are the first to need the next wider form.
    const std::pair<std::int64_t, const char*> integers[] = {
        {127, "7f"},
        {128, "cc 80"},
        {-32, "e0"},
        {-33, "d0 df"},
        {65536, "ce 00 01 00 00"},
        {-32769, "d2 ff ff 7f ff"},
        {INT64_MIN, "d3 80 00 00 00 00 00 00 00"},
    };
    for (const auto& [value, hex] : integers) {
        ExpectEncoding(value, hex);
    }
    ExpectEncoding(UINT64_MAX, "cf ff ff ff ff ff ff ff ff");

    std::string hex = "bf";
    for (int length = 31; length <= 32; ++length) {
        for (int i = 0; i < length; ++i) {
            hex += " 61";
        }
        ExpectEncoding(std::string(length, 'a'), hex);
        // The first pass uses bf, the one-byte header for 31 characters. A length of 32 no longer
        // fits there, so the second pass starts from d9 and a length byte of 0x20.
        hex = "d9 20";
    }
}

TEST_F(Messages, DatesAreTimestampsInTheirShortestForm) {
    const DateTime newYear(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    ExpectEncoding(newYear, "d6 ff 65 92 00 80");
    ExpectEncoding(newYear.ToLocalTime(), "d6 ff 65 92 00 80");
    // A fraction of a second forces the eight-byte form, with nanoseconds in the upper 30 bits:
    // 500,000,000 shifted left by two is 77 35 94 00.
    ExpectEncoding(newYear + TimeSpan::FromMilliseconds(500), "d7 ff 77 35 94 00 65 92 00 80");
    // The default date lies before 1970, so its seconds are negative and need the twelve-byte
    // form.
    ExpectEncoding(DateTime(), "c7 0c ff 00 00 00 00 ff ff ff f1 88 6e 09 00");
    // A time span is a plain integer of ticks: one millisecond is 10,000, or 0x2710.
    ExpectEncoding(TimeSpan::FromMilliseconds(1), "cd 27 10");
}

// A newer peer may add fields: they are ignored in silence, unlike a content file's.
TEST_F(Messages, APeerMaySendFewerOrMoreFieldsAndIntegersForFloats) {
    EXPECT_EQ(Serializer.Deserialize<Report>(FromHex("91 a1 61")).Name, "a");
    // The third slot holds the integer 2 for a double. The fourth is unknown and is itself an
    // array, so it must be skipped as a whole.
    EXPECT_THAT(Serializer.Deserialize<Report>(FromHex("94 c0 c0 81 01 d0 02 91 c3")).Levels,
                ElementsAre(Pair(1, 2.0)));
    // {"Speed": 1.5, "Colour": 1}
    EXPECT_EQ(Serializer
                  .Deserialize<Sighting>(FromHex("82 a5 53 70 65 65 64 ca 3f c0 00 00 "
                                                 "a6 43 6f 6c 6f 75 72 01"))
                  .Speed,
              1.5f);
    EXPECT_THAT(GetLog(), testing::IsEmpty());
}

TEST_F(Messages, TruncatedAndHostileBytesAreRefused) {
    const Bytes whole = Serializer.Serialize(Report{"name", 0, FloatParam(), {{1, 2.0}}});
    // Every proper prefix must fail, including the empty one, so no cut may pass for a shorter
    // message.
    for (std::size_t size = 0; size < whole.size(); ++size) {
        EXPECT_THROW(Serializer.Deserialize<Report>(ByteSpan(whole).first(size)),
                     InvalidDataException);
    }
    // The first four claim lengths of about four billion with hardly any data behind them. Then
    // come the unused code c1, a byte left over after the message, a number in place of a name,
    // and a map in place of an array.
    for (const char* hex : {"dd ff ff ff ff 00", "df ff ff ff ff 00", "91 db ff ff ff ff 61",
                            "91 c9 ff ff ff ff ff", "c1", "90 00", "91 01", "81 01 01"}) {
        EXPECT_THROW(Serializer.Deserialize<Report>(FromHex(hex)), InvalidDataException) << hex;
    }
    // In turn: seconds beyond any date, a length that no timestamp has, nanoseconds above
    // 999,999,999, and an extension type other than -1.
    for (const char* hex : {"c7 0c ff 00 00 00 00 7f ff ff ff ff ff ff ff", "d5 ff 00 00",
                            "d7 ff ff ff ff fc 00 00 00 00", "d6 01 00 00 00 00"}) {
        EXPECT_THROW(Serializer.Deserialize<DateTime>(FromHex(hex)), InvalidDataException) << hex;
    }

    Bytes bottomless(1'000'000, 0x91);
    bottomless.push_back(0xc0);
    // Matching the text tells the depth limit apart from other refusals with the same exception
    // type, such as an array found where a name belongs.
    EXPECT_THAT([&] { Serializer.Deserialize<Report>(bottomless); },
                testing::ThrowsMessage<InvalidDataException>("The message is nested too deeply."));
}

TEST_F(Messages, ADecodedCommandOwnsItsBytes) {
    Bytes received = FromHex("91 92 03 c4 02 a1 61");
    const Command command = Serializer.Deserialize<AddFrameSyncCommandMsg>(received).Command;
    // Wiping the input before the payload is read would show up if the command still pointed into
    // it.
    std::ranges::fill(received, 0);

    EXPECT_EQ(command.As<std::string>(), "a");
}

TEST_F(Messages, ACommandRentsOnlyItsResultAndMayNotOutgrowTheScratchBuffer) {
    constexpr std::size_t HeaderSize = 3;
    // A binary block of this size has a three-byte header, so header and data fill the scratch
    // buffer exactly and one more byte is refused.
    const Bytes largest(CommandSerializer::MaxBufferSize - HeaderSize);
    EXPECT_THROW(CommandSerializer::Serialize(Bytes(largest.size() + 1)), NotSupportedException);
    ByteArrayPool::Instance().Return(CommandSerializer::Serialize(largest));

    // This result is deliberately not returned to the pool. The report then shows one rent of 16
    // for three used bytes, and nothing from the refused call or the returned buffer.
    EXPECT_EQ(CopyBytes(CommandSerializer::Serialize(300)), FromHex("cd 01 2c"));
    ByteArrayPool::Instance().DumpLeaks();
    EXPECT_THAT(GetWarnings(), ElementsAre("ByteArrayPool Leaks RentCount: 1, RentSize: 16"));
}

} // namespace
} // namespace Wallkeep
