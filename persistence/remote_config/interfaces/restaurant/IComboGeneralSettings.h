#pragma once

/// Multipliers in force during a rush.
class IComboGeneralSettings {
public:
    virtual ~IComboGeneralSettings() = default;
    /// Waiter speed bonus.
    virtual float WaiterSpeedBonus() const = 0;
    /// Food prepare speed bonus.
    virtual float FoodPrepareSpeedBonus() const = 0;
    /// Decision time speed bonus.
    virtual float DecisionTimeSpeedBonus() const = 0;
};
