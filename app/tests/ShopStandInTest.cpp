#include <gtest/gtest.h>

#include "app/standins/ShopStandIns.h"
#include "economy/upgrades/EntityUpgradeHandler.h"
#include "economy/upgrades/TempEntityUpgradeHandlerData.h"
#include "economy/upgrades/UpgradableEntitySettings.h"
#include "economy/wallets/HardCurrencyWalletModel.h"
#include "economy/wallets/SoftCurrencyWalletModel.h"
#include "engine/testing/TestSupport.h"
#include "online/tests/AnalyticsManagerDouble.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"
#include "service/tests/StageManagerModelDouble.h"

namespace {

class FeatureUnlock final : public IFeatureUnlockSettings {
public:
    int ShopUnlock() const override { return shopUnlock; }
    int shopUnlock = 6;
};

TEST(ShopStandInTest, TheShopOpensAtTheUnlockStageReadAtEveryCall) {
    Testing::StageManagerModelDouble stageManager;
    FeatureUnlock featureUnlock;
    StandIns::ShopModel shop(nullptr, stageManager, featureUnlock);

    struct Case {
        int highestStage;
        int shopUnlock;
        bool unlocked;
    };
    for (const Case c :
         {Case{5, 6, false}, Case{6, 6, true}, Case{7, 6, true}, Case{7, 8, false}, Case{0, 0, true}}) {
        stageManager.highestStage = c.highestStage;
        featureUnlock.shopUnlock = c.shopUnlock;
        EXPECT_EQ(shop.IsUnlocked(), c.unlocked)
            << "highest " << c.highestStage << ", unlock " << c.shopUnlock;
    }
}

TEST(ShopStandInTest, TheFreeUpgradeAdPaysOneLevelAndRefusesAnEntityAtItsMaximum) {
    Testing::StageManagerModelDouble stageManager;
    FeatureUnlock featureUnlock;
    StandIns::ShopModel shop(nullptr, stageManager, featureUnlock);
    CurrencyData<int> coins, gems;
    Testing::AnalyticsManagerDouble analytics;
    SoftCurrencyWalletModel coinWallet(coins, analytics);
    HardCurrencyWalletModel gemWallet(gems, analytics);
    const WorkerSettings settings(std::vector<WorkerLevelSettings>{{1, 0, 0, false}, {1, 0, 0, true}});
    UpgradableEntitySettings<WorkerSettings> table(settings);
    TempEntityUpgradeHandlerData level(0);
    EntityUpgradeHandler handler(UpgradableEntityType::Worker, level, table, coinWallet, gemWallet, analytics,
                                 shop);

    StandIns::UpgradeRewardAdModel ad;
    int granted = 0;
    ad.OnRewardGranted().Add([&] { ++granted; });
    EXPECT_FALSE(ad.PayOut()) << "nothing armed";
    ad.Reset(handler);
    EXPECT_TRUE(ad.PayOut());
    EXPECT_EQ(level.Level(), 1);
    Testing::LogCapture log;
    EXPECT_FALSE(ad.PayOut()) << "at its maximum: refused, not thrown";
    EXPECT_EQ(level.Level(), 1);
    EXPECT_EQ(granted, 1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning, "free-upgrade ad"));
}

}  // namespace
