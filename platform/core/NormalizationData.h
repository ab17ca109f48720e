#pragma once
// The tables of Unicode's canonical normalization that AfxNormalizeNfc works with, written by
// platform/tools/normalization_data.py from the Unicode character database.

#include <cstdint>

// A run of code points of one canonical combining class (other than 0), in ascending order.
struct AfxCombiningRun
{
    std::uint32_t first, last;
    int combiningClass;
};
extern const AfxCombiningRun kAfxCombiningRuns[];
extern const int kAfxCombiningRunCount;

// The canonical decomposition of one level of a character, in ascending order of the character:
// into one character (second is 0) or two; composes when canonical composition makes the
// character of the two again (it is no composition exclusion).
struct AfxDecomposition
{
    std::uint32_t code, first, second;
    int composes;
};
extern const AfxDecomposition kAfxDecompositions[];
extern const int kAfxDecompositionCount;
