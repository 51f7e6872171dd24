#pragma once

#include <memory>

#include "economy/wallets/IWalletsProvider.h"
#include "monetization/store/products/IIAPProductModel.h"
#include "persistence/remote_config/records/GenericRewardSettings.h"
#include "persistence/remote_config/records/IAPManagerSettings.h"
#include "platform/store/StoreTypes.h"

/// Makes the product model of a catalogue entry by its id's family.
class IAPModelFactory {
public:
    explicit IAPModelFactory(IWalletsProvider& wallets) : wallets(wallets) {}
    virtual ~IAPModelFactory() = default;
    /// A gem pack, coin pack or bundle model; null for an id of no family. `product` may be null.
    virtual std::unique_ptr<IIAPProductModel> Create(
        const Quorvane::IAP::IAPSettings<GenericRewardSettings>& entry,
        const Platform::Store::Product* product);

private:
    IWalletsProvider& wallets;
};
