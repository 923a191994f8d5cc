/*
 * Pins the fixed-width binary format by writing one value of each kind, comparing the bytes with
 * hand-written hex and reading the same bytes back. Writer and reader each keep a position inside
 * a segment, so reads must follow the order of the writes. The later tests check that a refused
 * call moves neither the position nor any data.
 */
#include <gtest/gtest.h>

#include "base/exception.h"
#include "common/crypto/hex_convert.h"
#include "common/serialization/fast_binary_reader.h"
#include "common/serialization/fast_binary_writer.h"

namespace Wallkeep {
namespace {

TEST(FastBinary, EncodesEachKindExactly) {
    const Decimal oneAndAHalf{.Flags = 0x10000, .Low = 15};
    // Numbers are little-endian. The decimal puts its flags word first and 15 (0f) in the third
    // word. A string starts with its count of UTF-16 units, so "a😀" counts 3: 61 and a surrogate
    // pair.
    const Bytes expected = HexConvert::ToBytes(
        "01"
        "3412"
        "feffffff"
        "0000c03f"
        "00000000000000c0"
        "2d4e"
        "00000100000000000f00000000000000"
        "0300000061003dd800de"
        "00000000"
        "0809");
    // Starting at offset 10 of a larger array shows that positions are relative to the segment,
    // not to the array behind it.
    const ByteSegment buffer = ByteSegment(Bytes(100)).Slice(10, std::ssize(expected));
    FastBinaryWriter writer{.Buffer = buffer};
    writer.Write(true);
    writer.Write(std::uint16_t{0x1234});
    writer.Write(-2);
    writer.Write(1.5f);
    writer.Write(-2.0);
    writer.Write(u'中');
    writer.Write(oneAndAHalf);
    writer.Write("a😀");
    writer.Write("");
    writer.Write(Bytes{7, 8, 9}, 1, 2);
    EXPECT_EQ(CopyBytes(buffer), expected);
    EXPECT_EQ(writer.Position, buffer.GetCount());

    FastBinaryReader reader{.Buffer = expected};
    EXPECT_TRUE(reader.ReadBoolean());
    EXPECT_EQ(reader.ReadUShort(), 0x1234);
    EXPECT_EQ(reader.ReadInt(), -2);
    EXPECT_EQ(reader.ReadFloat(), 1.5f);
    EXPECT_EQ(reader.ReadDouble(), -2.0);
    EXPECT_EQ(reader.ReadChar(), u'中');
    EXPECT_EQ(reader.ReadDecimal(), oneAndAHalf);
    EXPECT_EQ(reader.ReadString(), "a😀");
    EXPECT_EQ(reader.ReadString(), "");
    Bytes run(3);
    reader.Read(run, 1, 2);
    EXPECT_EQ(run, (Bytes{0, 8, 9}));
    EXPECT_TRUE(FastBinaryConverter::ToBoolean(Bytes{2}, 0));
}

// A character is one UTF-16 unit, which `char` cannot hold.
static_assert(FixedWidth<char16_t> && !FixedWidth<char> && !FixedWidth<wchar_t>);

TEST(FastBinary, AnOverrunOfTheSegmentChangesNothing) {
    const ByteSegment whole(Bytes(32));
    const ByteSegment part = whole.Slice(0, 7);
    // Five bytes remain after position 2, while the three writes need 8, 4 + 2 and 6.
    FastBinaryWriter writer{.Position = 2, .Buffer = part};
    EXPECT_THROW(writer.Write(std::int64_t{-1}), ArgumentOutOfRangeException);
    EXPECT_THROW(writer.Write("a"), ArgumentOutOfRangeException);
    EXPECT_THROW(writer.Write(Bytes(6, 1)), ArgumentOutOfRangeException);
    EXPECT_EQ(writer.Position, 2);
    EXPECT_EQ(CopyBytes(whole), Bytes(32));

    FastBinaryReader reader{.Position = 2, .Buffer = part};
    Bytes run(6);
    EXPECT_THROW(reader.ReadDouble(), ArgumentOutOfRangeException);
    EXPECT_THROW(reader.Read(run), ArgumentOutOfRangeException);
    EXPECT_EQ(reader.Position, 2);
    EXPECT_EQ(reader.ReadInt(), 0);
    EXPECT_THROW(FastBinaryConverter::ToShort(part, -1), ArgumentOutOfRangeException);
}

TEST(FastBinary, AHostileStringCountIsRefused) {
    // The counts are, in turn, cut short, one unit too many, overflowing when doubled, negative,
    // and wrapping to zero when doubled.
    for (const char* hex :
         {"010000", "020000006100", "ffffff7f6100", "ffffffff6100", "000000806100"}) {
        const Bytes bytes = HexConvert::ToBytes(hex);
        FastBinaryReader reader{.Buffer = bytes};
        EXPECT_THROW(reader.ReadString(), ArgumentOutOfRangeException) << hex;
        EXPECT_EQ(reader.Position, 0);
    }
}

} // namespace
} // namespace Wallkeep
