// Writes a file of element sets made from the sample sets with new catalog numbers, for the
// whole-run measurements of scripts/whole-run-at-scale.py: the same sets the benchmarks use.
// Past the last Alpha-5 number (Z9999 = 339999) the numbers start again from 1, so a file
// of a million sets holds each number about three times.
// Usage: write_scaled_sets SETS FILE
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/catalogue.h"
#include "support/harness.h"

int main(int argc, char** argv) {
  constexpr int kMostSets = 1000000;
  constexpr int kNumbers = 339999;
  const int sets = argc == 3 ? std::atoi(argv[1]) : 0;
  if (sets < 1 || sets > kMostSets) {
    std::fprintf(stderr, "usage: write_scaled_sets SETS FILE (SETS from 1 to %d)\n", kMostSets);
    return 1;
  }
  std::string text;
  for (int done = 0; done < sets; done += kNumbers) {
    text += quarvo::testing::Catalogue(std::min(kNumbers, sets - done));
  }
  quarvo::testing::WriteFile(argv[2], text);
  return 0;
}
