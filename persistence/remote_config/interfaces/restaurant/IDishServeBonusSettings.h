#pragma once

/// Patience added for every dish handed over while more are awaited.
class IDishServeBonusSettings {
public:
    virtual ~IDishServeBonusSettings() = default;
    /// Fraction of the full patience added per dish.
    virtual float DishTimeBonus() const = 0;
    /// The bonus is applied only when true.
    virtual bool SurplusEnabled() const = 0;
};
