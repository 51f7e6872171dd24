#pragma once

// Stand-ins for the store, the shop and the rewarded ads. Each keeps only
// what the session calls and records its making and disposal in the start-up journal.

#include <memory>
#include <string>

#include "app/journal/StartupJournal.h"
#include "app/session/DailyResetProvider.h"
#include "app/standins/EconomyStandIns.h"
#include "app/standins/ShellStandIns.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/rewards/ICatalogModel.h"
#include "economy/rewards/IInventoryModel.h"
#include "economy/rewards/IItemEarnedModel.h"
#include "economy/rewards/IRewardManagerModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "foundation/threading/IMainThread.h"
#include "monetization/IAPPurchaseErrorPopupUI.h"
#include "monetization/IAPPurchaseErrorUILocalization.h"
#include "monetization/IIAPManagerModel.h"
#include "monetization/ILocalAdsAnalytics.h"
#include "monetization/IRewardedAdManagerModel.h"
#include "monetization/IShopModel.h"
#include "monetization/IUpgradeRewardAdModel.h"
#include "online/IAnalyticsManager.h"
#include "persistence/autosave/AutosaveSources.h"
#include "persistence/records/RewardedAdManagerData.h"
#include "persistence/records/ShopData.h"
#include "persistence/records/UserIAPData.h"
#include "persistence/remote_config/interfaces/IFeatureUnlockSettings.h"
#include "persistence/remote_config/interfaces/IIAPManagerSettings.h"
#include "service/IStageManagerModel.h"
#include "world/saga_map/ISagaMapManager.h"
#include "world/tutorials/ITutorialModel.h"

class IConnectionVerifier;
class IMapManager;

namespace StandIns {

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
                          IEnergyModel&, ICatalogModel&, IInventoryModel&, IItemEarnedModel&,
                          IRewardManagerModel&) {
        StartupJournal::Record("IAPFulfillmentFactory");
    }
};

/// Makes the store's product models.
class IAPModelFactory {
public:
    explicit IAPModelFactory(IWalletsProvider&) { StartupJournal::Record("IAPModelFactory"); }
};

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
class RandomRewardModel final : public IRandomRewardModel {};

/// The free-upgrade ad as a network that never fills on its own: watching it only records the ask, and
/// PayOut, the test hook, pays for the armed entity as a watched ad would.
class UpgradeRewardAdModel final : public IUpgradeRewardAdModel {
public:
    bool IsVisible() const override { return handler != nullptr; }
    Engine::Event<>& OnRewardGranted() override { return rewardGranted; }
    void Reset(IEntityUpgradeHandler& value) override { handler = &value; }
    void ShowAd() override { StartupJournal::Record("UpgradeRewardAdModel.ShowAd"); }
    /// Raises the armed entity's level by one, then OnRewardGranted. Refused and logged for an entity
    /// at its maximum or with none armed; false then.
    bool PayOut();

private:
    IEntityUpgradeHandler* handler = nullptr;
    Engine::Event<> rewardGranted;
};

struct RewardedAdManagerModelFactory {
    static std::unique_ptr<IRewardedAdManagerModel> Create(
        ISagaMapManager& sagaMapManager, RewardedAdManagerData* data, IEnergyModel& energyModel,
        ITutorialModel& tutorial, IStageManagerModel& stageManager, IAnalyticsManager& analyticsManager,
        IWalletsProvider& walletsProvider, IPopupManagerModel& popupManager);
};

/// The shop without offers: only whether it is open, and the daily restart it is handed.
class ShopModel final : public IShopModel {
public:
    /// `stageManager` and `featureUnlock` must outlive the model.
    ShopModel(std::unique_ptr<IResetProvider> dailyReset, IStageManagerModel& stageManager,
              IFeatureUnlockSettings& featureUnlock);
    void Initialize(IRewardedAdManagerModel&) override { StartupJournal::Record("ShopModel.Initialize"); }
    /// The highest stage reached is at least "shopUnlock", read at every call.
    bool IsUnlocked() const override { return stageManager.HighestStage() >= featureUnlock.ShopUnlock(); }
    void Dispose() override { StartupJournal::Record("ShopModel.Dispose"); }

private:
    std::unique_ptr<IResetProvider> dailyReset;
    IStageManagerModel& stageManager;
    IFeatureUnlockSettings& featureUnlock;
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
