#include "foundation/providers/RandomProvider.h"

#include "engine/core/Random.h"
#include "foundation/extensions/VectorExtensions.h"

namespace Quorvane {

RandomProvider& RandomProvider::Instance() {
    static RandomProvider instance;
    return instance;
}

float RandomProvider::Value() {
    return Engine::Random::value();
}
int RandomProvider::Range(int a, int b) {
    return Engine::Random::Range(a, b);
}
float RandomProvider::Range(float a, float b) {
    return Engine::Random::Range(a, b);
}
Engine::Vector3 RandomProvider::Range(const Engine::Vector3& a, const Engine::Vector3& b) {
    return VectorExtensions::RandomRange(a, b);
}

}  // namespace Quorvane
