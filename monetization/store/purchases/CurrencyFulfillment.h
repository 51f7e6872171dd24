#pragma once

#include "monetization/store/purchases/PayoutFulfillment.h"

/// A gem pack: every payout is currency.
class CurrencyFulfillment final : public PayoutFulfillment {
public:
    using PayoutFulfillment::PayoutFulfillment;
    bool CanGrant(std::string& reason) const override;
    /// Throws "Reward does not contain currencyReward!" at a payout without currency.
    void GrantReward() override;
};
