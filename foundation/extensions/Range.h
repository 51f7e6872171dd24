#pragma once

#include <utility>

namespace Quorvane {

/// A pair of bounds; nothing checks that `Min` <= `Max`.
template <class T>
struct Range {
    T Min;
    T Max;

    Range(T min, T max) : Min(std::move(min)), Max(std::move(max)) {}
};

}  // namespace Quorvane
