#pragma once

#include "engine/math/Vector.h"
#include "foundation/providers/IRandomProvider.h"

namespace Quorvane {

/// Draws from the engine's global random generator.
class RandomProvider : public IRandomProvider {
public:
    /// The default provider, made on first use and kept for the process.
    static RandomProvider& Instance();

    float Value() override;
    int Range(int a, int b) override;
    float Range(float a, float b) override;
    Engine::Vector3 Range(const Engine::Vector3& a, const Engine::Vector3& b) override;
};

}  // namespace Quorvane
