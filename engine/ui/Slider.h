#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace Engine {

/// A value between a minimum and a maximum, as a slider bar shows it.
class Slider : public Selectable {
public:
    float MinValue() const { return minValue; }
    void SetMinValue(float value);
    float MaxValue() const { return maxValue; }
    void SetMaxValue(float value);
    /// Rounds values to whole numbers.
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);
    float Value() const { return current; }
    /// Clamps (and rounds) the value; raises OnValueChanged when it changed.
    void SetValue(float value);
    /// The same without raising the event.
    void SetValueWithoutNotify(float value);
    /// The value as a share of the range, in [0, 1].
    float NormalizedValue() const;
    void SetNormalizedValue(float value);
    Event<float>& OnValueChanged() { return valueChanged; }

private:
    float Clamped(float value) const;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float current = 0;
    Event<float> valueChanged;
};

}  // namespace Engine
