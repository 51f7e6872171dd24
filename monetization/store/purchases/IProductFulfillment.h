#pragma once

#include <string>

/// What one purchase of a product grants.
class IProductFulfillment {
public:
    virtual ~IProductFulfillment() = default;
    /// Whether every payout can be granted; when not, `reason` says why. Checked before anything is granted.
    virtual bool CanGrant(std::string& reason) const = 0;
    /// Grants the payouts in order.
    virtual void GrantReward() = 0;
};
