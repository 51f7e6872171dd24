#pragma once

/// Combo points earned per player action.
class IComboRewardedScoreSettings {
public:
    virtual ~IComboRewardedScoreSettings() = default;
    /// A group seated at a table of another colour.
    virtual int ClientSetGain() const = 0;
    /// A group seated at a table of its own colour.
    virtual int ColorMatchGain() const = 0;
    /// The waiter takes a table's order.
    virtual int GetOrderGain() const = 0;
    /// The waiter serves a dish.
    virtual int ServeFoodGain() const = 0;
};
