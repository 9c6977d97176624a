#pragma once

#include <functional>
#include <vector>

// The number of ways the order breaks the rules of a strict weak ordering over the items:
// irreflexivity, asymmetry, transitivity, and transitivity of equivalence (neither before the
// other), checked over every pair and triple. 0 for an order a sort may be given.
template <typename Item, typename Less> int strictWeakOrderingFaults(const std::vector<Item>& items, const Less& less)
{
    int faults = 0;
    for (const Item& a : items) {
        faults += less(a, a) ? 1 : 0;
        for (const Item& b : items) {
            const bool ab = less(a, b);
            const bool ba = less(b, a);
            faults += ab && ba ? 1 : 0;
            for (const Item& c : items) {
                const bool bc = less(b, c);
                const bool ac = less(a, c);
                faults += ab && bc && !ac ? 1 : 0;
                const bool equivalentAB = !ab && !ba;
                const bool equivalentBC = !bc && !less(c, b);
                const bool equivalentAC = !ac && !less(c, a);
                faults += equivalentAB && equivalentBC && !equivalentAC ? 1 : 0;
            }
        }
    }
    return faults;
}
