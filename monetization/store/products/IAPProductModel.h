#pragma once

#include <optional>

#include "monetization/store/products/IIAPProductModel.h"
#include "persistence/remote_config/records/GenericRewardSettings.h"
#include "persistence/remote_config/records/IAPManagerSettings.h"
#include "platform/store/StoreTypes.h"

/// A catalogue entry with the store's product; the product is absent when the store does not know the id,
/// and the model then shows no price.
class IAPProductModel : public IIAPProductModel {
public:
    IAPProductModel(std::optional<Platform::Store::Product> product,
                    Quorvane::IAP::IAPSettings<GenericRewardSettings> settings)
        : product(std::move(product)), settings(std::move(settings)) {}
    const std::string& Id() const override { return settings.Id(); }
    /// The store's localized price; empty without a store product.
    std::string PriceText() const override { return product ? product->metadata.localizedPriceString : ""; }
    /// The store's localized price as a number; 0 without a store product.
    double LocalizedPrice() const { return product ? product->metadata.localizedPrice : 0; }
    const std::optional<Platform::Store::Product>& Product() const { return product; }
    const Quorvane::IAP::IAPSettings<GenericRewardSettings>& Settings() const { return settings; }

private:
    std::optional<Platform::Store::Product> product;
    Quorvane::IAP::IAPSettings<GenericRewardSettings> settings;
};
