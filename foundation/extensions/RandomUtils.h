#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/Vector.h"
#include "foundation/extensions/ArgumentChecks.h"
#include "foundation/providers/IRandomProvider.h"

namespace Quorvane {

/// Weighted and spatial random choices.
class RandomUtils {
public:
    /// One element chosen with probability proportional to `selector(element)`, with one draw of
    /// `randomProvider.Value()`: node i is chosen when the running total before it is <= r and the total
    /// after it is > r (r equal to the total picks the last node; all-zero weights pick node
    /// (count - 1) / 2). An empty list throws ArgumentOutOfRangeException.
    template <class List, class Selector>
    static decltype(auto) WeightedRandom(List& nodes, Selector selector, IRandomProvider& randomProvider) {
        int n = static_cast<int>(nodes.size());
        // Typical weight tables fit the stack buffer, so a pick allocates nothing.
        std::array<float, 65> stackBuffer;
        std::vector<float> heapBuffer;
        std::span<float> cumulative;
        if (n + 1 <= static_cast<int>(stackBuffer.size())) {
            cumulative = std::span<float>(stackBuffer.data(), static_cast<size_t>(n + 1));
        } else {
            heapBuffer.resize(static_cast<size_t>(n + 1));
            cumulative = heapBuffer;
        }
        cumulative[0] = 0;
        for (int i = 0; i < n; ++i) {
            cumulative[static_cast<size_t>(i + 1)] =
                cumulative[static_cast<size_t>(i)] +
                static_cast<float>(selector(nodes[static_cast<size_t>(i)]));
        }
        float r = randomProvider.Value() * cumulative[static_cast<size_t>(n)];
        int found = BinarySearch(cumulative, n, r);
        int index = found >= 0 ? found : ~found - 1;
        if (index < 0 || index >= n)
            throw ArgumentChecks::IndexOutOfRange();
        return (nodes[static_cast<size_t>(index)]);
    }

    /// The position of `value` in the ascending `array[0 .. length - 1]`, or the bitwise complement of
    /// its insertion point when absent (-1 for an empty range).
    static int BinarySearch(std::span<const float> array, int length, float value);

    /// A point whose x, y and z are drawn in that order from the engine's generator, each between the two
    /// corners' components, both ends included.
    static Engine::Vector3 Range(const Engine::Vector3& min, const Engine::Vector3& max);
};

}  // namespace Quorvane
