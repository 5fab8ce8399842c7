#pragma once

#include <cstdint>

// The number of ordered throws of n six-sided dice with pip sum k, by
// inclusion-exclusion: the sum over j of (-1)^j C(n, j) C(k - 6j - 1, n - 1).
inline std::int64_t binomial(int n, int r)
{
    if (r < 0 || r > n)
        return 0;
    std::int64_t result = 1;
    for (int i = 1; i <= r; ++i)
        result = result * (n - r + i) / i;
    return result;
}

inline std::int64_t closedFormCount(int n, int k)
{
    if (k < n || k > 6 * n)
        return 0;
    std::int64_t count = 0;
    for (int j = 0; 6 * j <= k - n; ++j)
        count += (j % 2 ? -1 : 1) * binomial(n, j) * binomial(k - 6 * j - 1, n - 1);
    return count;
}
