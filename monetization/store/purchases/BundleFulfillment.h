#pragma once

#include "monetization/store/purchases/PayoutFulfillment.h"

/// A bundle: currency and energy payouts in order.
class BundleFulfillment final : public PayoutFulfillment {
public:
    using PayoutFulfillment::PayoutFulfillment;
    /// Any payout can be granted: currency, energy, or nothing at all.
    bool CanGrant(std::string&) const override { return true; }
    void GrantReward() override {
        for (const auto& payout : Payouts())
            Grant(payout);
    }
};
