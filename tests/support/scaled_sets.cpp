#include "support/scaled_sets.h"

#include <cstdio>

#include "core/element_columns.h"
#include "support/harness.h"

namespace quarvo::testing {

namespace {

std::string CatalogText(int catalog) {
  char text[8];
  std::snprintf(text, sizeof text, "%05d", catalog % 100000);
  return text;
}

void Put(std::string& line, LineField field, const std::string& text) {
  line.replace(field.offset(), text.size(), text);
}

}  // namespace

std::vector<std::string> ScaledSampleLines(int sets, int first_catalog) {
  const std::vector<std::string> sample = SampleLines();
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(sets) * 3);
  for (int k = 0; k < sets; ++k) {
    // With 199 sample sets, k = 200 gives 200 % 199 = 1 and so index 3, the name line of the
    // second sample set.
    const std::size_t at = static_cast<std::size_t>(k) % (sample.size() / 3) * 3;
    const std::string catalog = CatalogText(first_catalog + k);
    std::string line1 = sample[at + 1];
    std::string line2 = sample[at + 2];
    Put(line1, nasa::kCatalogNumber, catalog);
    Put(line2, nasa::kLine2CatalogNumber, catalog);
    lines.push_back(sample[at]);
    lines.push_back(WithCheckDigit(line1));
    lines.push_back(WithCheckDigit(line2));
  }
  return lines;
}

std::vector<std::string> OlderCopyOf(const std::vector<std::string>& lines) {
  std::vector<std::string> older = lines;
  for (std::size_t i = 1; i < older.size(); i += 3) {
    std::string& line1 = older[i];
    const int year = (line1[nasa::kEpochYear.offset()] - '0') * 10 + line1[nasa::kEpochYear.offset() + 1] - '0';
    char text[4];
    // Adding 99 modulo 100 steps back one year without going negative: 18 becomes 17, and 00
    // becomes 99.
    std::snprintf(text, sizeof text, "%02d", (year + 99) % 100);
    Put(line1, nasa::kEpochYear, text);
    line1 = WithCheckDigit(line1);
  }
  return older;
}

std::vector<std::string> ScaledSelectLines(const std::vector<std::string>& lines) {
  std::vector<std::string> select;
  int named = 0;
  for (std::size_t i = lines.size(); i >= 3 && i > lines.size() / 6 * 3; i -= 3) {
    const std::string entry = lines[i - 2].substr(nasa::kCatalogNumber.offset(), 5) + ":" + lines[i - 3];
    select.push_back(entry);
    if (++named % 10 != 0) continue;
    select.push_back(entry);
    std::string missing = CatalogText(named);
    missing[0] = 'A';  // a catalog number of the letter form, which no set here has
    select.push_back(missing + ":NOT IN THE FILE");
  }
  return select;
}

}  // namespace quarvo::testing
