#pragma once

#include <ranges>

namespace Quorvane {

/// Helpers over two-dimensional arrays.
class ArrayExtensions {
public:
    /// The elements of a two-dimensional array (or any range of rows) as one sequence, row by row.
    template <std::ranges::viewable_range Rows>
    requires std::ranges::input_range<std::ranges::range_reference_t<Rows>>
    static auto ToEnumerable(Rows&& target) { return std::views::join(std::forward<Rows>(target)); }
};

}  // namespace Quorvane
