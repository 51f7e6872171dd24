#pragma once

class HardCurrencyIAPModel;

/// Helpers over the store's products as the shop shows them.
class IAPUtils {
public:
    /// How many times more gems per unit of price `currencyAmount` for `price` gives than the reference
    /// pack: the ratio rounded up, at most 999. A price of 0 (either one) gives 1, as does a ratio that
    /// is not a positive number.
    static int GetValueTagMultiplier(const HardCurrencyIAPModel& reference, float currencyAmount,
                                     float price);

    static constexpr int MAX_MULTIPLIER = 999;
};
