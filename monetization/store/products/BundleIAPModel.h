/*
 * Recognises bundle ids by prefix and holds a bundle's payouts for the views that show them.
 */
#pragma once

#include <array>
#include <vector>

#include "monetization/store/products/IAPProductModel.h"

/// A bundle offer; its views build their own texts from the payouts.
class BundleIAPModel final : public IAPProductModel {
public:
    static constexpr std::array<const char*, 2> ITEM_PREFIXES = {"com.quorvane.velmora.specialoffer",
                                                                 "com.quorvane.velmora.onetimeoffer"};
    static bool IsBundleItem(const std::string& id) {
        for (const char* prefix : ITEM_PREFIXES) {
            // Only the start has to match, so "com.quorvane.velmora.specialoffer.2" counts as a
            // bundle as well.
            if (id.starts_with(prefix))
                return true;
        }
        return false;
    }

    // The payouts are read through Settings() because the parameter has already been moved into
    // the base class by then.
    BundleIAPModel(std::optional<Platform::Store::Product> product,
                   Quorvane::IAP::IAPSettings<GenericRewardSettings> settings)
        : IAPProductModel(std::move(product), std::move(settings)), payouts(Settings().Payouts()) {}
    const std::vector<GenericRewardSettings>& Payouts() const { return payouts; }
    /// Not supported: throws a NotImplementedException.
    std::string RewardText() const override;

private:
    std::vector<GenericRewardSettings> payouts;
};
