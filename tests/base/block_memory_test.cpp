/*
 * Checks that block memory gives aligned, separate pieces, reuses freed ones and keeps threads
 * apart. AllocateMany takes a spread of sizes and alignments, Mark writes a pattern over the
 * pieces, AreMarksIntact reads it back and FreeAll returns them. All pieces must be marked before
 * any is checked, since an overlap shows when a later mark overwrites an earlier one. Expectations
 * about reuse, counts and placement are left out when the ordinary heap serves the requests.
 */
#include "base/block_memory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <thread>
#include <vector>

namespace Wallkeep {
namespace {

// An allocation together with its request, because Free needs the same size and alignment that
// Allocate was given.
struct Piece {
    std::byte* Memory;
    std::size_t Size;
    std::size_t Alignment;
};

bool IsAligned(const void* memory, std::size_t alignment) {
    return reinterpret_cast<std::uintptr_t>(memory) % alignment == 0;
}

/// Fills each piece with a mark of its own, so that pieces that overlap spoil each other's.
void Mark(const std::vector<Piece>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        // The remainder keeps the mark within a byte, so piece 251 would share mark 0 with piece
        // 0. The largest list here has 192 pieces (4 threads, 2 rounds, 24 requests), so each mark
        // is unique.
        std::memset(pieces[i].Memory, static_cast<int>(i % 251), pieces[i].Size);
    }
}

bool AreMarksIntact(const std::vector<Piece>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto mark = static_cast<std::byte>(i % 251);
        // An empty range satisfies all_of, so pieces of size zero pass here and are tested for
        // alignment alone.
        if (!std::all_of(pieces[i].Memory, pieces[i].Memory + pieces[i].Size,
                         [&](std::byte b) { return b == mark; })) {
            return false;
        }
    }
    return true;
}

