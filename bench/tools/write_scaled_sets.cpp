// Writes a file of element sets made from the sample sets with new catalog numbers, for the
// whole-run measurements of scripts/whole-run-at-scale.py: the same sets the benchmarks use.
// Usage: write_scaled_sets SETS FILE
#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/catalogue.h"
#include "support/harness.h"

int main(int argc, char** argv) {
  if (argc != 3 || std::atoi(argv[1]) < 1 || std::atoi(argv[1]) > 99999) {
    std::fprintf(stderr, "usage: write_scaled_sets SETS FILE (SETS from 1 to 99999)\n");
    return 1;
  }
  quarvo::testing::WriteFile(argv[2], quarvo::testing::Crlf(quarvo::testing::CatalogueLines(std::atoi(argv[1]))));
  return 0;
}
