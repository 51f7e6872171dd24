#pragma once

#include <vector>

/// The lifetime counts of watched ads at which the count is reported.
class AdsAnalyticsSettings {
public:
    const std::vector<int>& AdsToNotify() const { return adsToNotify; }

private:
    std::vector<int> adsToNotify{5, 10, 15, 20, 30, 50};
};
