#pragma once

#include <cstdint>
#include <random>

namespace Engine {

/// The engine's global random generator; seedable so runs repeat.
class Random {
public:
    static void InitState(std::uint32_t seed) { Generator().seed(seed); }
    /// A float in [0, 1], both ends possible.
    static float value() { return static_cast<float>(static_cast<double>(Generator()()) / 4294967295.0); }
    /// From min inclusive to max exclusive; min when max <= min.
    static int Range(int min, int max) {
        if (max <= min)
            return min;
        std::uniform_int_distribution<long long> d(min, static_cast<long long>(max) - 1);
        return static_cast<int>(d(Generator()));
    }
    /// From min to max, both inclusive.
    static float Range(float min, float max) { return min + (max - min) * value(); }

private:
    static std::mt19937& Generator() {
        static std::mt19937 generator(12345u);
        return generator;
    }
};

}  // namespace Engine
