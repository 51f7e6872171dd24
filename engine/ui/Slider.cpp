/*
 * Keeps a value within its limits: the setters share one clamp, and changing a limit or the
 * rounding applies it again to the current value. Listeners hear only of values that differ.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Slider::Clamped(float value) const {
    // std::clamp requires a low bound no greater than the high one, so reversed limits are put in
    // order first.
    float v = std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers)
        v = std::round(v);
    return v;
}

void Slider::SetMinValue(float value) {
    minValue = value;
    SetValue(current);
}

void Slider::SetMaxValue(float value) {
    maxValue = value;
    SetValue(current);
}

void Slider::SetWholeNumbers(bool value) {
    wholeNumbers = value;
    SetValue(current);
}

void Slider::SetValue(float value) {
    const float next = Clamped(value);
    if (next == current)
        return;
    current = next;
    valueChanged.Invoke(current);
}

void Slider::SetValueWithoutNotify(float value) {
    current = Clamped(value);
}

float Slider::NormalizedValue() const {
    return maxValue == minValue ? 0.0f : (current - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float value) {
    SetValue(minValue + (maxValue - minValue) * value);
}

}  // namespace Engine
