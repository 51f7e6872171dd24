#pragma once

/// The play counters' count of bought purchases.
class IIAPLocalAnalytics {
public:
    virtual ~IIAPLocalAnalytics() = default;
    /// One more purchase was confirmed.
    virtual void OnIAPPurchased() = 0;
};
