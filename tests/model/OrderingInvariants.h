// Checks that a comparator is a strict weak ordering over a population, and that a std::set
// ordered by it keeps its invariants through inserts, finds and erases.
#pragma once

#include <cstddef>
#include <set>
#include <vector>

#include <gtest/gtest.h>

namespace dromla {
namespace testing {

// Irreflexive, asymmetric, transitive, and with transitive equivalence (neither before the
// other), over every pair and triple of the population.
template <class Key, class Less>
void expectStrictWeakOrder(const std::vector<Key>& keys, const Less& less) {
    const std::size_t n = keys.size();
    auto equivalent = [&](std::size_t a, std::size_t b) {
        return !less(keys[a], keys[b]) && !less(keys[b], keys[a]);
    };
    for (std::size_t a = 0; a < n; ++a) {
        EXPECT_FALSE(less(keys[a], keys[a])) << "irreflexive at " << a;
        for (std::size_t b = 0; b < n; ++b) {
            EXPECT_FALSE(less(keys[a], keys[b]) && less(keys[b], keys[a]))
                << "asymmetric at " << a << ", " << b;
            for (std::size_t c = 0; c < n; ++c) {
                if (less(keys[a], keys[b]) && less(keys[b], keys[c])) {
                    EXPECT_TRUE(less(keys[a], keys[c]))
                        << "transitive at " << a << ", " << b << ", " << c;
                }
                if (equivalent(a, b) && equivalent(b, c)) {
                    EXPECT_TRUE(equivalent(a, c))
                        << "equivalence transitive at " << a << ", " << b << ", " << c;
                }
            }
        }
    }
}

// Inserts the population into a set ordered by `less`, then checks the set's order, that each
// key is found (as itself or an equivalent one), and that erasing every second distinct element
// leaves exactly the others findable.
template <class Key, class Less>
void expectSetInvariants(const std::vector<Key>& keys, const Less& less) {
    expectStrictWeakOrder(keys, less);
    std::set<Key, Less> set(less);
    for (const Key& key : keys) set.insert(key);

    std::size_t distinct = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        bool seenBefore = false;
        for (std::size_t j = 0; j < i; ++j)
            seenBefore = seenBefore || (!less(keys[i], keys[j]) && !less(keys[j], keys[i]));
        if (!seenBefore) ++distinct;
    }
    EXPECT_EQ(set.size(), distinct) << "one element per class of equivalent keys";
    for (auto it = set.begin(); it != set.end(); ++it) {
        auto next = it;
        if (++next != set.end()) {
            EXPECT_TRUE(less(*it, *next)) << "set elements strictly ascend";
        }
    }
    for (const Key& key : keys) EXPECT_NE(set.find(key), set.end());

    std::vector<Key> erased;
    std::vector<Key> kept;
    bool erase = true;
    for (const Key& element : set) {
        (erase ? erased : kept).push_back(element);
        erase = !erase;
    }
    for (const Key& key : erased) EXPECT_EQ(set.erase(key), 1u);
    for (const Key& key : erased) EXPECT_EQ(set.find(key), set.end());
    for (const Key& key : kept) EXPECT_NE(set.find(key), set.end());
    EXPECT_EQ(set.size(), kept.size());
}

}  // namespace testing
}  // namespace dromla
