#pragma once

#include <string>
#include <vector>

// Files of many thousand sets for the benchmarks and the tests at scale, made from the real
// sample sets: set k (counted from 0) is sample set k modulo 199 with catalog number
// `first_catalog` + k (five digits, so at most 99,999) in both data lines and the check
// digits made right. Nothing of them is kept in the repository.
namespace quarvo::testing {

// The lines of `sets` such sets, three a set.
std::vector<std::string> ScaledSampleLines(int sets, int first_catalog = 1);

// The same sets one year older: each epoch year one less (an older download of the same
// catalogue, for the duplicate check of two joined copies).
std::vector<std::string> OlderCopyOf(const std::vector<std::string>& lines);

// A select file naming the sets of the second half of `lines` (catalog number, ":" and
// name), last first, every tenth of them twice, and after every tenth a catalog number that
// no set has: about 0.6 entries a set, so it fits wherever the sets do.
std::vector<std::string> ScaledSelectLines(const std::vector<std::string>& lines);

}  // namespace quarvo::testing
