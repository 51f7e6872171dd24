#pragma once

// Stand-ins for the store and the shop. Each keeps only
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
#include "monetization/IAPPurchaseErrorUILocalization.h"
#include "monetization/IIAPManagerModel.h"
#include "monetization/IRewardedAdManagerModel.h"
#include "monetization/IShopModel.h"
#include "online/IAnalyticsManager.h"
#include "persistence/autosave/AutosaveSources.h"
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

/// The shop without offers: only whether it is open, and the daily restart it is handed. Its openings
/// are recorded in the start-up journal, as there is no screen to show.
class ShopModel final : public IShopModel {
public:
    /// `stageManager` and `featureUnlock` must outlive the model.
    ShopModel(std::unique_ptr<IResetProvider> dailyReset, IStageManagerModel& stageManager,
              IFeatureUnlockSettings& featureUnlock);
    void Initialize(IRewardedAdManagerModel&) override { StartupJournal::Record("ShopModel.Initialize"); }
    /// The highest stage reached is at least "shopUnlock", read at every call.
    bool IsUnlocked() const override { return stageManager.HighestStage() >= featureUnlock.ShopUnlock(); }
    void Open() override { StartupJournal::Record("ShopModel.Open"); }
    void OpenByInsufficientHCPopup() override {
        StartupJournal::Record("ShopModel.OpenByInsufficientHCPopup");
        Open();
    }
    /// Never raised: the stand-in has no screen to close.
    Engine::Event<>& OnClose() override { return close; }
    void Dispose() override { StartupJournal::Record("ShopModel.Dispose"); }

private:
    std::unique_ptr<IResetProvider> dailyReset;
    IStageManagerModel& stageManager;
    IFeatureUnlockSettings& featureUnlock;
    Engine::Event<> close;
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
