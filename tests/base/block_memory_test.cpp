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
        std::memset(pieces[i].Memory, static_cast<int>(i % 251), pieces[i].Size);
    }
}

bool AreMarksIntact(const std::vector<Piece>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto mark = static_cast<std::byte>(i % 251);
        if (!std::all_of(pieces[i].Memory, pieces[i].Memory + pieces[i].Size,
                         [&](std::byte b) { return b == mark; })) {
            return false;
        }
    }
    return true;
}

std::vector<Piece> AllocateMany(int rounds) {
    const struct {
        std::size_t Size;
        std::size_t Alignment;
    } requests[] = {
        {0, 16},      {0, 64},     {1, 1},        {16, 16},      {17, 8},       {48, 32},
        {63, 64},     {64, 64},    {100, 16},     {112, 64},     {4096, 16},    {4097, 16},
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
    void* const other = BlockMemory::Allocate(200, 64);
    void* const again = BlockMemory::Allocate(128, 16);
    EXPECT_NE(other, first) << "another size";
    EXPECT_EQ(again, first) << "the same size, after rounding";
    BlockMemory::Free(other, 200, 64);
    BlockMemory::Free(again, 128, 16);
}

TEST(BlockMemory, RefusesWhatItCannotGive) {
    EXPECT_THROW(BlockMemory::Allocate(64, 128), std::bad_alloc);
    EXPECT_THROW(BlockMemory::Allocate(64, 24), std::bad_alloc);
    if (BlockMemory::UsesOrdinaryHeap()) {
        return; // Where the sanitizer ends the program for a request that large.
    }
    EXPECT_THROW(BlockMemory::Allocate(std::numeric_limits<std::size_t>::max() - 100),
                 std::bad_alloc);
}

TEST(BlockMemory, KeepsPiecesApartAcrossThreads) {
    std::vector<std::vector<Piece>> kept(4);
    std::vector<std::thread> threads;
    for (std::vector<Piece>& pieces : kept) {
        threads.emplace_back([&pieces] {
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

    BlockMemory::UniquePtr<std::vector<int>> boxed =
        BlockMemory::MakeUnique<std::vector<int>>(3, 7);
    EXPECT_THAT(*boxed, testing::ElementsAre(7, 7, 7));
}

} // namespace
} // namespace Wallkeep