// Keeps everything allocated until the caller passes the list to FreeAll, so repeated rounds
// cannot get the same piece twice. Several sizes come in pairs, such as 4,096 and 4,097, to try
// both sides of a boundary.
std::vector<Piece> AllocateMany(int rounds) {
    const struct {
        std::size_t Size;
        std::size_t Alignment;
    } requests[] = {
        {0, 16},      {0, 64},     {1, 1},        {16, 16},      {17, 8},       {48, 32},
        {63, 64},     {64, 64},    {100, 16},     {112, 64},     {1024, 64},    {1025, 16},
        {4096, 16},   {4097, 16},  {4160, 64},    {4161, 8},     {5184, 16},    {5185, 64},
        {10'000, 64}, {65'536, 8}, {200'000, 16}, {262'144, 64}, {262'145, 16}, {3'000'000, 64},
    };
    std::vector<Piece> pieces;
    for (int round = 0; round < rounds; ++round) {
        for (const auto& request : requests) {
            auto* memory =
                static_cast<std::byte*>(BlockMemory::Allocate(request.Size, request.Alignment));
            pieces.push_back({memory, request.Size, request.Alignment});
        }
    }
    return pieces;
}

void FreeAll(const std::vector<Piece>& pieces) {
    for (const Piece& piece : pieces) {
        BlockMemory::Free(piece.Memory, piece.Size, piece.Alignment);
    }
}

TEST(BlockMemory, GivesAlignedPiecesThatDoNotOverlap) {
    // The count is a running total, so the difference matters: 3 rounds of 24 requests must add
    // 72, the zero-size ones included.
    const std::uint64_t countBefore = BlockMemory::GetAllocationCount();
    const std::vector<Piece> pieces = AllocateMany(3);
    for (const Piece& piece : pieces) {
        EXPECT_TRUE(IsAligned(piece.Memory, std::max<std::size_t>(piece.Alignment, 16)))
            << piece.Size << " bytes aligned to " << piece.Alignment;
    }
    Mark(pieces);
    EXPECT_TRUE(AreMarksIntact(pieces));
    if (!BlockMemory::UsesOrdinaryHeap()) {
        EXPECT_EQ(BlockMemory::GetAllocationCount() - countBefore, pieces.size());
    }
    FreeAll(pieces);
}

TEST(BlockMemory, ReusesAFreedPieceForARequestOfItsSize) {
    if (BlockMemory::UsesOrdinaryHeap()) {
        GTEST_SKIP() << "The ordinary heap decides for itself.";
    }
    void* const first = BlockMemory::Allocate(120, 64);
    BlockMemory::Free(first, 120, 64);
    // Requested while the freed piece is still available, to show that 200 bytes do not take it.
    // The 128-byte request then does, although it asks for a smaller alignment.
    void* const other = BlockMemory::Allocate(200, 64);
    void* const again = BlockMemory::Allocate(128, 16);
    EXPECT_NE(other, first) << "another size";
    EXPECT_EQ(again, first) << "the same size, after rounding";
    BlockMemory::Free(other, 200, 64);
    BlockMemory::Free(again, 128, 16);

    // From 1 KiB on, pieces are an odd number of lines.
    void* const even = BlockMemory::Allocate(2048);
    BlockMemory::Free(even, 2048);
    // 2,048 bytes are 32 lines and become 33, which is exactly what 2,112 bytes need, so both
    // requests share one size.
    void* const odd = BlockMemory::Allocate(2048 + 64);
    EXPECT_EQ(odd, even);
    BlockMemory::Free(odd, 2048 + 64);
}

TEST(BlockMemory, SpreadsTheSameFieldOfManyObjectsOverTheSetsOfACache) {
    if (BlockMemory::UsesOrdinaryHeap()) {
        GTEST_SKIP() << "The ordinary heap decides for itself.";
    }
    // A cache of 512 KiB with 8 ways of 64-byte lines has 1,024 sets, which the bits above a
    // line's offset choose. Objects of any size, whose fields at one offset all compete for a set
    // beyond its ways, would miss there on every pass.
    constexpr std::size_t Sets = 1024;
    constexpr std::size_t Ways = 8;
    for (const std::size_t size : {std::size_t{1024}, std::size_t{2048}, std::size_t{10'392}}) {
        std::vector<void*> pieces(1000);
        std::vector<int> perSet(Sets);
        for (void*& piece : pieces) {
            // Pieces stay allocated until all are counted, or one address would be reused. Packed
            // 1,024 bytes apart, 16 lines, 1,000 pieces would visit just 64 sets, with up to 16 in
            // each. A step of 17 lines shares no factor with 1,024 and visits a new set each time.
            piece = BlockMemory::Allocate(size, 64);
            ++perSet[reinterpret_cast<std::uintptr_t>(piece) / 64 % Sets];
        }
        EXPECT_LE(std::ranges::max(perSet), static_cast<int>(Ways)) << size << " bytes";
        for (void* piece : pieces) {
            BlockMemory::Free(piece, size, 64);
        }
    }
}

TEST(BlockMemory, RefusesWhatItCannotGive) {
    EXPECT_THROW(BlockMemory::Allocate(64, 128), std::bad_alloc);
    EXPECT_THROW(BlockMemory::Allocate(64, 24), std::bad_alloc);
    if (BlockMemory::UsesOrdinaryHeap()) {
        return; // Where the sanitizer ends the program for a request that large.
    }
    // Adding 101 to this size wraps round to zero, so a sum made from it could look like a small
    // request; it must fail instead.
    EXPECT_THROW(BlockMemory::Allocate(std::numeric_limits<std::size_t>::max() - 100),
                 std::bad_alloc);
}

TEST(BlockMemory, KeepsPiecesApartAcrossThreads) {
    std::vector<std::vector<Piece>> kept(4);
    std::vector<std::thread> threads;
    for (std::vector<Piece>& pieces : kept) {
        threads.emplace_back([&pieces] {
            // The churn makes threads recycle pieces concurrently; the two rounds kept afterwards
            // are compared across threads and freed by the main thread once the others have ended.
            for (int i = 0; i < 50; ++i) {
                FreeAll(AllocateMany(1));
            }
            pieces = AllocateMany(2);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    std::vector<Piece> all;
    for (const std::vector<Piece>& pieces : kept) {
        all.insert(all.end(), pieces.begin(), pieces.end());
    }
    Mark(all);
    EXPECT_TRUE(AreMarksIntact(all));
    FreeAll(all);
}

TEST(BlockMemory, BacksStandardContainers) {
    std::vector<int, BlockAllocator<int>> numbers;
    for (int i = 0; i < 100'000; ++i) {
        numbers.push_back(i);
    }
    EXPECT_EQ(numbers[99'999], 99'999);

    // The arguments reach the constructor in parentheses: three elements of 7, not the list 3, 7.
    BlockMemory::UniquePtr<std::vector<int>> boxed =
        BlockMemory::MakeUnique<std::vector<int>>(3, 7);
    EXPECT_THAT(*boxed, testing::ElementsAre(7, 7, 7));
}

} // namespace
} // namespace Wallkeep
