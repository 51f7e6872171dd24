#pragma once

#include <cstddef>

namespace Quorvane {

/// Helpers over hash sets.
class HashSetExtensions {
public:
    /// Reserves room for `capacity` elements before the set is filled.
    template <class Set>
    static void Initialize(Set& set, std::size_t capacity) {
        set.reserve(capacity);
    }
};

}  // namespace Quorvane
