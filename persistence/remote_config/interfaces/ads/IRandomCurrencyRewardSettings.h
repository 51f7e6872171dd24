#pragma once

#include <vector>

class RandomCurrencyAmountSettings;

/// The amounts of one kind of gift.
class IRandomCurrencyRewardSettings {
public:
    virtual ~IRandomCurrencyRewardSettings() = default;
    /// The drawn multiplier lies in [1 - Variance, 1 + Variance].
    virtual float Variance() const = 0;
    /// Rewards.
    virtual const std::vector<RandomCurrencyAmountSettings>& Rewards() const = 0;
};
