/*
 * Looks up a float in an ascending table by halving the range, and draws a random point inside a
 * box. WeightedRandom searches its running totals here and turns a complement back into an element
 * index.
 */
#include "foundation/extensions/RandomUtils.h"

#include "engine/core/Random.h"

namespace Quorvane {

int RandomUtils::BinarySearch(std::span<const float> array, int length, float value) {
    if (length > static_cast<int>(array.size()))
        throw ArgumentChecks::OutOfRange("length");
    int low = 0;
    int high = length - 1;
    while (low <= high) {
        int mid = low + (high - low) / 2;
        float entry = array[static_cast<size_t>(mid)];
        if (entry == value)
            return mid;
        if (entry < value) {
            low = mid + 1;
        } else {
            high = mid - 1;
        }
    }
    // `low` is now the first entry above `value`. Weights 2 and 3 give totals 0, 2, 5; searching
    // the first two for 3 ends with `low` 2 and returns -3, which WeightedRandom maps to index 1.
    return ~low;
}

Engine::Vector3 RandomUtils::Range(const Engine::Vector3& min, const Engine::Vector3& max) {
    float x = Engine::Random::Range(min.x, max.x);
    float y = Engine::Random::Range(min.y, max.y);
    float z = Engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

}  // namespace Quorvane
