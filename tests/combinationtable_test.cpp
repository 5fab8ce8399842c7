/*
 * Checks the dice table against independent sources: a closed formula, a full enumeration of
 * throws, known values, and properties such as symmetry and row totals. Tests on GeneratedTable
 * rebuild the shared global table first, so none depends on what an earlier one left there.
 */
#include "combinationtable.h"
#include "dicecounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Taken during static initialisation, before any test can have generated the table.
const bool tableWasZeroAtStart = std::all_of(&CombinationTable[0][0], &CombinationTable[0][0] + MaxDice * SumCount,
                                             [](std::int32_t entry) { return entry == 0; });

// Rows must be built in ascending order, since ComputeRow reads the row before.
void generate()
{
    ResetTable();
    for (int n = 2; n <= MaxDice; ++n)
        ComputeRow(n);
}

// Tallies the pip sums of all 6^n throws, read as the digits of a counter in base 6.
std::vector<std::int64_t> enumerateThrows(int n)
{
    // Indexed by the sum itself, with room up to MaxSum whatever n is, so callers can look up any
    // column from 0 on.
    std::vector<std::int64_t> tally(MaxSum + 1);
    std::vector<int> faces(n, 1);
    for (;;) {
        int sum = 0;
        for (int face : faces)
            sum += face;
        ++tally[sum];
        int d = 0;
        // Carries like an odometer: a six goes back to one and the next die advances. With two
        // dice, 6,1 is followed by 1,2. When the carry runs past the last die, the throw was all
        // sixes and the tally is complete.
        while (d < n && faces[d] == Faces)
            faces[d++] = 1;
        if (d == n)
            return tally;
        ++faces[d];
    }
}

std::int64_t power(std::int64_t base, int exponent)
{
    std::int64_t result = 1;
    while (exponent-- > 0)
        result *= base;
    return result;
}

class GeneratedTable : public ::testing::Test
{
protected:
    void SetUp() override { generate(); }
};

} // namespace

// The flag was set during static initialisation, so the result doesn't depend on the order the
// tests run in.
TEST(CombinationTableStart, IsZeroBeforeTheFirstGeneration)
{
    EXPECT_TRUE(tableWasZeroAtStart);
}

TEST(CombinationTableLayout, IsOneContiguousRowMajorRun)
{
    // 11 rows of 72 columns, for sums from -5 to 66.
    static_assert(sizeof(CombinationTable) == 792 * sizeof(std::int32_t));
    EXPECT_EQ(&combinations(1, MinSum), &CombinationTable[0][0]);
    // The last column of a row is directly followed by the first of the next, without padding.
    EXPECT_EQ(&combinations(2, MinSum), &combinations(1, MaxSum) + 1);
    EXPECT_EQ(&combinations(MaxDice, MaxSum), &CombinationTable[0][0] + 791);
}

TEST_F(GeneratedTable, MatchesInclusionExclusionEverywhere)
{
    for (int n = 1; n <= MaxDice; ++n)
        for (int k = MinSum; k <= MaxSum; ++k)
            EXPECT_EQ(combinations(n, k), closedFormCount(n, k)) << "n = " << n << ", k = " << k;
}

TEST_F(GeneratedTable, MatchesEnumerationOfEveryThrow)
{
    // Enumeration grows sixfold with each die; seven dice already take 279,936 throws.
    for (int n = 1; n <= 7; ++n) {
        const auto tally = enumerateThrows(n);
        // The tally has no negative indexes, so the lookback columns below 0 are compared with
        // zero directly.
        for (int k = MinSum; k <= MaxSum; ++k)
            EXPECT_EQ(combinations(n, k), k < 0 ? 0 : tally[k]) << "n = " << n << ", k = " << k;
    }
}

