#pragma once

#include <string>
#include <vector>

#include "support/harness.h"

namespace quarvo::testing {

// The catalog number `number` as columns 3-7 hold it: five digits, and from 100,000 on the
// Alpha-5 form (A0001 = 100001; the letters I and O are not used).
inline std::string CatalogText(int number) {
  if (number < 100000) {
    std::string digits = std::to_string(number);
    return std::string(5 - digits.size(), '0') + digits;
  }
  constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ";
  std::string digits = std::to_string(number % 10000);
  return kLetters[static_cast<std::size_t>(number / 10000 - 10)] + std::string(4 - digits.size(), '0') + digits;
}

// A catalogue of `sets` satellites made from the real sample sets taken in turn, each under
// its own catalog number (first, first + 1, ...) with its check digits made right. An older
// download (`older`) holds the same sets dated a year earlier (epoch year 17).
inline std::vector<std::string> CatalogueLines(int sets, int first = 1, bool older = false) {
  const std::vector<std::string> sample = SampleLines();
  const std::size_t sample_sets = sample.size() / 3;
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(sets) * 3);
  for (int i = 0; i < sets; ++i) {
    const std::size_t at = (static_cast<std::size_t>(i) % sample_sets) * 3;
    const std::string catalog = CatalogText(first + i);
    std::string line1 = sample[at + 1];
    std::string line2 = sample[at + 2];
    line1.replace(2, 5, catalog);
    line2.replace(2, 5, catalog);
    if (older) line1.replace(18, 2, "17");
    lines.push_back(sample[at]);
    lines.push_back(WithCheckDigit(line1));
    lines.push_back(WithCheckDigit(line2));
  }
  return lines;
}

inline std::string Catalogue(int sets, int first = 1, bool older = false) {
  return Crlf(CatalogueLines(sets, first, older));
}

// A select file naming the sets of the later half of the catalogue `lines` (catalog number,
// ":" and name), last first, every tenth of them twice, and after every tenth a catalog
// number that no set has: about 0.6 entries a set, so it fits wherever the sets do.
inline std::vector<std::string> SelectLinesNaming(const std::vector<std::string>& lines) {
  std::vector<std::string> select;
  int named = 0;
  for (std::size_t i = lines.size(); i >= 3 && i > lines.size() / 6 * 3; i -= 3) {
    const std::string entry = lines[i - 2].substr(2, 5) + ":" + lines[i - 3];
    select.push_back(entry);
    if (++named % 10 != 0) continue;
    select.push_back(entry);
    select.push_back(CatalogText(300000 + named) + ":NOT IN THE FILE");  // Alpha-5 numbers above the catalogue
  }
  return select;
}

}  // namespace quarvo::testing
