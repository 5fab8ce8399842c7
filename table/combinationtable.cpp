#include "combinationtable.h"

#include <algorithm>

std::int32_t CombinationTable[MaxDice][SumCount];

void ResetTable()
{
    for (auto &row : CombinationTable)
        std::ranges::fill(row, 0);
    for (int k = 1; k <= Faces; ++k)
        combinations(1, k) = 1;
}

void ComputeRow(std::int32_t n)
{
    // Row 1 is the one-die distribution, so it doubles as the convolution kernel.
    for (int k = n; k <= Faces * n; ++k) {
        std::int32_t sum = 0;
        for (int i = 1; i <= Faces; ++i)
            sum += combinations(n - 1, k - i) * combinations(1, i);
        combinations(n, k) = sum;
    }
}
