/*
 * Checks three small helpers without playing a run: the lookup of registered types by exact name
 * or number, a random shuffle, and the intersection of two rectangles. The shuffle test keeps a
 * second generator with the same seed in step, so it can tell both the result and how many numbers
 * were drawn.
 */
#include "roguelike/entity_type_cache.h"

#include "fight_core/actors/actor_define.h"
#include "roguelike/ai/monster_ai.h"
#include "roguelike/list_extension.h"
#include "roguelike/rect_extension.h"
#include "tests/support/run/run_test.h"

namespace Wallkeep::DuruderuzOdov {
namespace {

using EntityTypeCacheTest = RunTest;

TEST_F(EntityTypeCacheTest, KnowsTheRunsClassesByTheirExactNamesAndNoFiles) {
    const EntityTypeCache cache;
    EXPECT_EQ(cache.GetEntityType("DuruderuzOdov.AI.MonsterAI"),
              &TypeRegistry::Instance().Get<MonsterAI>());
    for (const char* known :
         {"DuruderuzOdov.ActorDrop.ExpDrop", "BomEventCard", "EventCardBase", "AtFightRunTrigger",
          "DoubleCardExecutor", "BloodSettlementHandler", "ExtraEventLotteryProbabilityModifier"}) {
        EXPECT_NE(cache.GetEntityType(known), nullptr) << known;
    }
    // The last two are registered, but no definition may name them.
    for (const char* unknown : {"MonsterAI", "bomeventcard", "AppCore.AI.NothingAI",
                                "DuruderuzOdov.ActorDrop.ActorDrop", "EffectExecutorBase"}) {
        EXPECT_EQ(cache.GetEntityType(unknown), nullptr) << unknown;
    }

    for (int key = 0; key < EntityTypeCache::EntityCount; ++key) {
        EXPECT_NE(cache.GetType(key), nullptr) << key;
    }
    EXPECT_EQ(cache.GetType(-1), nullptr);
    EXPECT_EQ(cache.GetType(EntityTypeCache::EntityCount), nullptr);

    using FileName = EntityTypeCache::FileNameCache<AppCore::ActorDefine>;
    // The file name is set through a static Create, so a cache built earlier sees it as well. The
    // first name stays when a second one is given.
    EXPECT_EQ(cache.GetFileName(typeid(AppCore::ActorDefine)), "");
    FileName::Create("First.json");
    FileName::Create("Second.json");
    EXPECT_EQ(cache.GetFileName(typeid(AppCore::ActorDefine)), "First.json");
    EXPECT_TRUE(cache.GetDefinesFileName().empty());
}

TEST(ListExtension, RandomSortDrawsOnceForEachElement) {
    Random random(1);
    Random expected(1);
    std::vector<int> list{0, 1, 2, 3};
    ListExtension::RandomSort(list, random);

    // The list starts as 0 to 3, so the first number drawn is both the index and the value of the
    // element that lands in front.
    EXPECT_EQ(list[0], expected.Next(0, 4));
    EXPECT_THAT(list, testing::UnorderedElementsAre(0, 1, 2, 3));
    for (int draw = 1; draw < 4; ++draw) {
        expected.Next();
    }
    EXPECT_EQ(random.Next(), expected.Next());
}

TEST(RectExtension, RectanglesThatOnlyTouchDoNotOverlap) {
    EXPECT_EQ(RectExtension::Overlaps({0, 0, 10, 10}, {5, 6, 10, 10}), (Rect{5, 6, 5, 4}));
    // The second rectangle begins at x = 10, where the first one ends. The common part would be 0
    // wide, which counts as no overlap.
    EXPECT_EQ(RectExtension::Overlaps({0, 0, 10, 10}, {10, 0, 10, 10}), std::nullopt);
}

} // namespace
} // namespace Wallkeep::DuruderuzOdov
