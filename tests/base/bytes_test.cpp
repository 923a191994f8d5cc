/*
 * Pins down the bounds and ownership of byte segments and of the streams that write to them.
 * Slices share one array and count offsets from their own start; a stream given its own bytes can
 * grow, while one over a segment cannot.
 */
#include "base/bytes.h"

#include <gtest/gtest.h>

#include <climits>

#include "base/exception.h"

namespace Wallkeep {
namespace {

TEST(ByteSegment, KeepsItsArrayAliveAndStaysInsideIt) {
    const ByteSegment middle = ByteSegment(Bytes{1, 2, 3, 4, 5}).Slice(1, 3);
    EXPECT_EQ(CopyBytes(middle.Slice(1, 2)), (Bytes{3, 4}));
    EXPECT_EQ(LoadLittleEndian<std::uint16_t>(middle, 1), 0x0403);

    EXPECT_THROW(LoadLittleEndian<std::uint16_t>(middle, 2), ArgumentOutOfRangeException);
    EXPECT_THROW(middle.Slice(-1, 1), ArgumentOutOfRangeException);
    // The sum of these two overflows an int, so the bounds check must not depend on it.
    EXPECT_THROW(middle.Slice(INT_MAX, INT_MAX), ArgumentOutOfRangeException);
    EXPECT_THROW(ByteSegment(nullptr, 0, 0), ArgumentException);
}

TEST(MemoryStream, OverwritesThenGrows) {
    MemoryStream stream(Bytes{1, 2, 3});
    stream.SetPosition(2);
    // Written as FE FF: the first byte replaces the 3, the second extends the stream.
    stream.WriteLittleEndian<std::int16_t>(-2);
    EXPECT_EQ(CopyBytes(stream.GetBytes()), (Bytes{1, 2, 0xFE, 0xFF}));

    stream.SetPosition(2);
    // The refused read must leave the position at 2 for the next one.
    EXPECT_THROW(stream.Read(3), InvalidDataException);
    EXPECT_EQ(stream.ReadLittleEndian<std::int16_t>(), -2);
}

TEST(MemoryStream, OverASegmentCannotGrow) {
    const ByteSegment whole(Bytes(4));
    MemoryStream stream(whole.Slice(1, 2));
    stream.Write(Bytes{7});
    EXPECT_THROW(stream.Write(Bytes{8, 9}), NotSupportedException);
    EXPECT_EQ(CopyBytes(stream.GetBytesBeforePosition()), Bytes{7});
    EXPECT_EQ(CopyBytes(whole), (Bytes{0, 7, 0, 0}));
}

} // namespace
} // namespace Wallkeep
