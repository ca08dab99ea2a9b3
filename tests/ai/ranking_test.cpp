/*
 * Checks that SortDescending orders keys from high to low in place and moves a parallel array of
 * records along with them. A fixed table pins the exact order of records with equal keys, which is
 * not their input order. Random trials then check only what holds for any tie order: descending
 * keys, and records still matched to them.
 */
#include "ai/ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace qm {
namespace {

// Keys and records match by index: 5, 9, 9, 1 with "abcd" must give "cbad", so the later 9 (c)
// comes out before the earlier one (b).
struct SortCase {
    std::vector<std::int16_t> keys;
    std::string records;  // one letter per record
    std::vector<std::int16_t> sortedKeys;
    std::string sortedRecords;
};

TEST(SortDescending, EqualKeysComeOutInTheRulesOrder) {
    const SortCase cases[] = {
        {{5, 9, 9, 1}, "abcd", {9, 9, 5, 1}, "cbad"},
        {{4, 4, 4}, "abc", {4, 4, 4}, "cab"},
        {{7}, "a", {7}, "a"},
        {{}, "", {}, ""},
        {{1, 2}, "ab", {2, 1}, "ba"},
        {{2, 1}, "ab", {2, 1}, "ab"},
        {{-3, 0, -3}, "abc", {0, -3, -3}, "bac"},
        // From five keys on, where the pivot sits, whether it is read once and
        // when the scan stops all show in the order of equal keys.
        {{4, 4, 4, 4, 4}, "abcde", {4, 4, 4, 4, 4}, "acbed"},
        {{4, 4, 4, 4, 4, 4}, "abcdef", {4, 4, 4, 4, 4, 4}, "acbdfe"},
        {{4, 4, 4, 4, 4, 4, 4, 4}, "abcdefgh", {4, 4, 4, 4, 4, 4, 4, 4}, "cdabghef"},
        {{0, 1, 0, 1, 2}, "abcde", {2, 1, 1, 0, 0}, "edbac"},
        {{0, 0, 1, 0, 1}, "abcde", {1, 1, 0, 0, 0}, "ecabd"},
        {{1, 0, 2, 0, 2, 2}, "abcdef", {2, 2, 2, 1, 0, 0}, "fceabd"},
        {{0, 0, 1, 2, 1, 1, 0}, "abcdefg", {2, 1, 1, 1, 0, 0, 0}, "dfceabg"},
        {{0, 0, 0, 2, 0, 0, 1, 1}, "abcdefgh", {2, 1, 1, 0, 0, 0, 0, 0}, "dhgacbef"},
    };
    for (const SortCase& c : cases) {
        std::vector<std::int16_t> keys = c.keys;
        std::string records = c.records;
        SortDescending(std::span(keys), std::span(records.data(), records.size()));
        EXPECT_EQ(keys, c.sortedKeys) << "records " << c.records;
        EXPECT_EQ(records, c.sortedRecords) << "records " << c.records;
    }
}

TEST(SortDescending, KeepsEveryRecordWithItsKey) {
    std::mt19937 rng(5);
    // Ten possible keys for up to 24 records, so longer trials must contain ties; size 0 covers
    // empty input.
    std::uniform_int_distribution<int> size(0, 24), key(-3, 6);
    for (int trial = 0; trial < 2000; ++trial) {
        const int n = size(rng);
        std::vector<std::int16_t> keys;
        std::vector<int> records;  // record r carries key keys[r] before sorting
        for (int k = 0; k < n; ++k) {
            keys.push_back(static_cast<std::int16_t>(key(rng)));
            records.push_back(k);
        }
        const std::vector<std::int16_t> original = keys;
        SortDescending(std::span(keys), std::span(records));
        // Read backwards, descending keys must be ascending; equal neighbours pass.
        ASSERT_TRUE(std::is_sorted(keys.rbegin(), keys.rend())) << "trial " << trial;
        std::vector<int> seen = records;
        // Sorted, the record numbers must be 0 to n-1 again, so a lost or doubled record shows up.
        std::sort(seen.begin(), seen.end());
        for (int k = 0; k < n; ++k) {
            ASSERT_EQ(seen[k], k) << "trial " << trial;
            ASSERT_EQ(keys[k], original[records[k]]) << "trial " << trial;
        }
    }
}

}  // namespace
}  // namespace qm