TEST_F(GeneratedTable, IsZeroExactlyOutsideTheReachableSums)
{
    for (int n = 1; n <= MaxDice; ++n)
        for (int k = MinSum; k <= MaxSum; ++k) {
            // n dice show at least n and at most 6n: for two dice, 2 to 12.
            const bool reachable = n <= k && k <= Faces * n;
            EXPECT_EQ(combinations(n, k) > 0, reachable) << "n = " << n << ", k = " << k;
            EXPECT_GE(combinations(n, k), 0) << "n = " << n << ", k = " << k;
        }
}

TEST_F(GeneratedTable, RowsSumToSixToThePowerOfTheDice)
{
    for (int n = 1; n <= MaxDice; ++n) {
        std::int64_t total = 0;
        for (int k = MinSum; k <= MaxSum; ++k)
            total += combinations(n, k);
        EXPECT_EQ(total, power(Faces, n)) << "n = " << n;
    }
}

// Turning each face f into 7 - f pairs the throws of sum k with those of 7n - k. With two dice, 3
// and 11 both have 2 throws.
TEST_F(GeneratedTable, RowsAreSymmetricAboutTheirMiddleSum)
{
    for (int n = 1; n <= MaxDice; ++n)
        for (int k = n; k <= Faces * n; ++k)
            EXPECT_EQ(combinations(n, k), combinations(n, 7 * n - k)) << "n = " << n << ", k = " << k;
}

TEST_F(GeneratedTable, HoldsTheKnownEntries)
{
    struct Entry {
        int n, k;
        std::int32_t count;
    };
    // Some entries lie just outside the reachable sums, such as 7 with one die or 10 with eleven.
    // Eleven dice give 12 in 11 ways, since exactly one of them shows a two.
    const Entry known[] = {
        {1, 1, 1},   {1, 6, 1},    {1, 7, 0},   {2, 2, 1},    {2, 7, 6},   {2, 12, 1},  {3, 10, 27},
        {3, 11, 27}, {4, 14, 146}, {11, 11, 1}, {11, 12, 11}, {11, 66, 1}, {11, 10, 0}, {2, 1, 0},
    };
    for (const auto &e : known)
        EXPECT_EQ(combinations(e.n, e.k), e.count) << "n = " << e.n << ", k = " << e.k;

    const std::int32_t row2[] = {1, 2, 3, 4, 5, 6, 5, 4, 3, 2, 1};
    for (int k = 2; k <= 12; ++k)
        EXPECT_EQ(combinations(2, k), row2[k - 2]) << "k = " << k;
}

// The middle of eleven dice is 77 / 2 = 38.5, so the two sums beside it share the peak.
TEST_F(GeneratedTable, LargestEntryIsAtElevenDiceSums38And39)
{
    const std::int32_t *first = &CombinationTable[0][0];
    const std::int32_t largest = *std::max_element(first, first + MaxDice * SumCount);
    EXPECT_EQ(combinations(11, 38), largest);
    EXPECT_EQ(combinations(11, 39), largest);
    EXPECT_GT(largest, 25'000'000);
    EXPECT_LT(combinations(11, 37), largest);
    EXPECT_LT(combinations(11, 40), largest);
}

TEST_F(GeneratedTable, LookbackColumnsStayZero)
{
    for (int n = 1; n <= MaxDice; ++n)
        for (int k = MinSum; k <= 0; ++k)
            EXPECT_EQ(combinations(n, k), 0) << "n = " << n << ", k = " << k;
}

TEST_F(GeneratedTable, RegenerationGivesTheSameTableWhateverWasThere)
{
    // A copy, because the table itself is overwritten next.
    std::vector<std::int32_t> first(&CombinationTable[0][0], &CombinationTable[0][0] + MaxDice * SumCount);
    // ComputeRow writes only the reachable sums, so the -7 elsewhere disappears only if ResetTable
    // clears the whole table.
    std::fill(&CombinationTable[0][0], &CombinationTable[0][0] + MaxDice * SumCount, -7);
    generate();
    std::vector<std::int32_t> second(&CombinationTable[0][0], &CombinationTable[0][0] + MaxDice * SumCount);
    EXPECT_EQ(first, second);
}
