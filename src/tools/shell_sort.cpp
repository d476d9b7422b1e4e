#include "tools/shell_sort.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace quarvo {

namespace {

// The passes over positions 0..n-1, exchanging entries of `order` when `greater` says the
// first stands above the second.
template <typename Greater>
void ShellSortOrder(std::vector<int>& order, Greater greater) {
  const int n = static_cast<int>(order.size());
  for (int gap = n / 2; gap > 0; gap /= 2) {
    int limit = n - gap;
    for (;;) {
      int last_exchange = 0;
      for (int i = 1; i <= limit; ++i) {
        if (greater(order[i - 1], order[i - 1 + gap])) {
          std::swap(order[i - 1], order[i - 1 + gap]);
          last_exchange = i;
        }
      }
      if (last_exchange == 0) break;
      limit = last_exchange;
    }
  }
}

}  // namespace

void ShellSortSets(ElementTable& table, SortKey key) {
  const int n = table.count();
  if (n < 2) return;
  // Each key is read once; the passes move positions, and the sets follow at the end.
  std::vector<int> order(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
  if (key == SortKey::kName) {
    // Each name as five words whose first byte is the most significant: compared word by
    // word they order the names as their characters do.
    using NameWords = std::array<std::uint64_t, kNameWidth / 8>;
    std::vector<NameWords> names(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      const char* name = table.at(i + 1).name.data();
      for (std::size_t w = 0; w < names[0].size(); ++w) {
        std::uint64_t word;
        std::memcpy(&word, name + 8 * w, sizeof word);
        if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
        names[static_cast<std::size_t>(i)][w] = word;
      }
    }
    // The passes compare each name's rank among the different names: the same order, equal
    // names equal, in a table small enough to stay in the cache on a large file.
    std::vector<NameWords> distinct = names;
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    std::vector<std::uint32_t> ranks(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < ranks.size(); ++i) {
      ranks[i] =
          static_cast<std::uint32_t>(std::lower_bound(distinct.begin(), distinct.end(), names[i]) - distinct.begin());
    }
    ShellSortOrder(
        order, [&](int a, int b) { return ranks[static_cast<std::size_t>(a)] > ranks[static_cast<std::size_t>(b)]; });
  } else {
    std::vector<double> values(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) values[static_cast<std::size_t>(i)] = SortValue(table.at(i + 1), key);
    ShellSortOrder(
        order, [&](int a, int b) { return values[static_cast<std::size_t>(a)] > values[static_cast<std::size_t>(b)]; });
  }
  std::vector<ElementSet> sorted;
  sorted.reserve(static_cast<std::size_t>(n));
  for (int index : order) sorted.push_back(std::move(table.at(index + 1)));
  for (int i = 0; i < n; ++i) table.at(i + 1) = std::move(sorted[static_cast<std::size_t>(i)]);
}

}  // namespace quarvo
