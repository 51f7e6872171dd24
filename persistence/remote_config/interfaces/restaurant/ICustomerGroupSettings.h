#pragma once

/// Patience of the customer groups of a map.
class ICustomerGroupSettings {
public:
    virtual ~ICustomerGroupSettings() = default;
    /// Seconds a group waits in the line before its patience starts to drain.
    virtual float LineTime() const = 0;
    /// Full patience in seconds.
    virtual float ToleranceTime() const = 0;
    /// Fraction of the full patience added when the group sits at a table of its colour.
    virtual float MatchTimeBonus() const = 0;
};
