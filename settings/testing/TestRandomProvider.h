#pragma once

#include "foundation/providers/IRandomProvider.h"

namespace Quorvane::Testing {

/// Random draws fixed by the test: each range answers its lower end while its switch value is zero and
/// its upper end (b - 1 for ints, whose upper end is exclusive) otherwise.
class TestRandomProvider final : public IRandomProvider {
public:
    float Value() override { return value; }
    int Range(int a, int b) override { return intRange == 0 ? a : b - 1; }
    float Range(float a, float b) override { return floatRange == 0 ? a : b; }
    Engine::Vector3 Range(const Engine::Vector3& a, const Engine::Vector3& b) override {
        return vector3Range == Engine::Vector3{} ? a : b;
    }

    void SetValue(float v) { value = v; }
    void SetIntRange(int v) { intRange = v; }
    void SetFloatRange(float v) { floatRange = v; }
    void SetVector3Range(const Engine::Vector3& v) { vector3Range = v; }

private:
    float value = 0;
    int intRange = 0;
    float floatRange = 0;
    Engine::Vector3 vector3Range{};
};

}  // namespace Quorvane::Testing
