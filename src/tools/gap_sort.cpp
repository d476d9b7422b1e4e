#include "tools/gap_sort.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quarvo {

namespace {

// The passes over positions 0..n-1, exchanging entries of `order` when `greater` says the
// first stands above the second.
template <typename Greater>
void GapSortOrder(std::vector<int>& order, Greater greater) {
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

void GapSortSets(ElementTable& table, SortKey key) {
  const int n = table.count();
  if (n < 2) return;
  // Each key is read once; the passes move positions, and the sets follow at the end.
  std::vector<int> order(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) order[static_cast<std::size_t>(i)] = i;
  if (key == SortKey::kName) {
    // The passes compare each name's rank among the different names, which orders them as
    // their characters do (code page order, byte by byte) and keeps equal names equal, in a
    // table small enough to stay in the cache on a large file. The different names are found
    // through a hash table and only they are sorted.
    std::unordered_map<std::string_view, std::uint32_t> name_number;
    std::vector<std::string_view> distinct;
    std::vector<std::uint32_t> ranks(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      const std::string_view name = table.at(i + 1).name.view();
      const auto [it, added] = name_number.try_emplace(name, static_cast<std::uint32_t>(distinct.size()));
      if (added) distinct.push_back(name);
      ranks[static_cast<std::size_t>(i)] = it->second;
    }
    std::vector<std::uint32_t> by_name(distinct.size());
    for (std::uint32_t k = 0; k < by_name.size(); ++k) by_name[k] = k;
    std::sort(by_name.begin(), by_name.end(),
              [&](std::uint32_t a, std::uint32_t b) { return distinct[a] < distinct[b]; });
    std::vector<std::uint32_t> rank_of(distinct.size());
    for (std::uint32_t r = 0; r < by_name.size(); ++r) rank_of[by_name[r]] = r;
    for (std::uint32_t& rank : ranks) rank = rank_of[rank];
    GapSortOrder(order,
                 [&](int a, int b) { return ranks[static_cast<std::size_t>(a)] > ranks[static_cast<std::size_t>(b)]; });
  } else {
    std::vector<double> values(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) values[static_cast<std::size_t>(i)] = SortValue(table.at(i + 1), key);
    GapSortOrder(
        order, [&](int a, int b) { return values[static_cast<std::size_t>(a)] > values[static_cast<std::size_t>(b)]; });
  }
  std::vector<ElementSet> sorted;
  sorted.reserve(static_cast<std::size_t>(n));
  for (int index : order) sorted.push_back(std::move(table.at(index + 1)));
  for (int i = 0; i < n; ++i) table.at(i + 1) = std::move(sorted[static_cast<std::size_t>(i)]);
}

}  // namespace quarvo
