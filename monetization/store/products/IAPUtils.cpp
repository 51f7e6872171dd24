/*
 * Compares a gem pack's value for money with that of a reference pack, as a whole number from 1 to
 * 999.
 */
#include "monetization/store/products/IAPUtils.h"

#include <cmath>

#include "monetization/store/products/HardCurrencyIAPModel.h"

int IAPUtils::GetValueTagMultiplier(const HardCurrencyIAPModel& reference, float currencyAmount,
                                    float price) {
    const auto referencePrice = static_cast<float>(reference.LocalizedPrice());
    if (price == 0 || referencePrice == 0)
        return 1;
    const auto referenceValue = static_cast<float>(reference.RewardValue().IntValue());
    // With 1200 gems for 10 against 100 for 1 this is 120 / 100 = 1.2, rounded up to 2.
    const float ratio = std::ceil((currencyAmount / price) / (referenceValue / referencePrice));
    // A reference that gives nothing makes any pack infinitely better: capped like any large ratio.
    if (std::isnan(ratio) || ratio < 1)
        return 1;
    if (ratio >= static_cast<float>(MAX_MULTIPLIER))
        return MAX_MULTIPLIER;
    return static_cast<int>(ratio);
}
