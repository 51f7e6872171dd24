#pragma once

#include "economy/energy/IEnergyModel.h"
#include "economy/rewards/ICatalogModel.h"
#include "economy/rewards/IInventoryModel.h"
#include "economy/rewards/IItemEarnedModel.h"
#include "economy/rewards/IRewardManagerModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "monetization/store/purchases/IProductFulfillmentFactory.h"
#include "persistence/remote_config/interfaces/store/IIAPManagerSettings.h"

/// Makes the fulfilment of a gem pack or a bundle from the catalogue of the moment.
class IAPFulfillmentFactory final : public IProductFulfillmentFactory {
public:
    /// Everything given must outlive the factory; only the catalogue, the reward manager and the item-earned
    /// queue take part in Create, so the others may be null.
    IAPFulfillmentFactory(Quorvane::IAP::IIAPManagerSettings<GenericRewardSettings>& settings,
                          IWalletsProvider* wallets, IEnergyModel* energy, ICatalogModel* catalog,
                          IInventoryModel* inventory, IItemEarnedModel& itemEarned,
                          IRewardManagerModel* rewardManager)
        : settings(settings),
          wallets(wallets),
          energy(energy),
          catalog(catalog),
          inventory(inventory),
          itemEarned(itemEarned),
          rewardManager(rewardManager) {}
    std::unique_ptr<IProductFulfillment> Create(const std::string& productId) override;

private:
    Quorvane::IAP::IIAPManagerSettings<GenericRewardSettings>& settings;
    IWalletsProvider* wallets;
    IEnergyModel* energy;
    ICatalogModel* catalog;
    IInventoryModel* inventory;
    IItemEarnedModel& itemEarned;
    IRewardManagerModel* rewardManager;
};
