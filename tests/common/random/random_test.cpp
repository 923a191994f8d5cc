/*
 * Pins the random number code to exact values, so that a seed keeps giving the same results. Most
 * tests start from seed 0 and follow its first samples by hand, which makes the number of draws a
 * call takes as important as its result: one draw more or less shifts all that comes after.
 * Selectors, list helpers and the logic generator are checked on the same sequence. Where
 * generators are shared, a draw by one user must show up as a step forward for the other.
 */
#include "common/random/random.h"

#include <climits>
#include <thread>

#include "common/random/logic_unique_id.h"
#include "common/random/probability_selector.h"
#include "common/random/random_extensions.h"
#include "tests/support/common/common_test.h"

namespace Wallkeep {
namespace {

using testing::ElementsAre;

/// How many raw draws `use` takes.
template <class Use>
int CountDraws(Use use) {
    // The value that follows `use` is looked up in a fresh sequence of the same seed, and the
    // values before it are the draws taken. If the next value is 1755192844, the second of seed 0,
    // the count is 1. The generator is held by a shared_ptr because selectors take one.
    const auto used = std::make_shared<Random>(0);
    use(used);
    const int next = used->Next();
    Random fresh(0);
    int count = 0;
    while (fresh.Next() != next) {
        ++count;
    }
    return count;
}

TEST(Random, GivesTheKnownSequences) {
    Random raw(0);
    EXPECT_THAT((std::vector{raw.Next(), raw.Next(), raw.Next()}),
                ElementsAre(1559595546, 1755192844, 1649316166));
    Random bounded(0);
    for (const int expected : {72, 81, 76, 55, 20}) {
        EXPECT_EQ(bounded.Next(0, 100), expected);
    }
    EXPECT_EQ(Random(42).Next(), 1434747710);
    // The sign of a seed is ignored. INT_MIN has no positive counterpart in an int and gives the
    // sequence of INT_MAX.
    EXPECT_EQ(Random(-42).Next(), 1434747710);
    EXPECT_EQ(Random(INT_MIN).Next(), Random(INT_MAX).Next());
    EXPECT_EQ(Random(0).NextDouble(), 0.7262432699679598);
    EXPECT_EQ(Random(0).Next(INT_MIN, INT_MAX), -1559595548);
}

TEST(Random, StaysOnItsSequencePastTheEndOfItsTableAndWhenSeedingOverflows) {
    const auto thousandth = [](int seed) {
        Random random(seed);
        for (int i = 1; i < 1000; ++i) {
            random.Next();
        }
        // The loop has taken 999 draws, so this is the thousandth.
        return random.Next();
    };
    EXPECT_EQ(thousandth(0), 1297201354);
    EXPECT_EQ(thousandth(2000000000), 605194397);
}

TEST(Random, TakesItsDrawEvenWhenTheResultIsCertainButNotWhenItRefuses) {
    EXPECT_EQ(CountDraws([](auto r) { EXPECT_EQ(r->Next(5, 5), 5); }), 1);
    EXPECT_EQ(CountDraws([](auto r) { EXPECT_EQ(r->Next(0), 0); }), 1);
    EXPECT_EQ(CountDraws([](auto r) { r->Next(0, INT_MAX); }), 1);
    // The span is 2147483648, one more than an int can hold, and takes a second draw. The call
    // above has a span of exactly INT_MAX and needs one.
    EXPECT_EQ(CountDraws([](auto r) { r->Next(-1, INT_MAX); }), 2);
    EXPECT_EQ(CountDraws([](auto r) { EXPECT_THROW(r->Next(6, 5), ArgumentException); }), 0);
    EXPECT_EQ(CountDraws([](auto r) { EXPECT_THROW(r->Next(-1), ArgumentException); }), 0);
    EXPECT_EQ(CountDraws([](auto r) { RandomExtensions::Shuffle(*r, std::vector{1}); }), 0);
    const auto pickFromNothing = [](auto r) {
        EXPECT_THROW(RandomExtensions::Range(*r, std::vector<int>()), ArgumentOutOfRangeException);
    };
    // The draw is taken before the empty list is refused, unlike the reversed and negative ranges
    // above, which throw without drawing.
    EXPECT_EQ(CountDraws(pickFromNothing), 1);
}

TEST(RandomExtensions, RoundsEveryStepOfAFloatDrawToAFloat) {
    Random random(0);
    for (const float expected : {4.25292969f, 5.20018291f, 4.6874361f, 2.50487638f, -1.15725517f}) {
        // Compared exactly, so working in double and rounding once at the end is not equivalent.
        // The first value is about 0.7262 * 10.4 - 3.3 = 4.2529.
        EXPECT_EQ(RandomExtensions::Next(random, -3.3f, 7.1f), expected);
    }
}

enum class Side { Back = -1, Left = 1, Right = 2 };
WALLKEEP_ENUM(Side, Back, Left, Right);

TEST(RandomExtensions, DrawsFromTheSequenceInOrder) {
    // The samples of this seed begin 0.726, 0.817, 0.768, 0.558, 0.206.
    const Random start(0);
    Random random = start;
    std::vector list{0, 1, 2, 3, 4};
    RandomExtensions::Shuffle(random, list);
    // Each place, from the front, is swapped with one drawn from itself onward: 0.726 of 5 picks
    // index 3, then 0.817 of the remaining 4 picks index 1 + 3 = 4, and so on. That takes four
    // samples, so the removal below uses the fifth: 0.206 of 5 is index 1, which holds 4.
    EXPECT_THAT(list, ElementsAre(3, 4, 1, 2, 0));
    EXPECT_EQ(RandomExtensions::RangeAndRemove(random, list), 4);
    EXPECT_THAT(list, ElementsAre(3, 1, 2, 0));

    // Assigning `start` rewinds the generator, so each of these calls begins at 0.726. The digits
    // are the first decimals of the five samples.
    EXPECT_EQ(RandomExtensions::Digits(random = start, 5), "78752");
    // 0.726 of 3 members is index 2. Back is there because -1 sorts last as an unsigned value; in
    // declared order it would be Right.
    EXPECT_EQ(RandomExtensions::RangeEnum<Side>(random = start), Side::Back);
    EXPECT_EQ(RandomExtensions::Next(random = start, 1.0, 3.0), 2 * 0.7262432699679598 + 1);
    // The offset is 72, as for any span of 100. Near the top of 64 bits a double cannot tell
    // neighbouring integers apart, so the sum has to be made in integers.
    EXPECT_EQ(RandomExtensions::Next(random = start, UINT64_MAX - 100, UINT64_MAX),
              UINT64_MAX - 28);
}

using LogicRandomTest = CommonTest;

TEST_F(LogicRandomTest, ANewFightRestartsIdsAndLeavesOldSelectorsTheirGenerator) {
    EXPECT_THROW(LogicRandom::Instance(), NullReferenceException);
    LogicRandom::Init(0);
    LogicUniqueId::NewId();
    auto selector = ProbabilitySelector<int>::CreateWithLogicRandom();
    for (int i = 0; i < 100; ++i) {
        // With 100 items of weight 1, item i covers just the draw i, so Select returns the number
        // drawn.
        selector.Add(i, 1);
    }
    EXPECT_EQ(LogicRandom::Instance().Next(100), 72);

    LogicRandom::Init(42);
    LogicUniqueId::Init();
    // The second value of seed 0, after the 72 taken above: the selector still draws from the
    // generator it was created with, not from the one of seed 42.
    EXPECT_EQ(selector.Select(false), 81);
    EXPECT_EQ(LogicRandom::Instance().Next(), 1434747710);
    EXPECT_EQ(LogicUniqueId::NewId(), 1);
    EXPECT_EQ(LogicUniqueId::NewId(), 2);
}

TEST(SafeRandom, GivesEachThreadItsOwnGenerator) {
    std::shared_ptr<Random> other;
    std::thread([&] { other = SafeRandom::Share(); }).join();
    // `other` keeps the generator of the ended thread alive, so its address cannot have been
    // reused for this one.
    EXPECT_NE(other.get(), &SafeRandom::Instance());
}

struct ProbabilitySelectorTest : CommonTest {
    /// Over 'a', 'b' and so on. Out of 100, its draws are 72, 81, 76.
    static ProbabilitySelector<char> Make(std::initializer_list<int> weights,
                                          std::shared_ptr<Random> random = nullptr) {
        ProbabilitySelector<char> selector(random ? random : std::make_shared<Random>(0));
        for (const int weight : weights) {
            selector.Add(static_cast<char>('a' + selector.GetCount()), weight);
        }
        return selector;
    }

