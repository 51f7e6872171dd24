#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Vector.h"

namespace Engine {

/// Critically damped smoothing towards a target.
///
/// Each call moves `current` towards `target` as a spring that takes about `smoothTime` seconds to
/// arrive and never overshoots; `velocity` carries the motion between calls and is updated.
/// `maxSpeed` limits the speed (infinity for none).
class SmoothDamp {
public:
    static float Damp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                      float maxSpeed = std::numeric_limits<float>::infinity()) {
        smoothTime = std::max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        const float originalTo = target;
        const float maxChange = maxSpeed * smoothTime;
        change = std::clamp(change, -maxChange, maxChange);
        target = current - change;
        const float temp = (velocity + omega * change) * deltaTime;
        velocity = (velocity - omega * temp) * decay;
        float output = target + (change + temp) * decay;
        // Never pass the target.
        if ((originalTo - current > 0.0f) == (output > originalTo)) {
            output = originalTo;
            velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
        }
        return output;
    }

    static Vector3 Damp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                        float deltaTime, float maxSpeed = std::numeric_limits<float>::infinity()) {
        smoothTime = std::max(0.0001f, smoothTime);
        const float omega = 2.0f / smoothTime;
        const float x = omega * deltaTime;
        const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        Vector3 change = current - target;
        const Vector3 originalTo = target;
        const float maxChange = maxSpeed * smoothTime;
        const float length = change.Magnitude();
        if (length > maxChange && length > 0)
            change = change / length * maxChange;
        const Vector3 clampedTarget = current - change;
        const Vector3 temp = (velocity + change * omega) * deltaTime;
        velocity = (velocity - temp * omega) * decay;
        Vector3 output = clampedTarget + (change + temp) * decay;
        // Never pass the target.
        if (Vector3::Dot(originalTo - current, output - originalTo) > 0) {
            output = originalTo;
            velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : Vector3::Zero();
        }
        return output;
    }
};

}  // namespace Engine
