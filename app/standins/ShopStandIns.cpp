#include "app/standins/ShopStandIns.h"

#include "engine/core/Debug.h"
#include "monetization/IClutchAdModel.h"
#include "monetization/IDoubleRewardModel.h"
#include "persistence/remote_config/holders/RemoteFeatureUnlockSettings.h"

namespace StandIns {

namespace {

class RewardedAdManagerModel final : public IRewardedAdManagerModel {
public:
    RewardedAdManagerModel() { StartupJournal::Record("RewardedAdManagerModel"); }
    void Initialize() override { StartupJournal::Record("RewardedAdManagerModel.Initialize"); }
    void UpdateActiveMap(IMapManager&) override {
        StartupJournal::Record("RewardedAdManagerModel.UpdateActiveMap");
    }
    IRandomRewardModel& RandomReward() override { return randomReward; }
    const std::vector<IAdModel*>& RewardedAds() const override { return offers; }
    void Dispose() override { StartupJournal::Record("RewardedAdManagerModel.Dispose"); }

private:
    // No ad is ever offered: neither offer's button shows.
    class DoubleRewardModel final : public IDoubleRewardModel {
    public:
        bool IsVisible() const override { return false; }
    };
    class ClutchAdModel final : public IClutchAdModel {
    public:
        bool IsVisible() const override { return false; }
    };

    RandomRewardModel randomReward;
    DoubleRewardModel doubleReward;
    ClutchAdModel clutchAd;
    UpgradeRewardAdModel upgradeAd;
    std::vector<IAdModel*> offers{&doubleReward, &clutchAd, &upgradeAd};
};

}  // namespace

bool UpgradeRewardAdModel::PayOut() {
    if (handler == nullptr || handler->Level() >= handler->MaxLevel()) {
        Engine::Debug::LogWarning(
            "The free-upgrade ad paid for no entity below its maximum level; nothing is granted");
        return false;
    }
    handler->UpgradeLevel();
    rewardGranted.Invoke();
    return true;
}

std::unique_ptr<IRewardedAdManagerModel> RewardedAdManagerModelFactory::Create(
    ISagaMapManager&, RewardedAdManagerData*, IEnergyModel&, ITutorialModel&, IStageManagerModel&,
    IAnalyticsManager&, IWalletsProvider&, IPopupManagerModel&) {
    return std::make_unique<RewardedAdManagerModel>();
}

ShopModel::ShopModel(std::unique_ptr<IResetProvider> dailyReset, IStageManagerModel& stageManager,
                     IFeatureUnlockSettings& featureUnlock)
    : dailyReset(std::move(dailyReset)), stageManager(stageManager), featureUnlock(featureUnlock) {
    StartupJournal::Record("ShopModel");
}

std::unique_ptr<IShopModel> ShopModelFactory::Create(IIAPManagerModel&, IAnalyticsManager&,
                                                     IConnectionVerifier*, IRewardManagerModel&,
                                                     IWalletsProvider&, IItemEarnedModel&,
                                                     std::unique_ptr<IResetProvider> dailyReset,
                                                     IStageManagerModel& stageManager, ShopData*,
                                                     IPopupManagerModel&) {
    return std::make_unique<ShopModel>(std::move(dailyReset), stageManager,
                                       RemoteFeatureUnlockSettings::Instance());
}

}  // namespace StandIns
