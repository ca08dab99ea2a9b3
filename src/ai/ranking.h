#pragma once

#include <cstdint>
#include <span>
#include <utility>

namespace qm {

// Sorts positions lo..hi (1-based) of keys ascending, moving each record
// with its key. The pivot rule and the scan fix where equal keys end up, and
// the move choice takes the first entry that qualifies, so this is the rule
// and not merely a sort.
template <typename Record>
void QuickSortAscending(std::span<std::int16_t> keys, std::span<Record> records, int lo, int hi) {
    const auto key = [&](int position) -> std::int16_t& {
        return keys[static_cast<std::size_t>(position - 1)];
    };
    const auto swapEntries = [&](int a, int b) {
        std::swap(key(a), key(b));
        std::swap(records[static_cast<std::size_t>(a - 1)],
                  records[static_cast<std::size_t>(b - 1)]);
    };
    int i = lo;
    int j = hi;
    const int sum = lo + hi;
    int middle = sum / 2;
    if (sum % 2 != 0 && middle % 2 != 0) {
        ++middle;  // halves go to the even neighbour
    }
    const std::int16_t pivot = key(middle);
    do {
        while (key(i) < pivot) {
            ++i;
        }
        while (key(j) > pivot) {
            --j;
        }
        if (i <= j) {
            swapEntries(i, j);
            ++i;
            --j;
        }
    } while (i < j);
    if (lo < j) {
        QuickSortAscending(keys, records, lo, j);
    }
    if (i < hi) {
        QuickSortAscending(keys, records, i, hi);
    }
}

// Highest key first: the ascending sort, then the whole range reversed.
template <typename Record>
void SortDescending(std::span<std::int16_t> keys, std::span<Record> records) {
    const int n = static_cast<int>(keys.size());
    if (n == 0) {
        return;
    }
    QuickSortAscending(keys, records, 1, n);
    for (int k = 1; k <= n / 2; ++k) {
        std::swap(keys[static_cast<std::size_t>(k - 1)], keys[static_cast<std::size_t>(n - k)]);
        std::swap(records[static_cast<std::size_t>(k - 1)],
                  records[static_cast<std::size_t>(n - k)]);
    }
}

}  // namespace qm
