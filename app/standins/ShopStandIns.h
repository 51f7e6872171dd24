#pragma once

// Stand-ins for the store, the shop and the rewarded ads until those subsystems land. Each keeps only
// what the session calls and records its making and disposal in the start-up journal.

#include <memory>
#include <string>

#include "app/session/DailyResetProvider.h"
#include "app/standins/EconomyStandIns.h"
#include "app/standins/ShellStandIns.h"
#include "app/standins/StageStandIns.h"
#include "app/standins/StartupJournal.h"
#include "foundation/threading/IMainThread.h"
#include "persistence/autosave/AutosaveSources.h"
#include "persistence/records/RewardedAdManagerData.h"
#include "persistence/records/ShopData.h"
#include "persistence/records/UserIAPData.h"
#include "persistence/remote_config/interfaces/IIAPManagerSettings.h"

class IConnectionVerifier;
class IMapManager;

namespace StandIns {

class ISagaMapManager;
class ITutorialModel;

/// The store's listener of confirmed purchases.
class IQuorvaneStoreListener : public Quorvane::IAP::IPurchaseCompleteSource {};

/// Delivers the contents of confirmed purchases.
class IIAPFulfillmentModel {
public:
    virtual ~IIAPFulfillmentModel() = default;
};

/// The store manager's models.
class IIAPManagerModel {
public:
    virtual ~IIAPManagerModel() = default;
    virtual IIAPFulfillmentModel& FulfillmentManager() = 0;
    virtual IQuorvaneStoreListener& StoreListener() = 0;
};

class IAPLocalReceiptValidator {
public:
    IAPLocalReceiptValidator() { StartupJournal::Record("IAPLocalReceiptValidator"); }
};

class IAPCloudReceiptValidator {
public:
    IAPCloudReceiptValidator() { StartupJournal::Record("IAPCloudReceiptValidator"); }
};

/// Makes the deliveries of purchases.
class IAPFulfillmentFactory {
public:
    /// Holds the catalogue settings, the wallets, the energy, the catalogue, the inventory, the
    /// item-earned queue and the reward manager.
    IAPFulfillmentFactory(Quorvane::IAP::IIAPManagerSettings<GenericRewardSettings>&, IWalletsProvider&,
                          IEnergyModel&, CatalogModel&, InventoryModel&, IItemEarnedModel&,
                          IRewardManagerModel&) {
        StartupJournal::Record("IAPFulfillmentFactory");
    }
};

/// Makes the store's product models.
class IAPModelFactory {
public:
    explicit IAPModelFactory(IWalletsProvider&) { StartupJournal::Record("IAPModelFactory"); }
};

/// The three texts of the purchase-error popup.
struct IAPPurchaseErrorUILocalization {
    std::string titleText;
    std::string descriptionText;
    std::string noConnectionText;
};

/// The purchase-error popup.
class IAPPurchaseErrorPopupUI {};

struct IAPShopViewFactory {
    /// A purchase-error popup made under `parent` on first use.
    static std::unique_ptr<Quorvane::Lazy::ILazy<IAPPurchaseErrorPopupUI>> LazyCreateErrorPopupUI(
        Engine::Transform* parent);
};

/// The store manager: purchases, their delivery and their controllers.
class IAPManager {
public:
    IAPManager() { StartupJournal::Record("IAPManager"); }
    void CreateModels(IWalletsProvider& wallets, IAnalyticsManager& analyticsManager,
                      ILocalAdsAnalytics& localAnalytics, UserIAPData* userIAPData,
                      Quorvane::IAP::IIAPManagerSettings<GenericRewardSettings>& settings,
                      std::unique_ptr<IAPLocalReceiptValidator> localReceiptValidator,
                      std::unique_ptr<IAPCloudReceiptValidator> cloudReceiptValidator,
                      std::unique_ptr<IAPFulfillmentFactory> fulfillmentFactory,
                      std::unique_ptr<IAPModelFactory> modelFactory,
                      std::unique_ptr<Quorvane::Threading::IMainThread> mainThread);
    /// The store models; null before CreateModels.
    IIAPManagerModel* Model() const { return model.get(); }
    void CreateControllers(Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>& waitingFeedback,
                           std::unique_ptr<Quorvane::Lazy::ILazy<IAPPurchaseErrorPopupUI>> errorPopup,
                           IAPPurchaseErrorUILocalization localizations);
    void Initialize() { StartupJournal::Record("IAPManager.Initialize"); }
    void Dispose() { StartupJournal::Record("IAPManager.Dispose"); }
    const IAPPurchaseErrorUILocalization& ErrorLocalizations() const { return localizations; }

private:
    class Models;
    std::unique_ptr<IIAPManagerModel> model;
    std::unique_ptr<IAPLocalReceiptValidator> localReceiptValidator;
    std::unique_ptr<IAPCloudReceiptValidator> cloudReceiptValidator;
    std::unique_ptr<IAPFulfillmentFactory> fulfillmentFactory;
    std::unique_ptr<IAPModelFactory> modelFactory;
    std::unique_ptr<Quorvane::Threading::IMainThread> mainThread;
    std::unique_ptr<Quorvane::Lazy::ILazy<IAPPurchaseErrorPopupUI>> errorPopup;
    IAPPurchaseErrorUILocalization localizations;
};

/// The random-reward offer of the rewarded ads.
class RandomRewardModel {};

/// The rewarded-ad offers.
class IRewardedAdManagerModel {
public:
    virtual ~IRewardedAdManagerModel() = default;
    /// Creates the offers and initializes the ads.
    virtual void Initialize() = 0;
    /// Hands the map's upgrade menu to the random-reward offer.
    virtual void UpdateActiveMap(IMapManager& mapManager) = 0;
    /// The random-reward offer.
    virtual RandomRewardModel& RandomReward() = 0;
    virtual void Dispose() = 0;
};

struct RewardedAdManagerModelFactory {
    static std::unique_ptr<IRewardedAdManagerModel> Create(
        ISagaMapManager& sagaMapManager, RewardedAdManagerData* data, IEnergyModel& energyModel,
        ITutorialModel& tutorial, IStageManagerModel& stageManager, IAnalyticsManager& analyticsManager,
        IWalletsProvider& walletsProvider, IPopupManagerModel& popupManager);
};

/// The shop: the gem offers and the daily deals.
class IShopModel {
public:
    virtual ~IShopModel() = default;
    virtual void Initialize(IRewardedAdManagerModel& rewardAdManager) = 0;
    virtual void Dispose() = 0;
};

struct ShopModelFactory {
    static std::unique_ptr<IShopModel> Create(IIAPManagerModel& iapManager,
                                              IAnalyticsManager& analyticsManager,
                                              IConnectionVerifier* connectionVerifier,
                                              IRewardManagerModel& rewardManager, IWalletsProvider& wallets,
                                              IItemEarnedModel& itemEarnedFeedback,
                                              std::unique_ptr<IResetProvider> dailyReset,
                                              IStageManagerModel& stageManager, ShopData* data,
                                              IPopupManagerModel& popupManager);
};

}  // namespace StandIns
