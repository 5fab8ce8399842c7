#pragma once

#include <cstdint>

// Counts of ordered outcomes of throwing n six-sided dice with pip sum k,
// for n = 1..MaxDice and k = MinSum..MaxSum. Columns below 1 stay zero and
// give ComputeRow its lookback.
inline constexpr int MaxDice = 11;
inline constexpr int Faces = 6;
inline constexpr int MinSum = 1 - Faces;
inline constexpr int MaxSum = Faces * MaxDice;
inline constexpr int SumCount = MaxSum - MinSum + 1;

// Row-major, one contiguous run: entry (n, k) is CombinationTable[n - 1][k - MinSum].
extern std::int32_t CombinationTable[MaxDice][SumCount];

inline std::int32_t &combinations(int n, int k)
{
    return CombinationTable[n - 1][k - MinSum];
}

// Clears the table and seeds row 1 with the distribution of one die.
void ResetTable();

// Computes row n from rows n - 1 and 1; 2 <= n <= MaxDice, rows before n computed.
void ComputeRow(std::int32_t n);