    static std::vector<std::string> Ranges(const ProbabilitySelector<char>& selector) {
        std::vector<std::string> ranges;
        for (const auto& item : selector.GetItems()) {
            ranges.push_back(item.ToString());
        }
        return ranges;
    }
};

TEST_F(ProbabilitySelectorTest, ARangeHoldsItsBeginAndNotItsEnd) {
    EXPECT_EQ(Make({73, 0, 27}).Select(false), 'a');
    // The draw is 72. Here 'a' covers 0 to 71 and 'b' is empty, so 72 is the first value of 'c'.
    // With a weight of 73, 'a' still holds it.
    EXPECT_EQ(Make({72, 0, 28}).Select(false), 'c');
}

TEST_F(ProbabilitySelectorTest, RemovalClosesTheGap) {
    auto selector = Make({70, 10, 5, 15});
    // 72 lies in 70 to 80, the range of 'b'. Once it is removed, 'c' moves down from 80 to 70 and
    // the total falls to 90.
    EXPECT_EQ(selector.Select(true), 'b');
    EXPECT_THAT(Ranges(selector), ElementsAre("a - from 0 to 70 (70)", "c - from 70 to 75 (5)",
                                              "d - from 75 to 90 (15)"));
    EXPECT_EQ(selector.GetTotalPercent(), 90);
}

TEST_F(ProbabilitySelectorTest, NothingToChooseDrawsSilentlyAndANegativeTotalLogs) {
    EXPECT_EQ(CountDraws([](auto r) { EXPECT_EQ(Make({}, r).Select(true), '\0'); }), 1);
    EXPECT_THAT(GetLog(), testing::IsEmpty());
    // The total is -1, which is refused before a draw is taken. The error is logged rather than
    // thrown, and the caller gets the default value.
    EXPECT_EQ(CountDraws([](auto r) { EXPECT_EQ(Make({1, -2}, r).Select(true), '\0'); }), 0);
    EXPECT_THAT(GetErrors(), ElementsAre(testing::StartsWith("ArgumentOutOfRangeException")));
}

TEST_F(ProbabilitySelectorTest, ACappedAddKeepsTheTotalWithin32Bits) {
    ProbabilitySelector<char> selector(std::make_shared<Random>(0));
    selector.AddCapped('a', 2000000000);
    // Only 147483647 is left below the largest int, so 'b' is cut to that and 'c' to 0. A negative
    // weight still lowers the total.
    selector.AddCapped('b', 2000000000);
    selector.AddCapped('c', 5);
    selector.AddCapped('d', -5);
    EXPECT_THAT(Ranges(selector), ElementsAre("a - from 0 to 2000000000 (2000000000)",
                                              "b - from 2000000000 to 2147483647 (147483647)",
                                              "c - from 2147483647 to 2147483647 (0)",
                                              "d - from 2147483647 to 2147483642 (-5)"));
    EXPECT_EQ(selector.Select(true), 'a');
}

TEST_F(ProbabilitySelectorTest, ACappedAddNeverWrapsANegativeTotalIntoAPositiveOne) {
    ProbabilitySelector<char> selector(std::make_shared<Random>(0));
    selector.AddCapped('a', -2000000000);
    // The same cap at the lower end: 'b' is cut so that the total stops at the smallest int. A
    // wrapped sum would be positive and let Select choose something.
    selector.AddCapped('b', -2000000000);
    selector.AddCapped('c', 5);
    EXPECT_THAT(Ranges(selector), ElementsAre("a - from 0 to -2000000000 (-2000000000)",
                                              "b - from -2000000000 to -2147483648 (-147483648)",
                                              "c - from -2147483648 to -2147483643 (5)"));
    EXPECT_EQ(selector.Select(true), '\0');
    EXPECT_THAT(GetErrors(), ElementsAre(testing::StartsWith("ArgumentOutOfRangeException")));
}

TEST_F(ProbabilitySelectorTest, AFilteredCopyRebuildsItsRangesAndSharesTheGenerator) {
    const auto doubleAllBut = [](char data, int& percent, char rejected) {
        // The filter gets the weight by reference, so the ranges are built from the doubled
        // values: 14 and 40 instead of 7 and 20.
        percent *= 2;
        return data != rejected;
    };
    auto source = Make({73, 7, 20});
    auto copy = source.CopyWithFilter(doubleAllBut, 'a');
    EXPECT_THAT(Ranges(copy), ElementsAre("b - from 0 to 14 (14)", "c - from 14 to 54 (40)"));
    copy.Select(true);
    // The copy took the draw of 72, which would have been 'a' here. The source gets 81, inside 80
    // to 100.
    EXPECT_EQ(source.Select(false), 'c');
}

} // namespace
} // namespace Wallkeep
