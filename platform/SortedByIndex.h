#pragma once
// The sorting step both systems' SortedNameList share, over a comparison of
// the names' positions (each system prepares its names once for it).

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <string>
#include <vector>

namespace twindir::platform {

// names in the order of compare(a, b) (negative, zero or positive for the
// names at positions a and b), each name equal to an earlier one dropped:
// the sort is stable, so of equal names the one given first stays.
template <typename Compare>
[[nodiscard]] std::vector<std::string> SortedByIndex(std::vector<std::string> names,
                                                     const Compare& compare) {
  std::vector<std::size_t> index(names.size());
  std::iota(index.begin(), index.end(), std::size_t{0});
  std::stable_sort(index.begin(), index.end(),
                   [&](std::size_t a, std::size_t b) { return compare(a, b) < 0; });
  std::vector<std::string> sorted;
  sorted.reserve(names.size());
  for (std::size_t i = 0; i < index.size(); ++i) {
    if (i > 0 && compare(index[i], index[i - 1]) == 0) continue;
    sorted.push_back(std::move(names[index[i]]));
  }
  return sorted;
}

}  // namespace twindir::platform
