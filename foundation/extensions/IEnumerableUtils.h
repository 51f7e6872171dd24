#pragma once

#include <ranges>
#include <utility>

namespace Quorvane {

/// Helpers that make sequences.
class IEnumerableUtils {
public:
    /// A sequence that yields `item` once, on every walk.
    template <class T>
    static auto AsSingleEnumerable(T item) {
        return std::views::single(std::move(item));
    }
};

}  // namespace Quorvane
