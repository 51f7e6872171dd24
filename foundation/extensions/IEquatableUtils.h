#pragma once

#include <concepts>
#include <iterator>
#include <ranges>
#include <type_traits>

namespace Quorvane {

/// Null-aware equality used by the value equality of tuning records.
class IEquatableUtils {
public:
    /// Two values, or two sequences: true for the same object; otherwise the type's own equality, and for
    /// sequences of different container types the same length with equal elements position by position.
    template <class A, class B>
    requires(!std::is_pointer_v<A> && !std::is_pointer_v<B>) static bool AreEqual(const A& a, const B& b) {
        if constexpr (std::is_same_v<A, B>) {
            if (&a == &b)
                return true;
        }
        if constexpr (std::equality_comparable_with<const A&, const B&>) {
            return a == b;
        } else {
            static_assert(std::ranges::forward_range<const A> && std::ranges::forward_range<const B>,
                          "AreEqual needs comparable values or sequences.");
            auto aIt = std::ranges::begin(a), aEnd = std::ranges::end(a);
            auto bIt = std::ranges::begin(b), bEnd = std::ranges::end(b);
            for (; aIt != aEnd && bIt != bEnd; ++aIt, ++bIt) {
                if (!(*aIt == *bIt))
                    return false;
            }
            return aIt == aEnd && bIt == bEnd;
        }
    }

    /// Two possibly null values or sequences: true when both are the same object (so both null), false
    /// when exactly one is null, otherwise AreEqual of the pointees.
    template <class A, class B>
    static bool AreEqual(const A* a, const B* b) {
        if (static_cast<const void*>(a) == static_cast<const void*>(b))
            return true;
        if (a == nullptr || b == nullptr)
            return false;
        return AreEqual(*a, *b);
    }
};

}  // namespace Quorvane
