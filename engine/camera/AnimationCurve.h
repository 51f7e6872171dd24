#pragma once

#include <vector>

namespace Engine {

/// A point of a curve with the slopes on its two sides.
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

/// A value over time given by keys, Hermite-interpolated between them and held at the end values
/// before the first and after the last key.
class AnimationCurve {
public:
    AnimationCurve() = default;
    /// The keys are sorted by time.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// A curve that eases in and out between the two points (flat tangents).
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    /// The same value at every time.
    static AnimationCurve Constant(float value);

    /// The curve's value at the time; 0 for a curve without keys.
    float Evaluate(float time) const;
    const std::vector<Keyframe>& Keys() const { return keys; }

private:
    std::vector<Keyframe> keys;
};

}  // namespace Engine
