#pragma once

#include <cstddef>
#include <ranges>

#include "foundation/extensions/ArgumentChecks.h"

namespace Quorvane {

/// Operations that change a std::vector-like list.
class ListExtensions {
public:
    /// Merges `second` into `source`: each element overwrites the first of the list's original positions
    /// that equals it (by `comparer(listElement, newElement)`, or the first null position for a null
    /// element) and is appended when none does; appended elements are never matched again.
    template <class List, std::ranges::input_range Second, class Comparer>
    static void Replace(List& source, const Second& second, const Comparer& comparer) {
        size_t count = source.size();
        for (const auto& element : second) {
            bool found = false;
            bool elementIsNull = ArgumentChecks::IsNullValue(element);
            for (size_t i = 0; i < count; ++i) {
                bool matches = elementIsNull ? ArgumentChecks::IsNullValue(source[i])
                                             : Equal(comparer, source[i], element);
                if (matches) {
                    source[i] = element;
                    found = true;
                    break;
                }
            }
            if (!found)
                source.push_back(element);
        }
    }

private:
    template <class Comparer, class A, class B>
    static bool Equal(const Comparer& comparer, const A& a, const B& b) {
        if constexpr (requires { comparer.Equals(a, b); }) {
            return comparer.Equals(a, b);
        } else {
            return comparer(a, b);
        }
    }
};

}  // namespace Quorvane
