#include <gtest/gtest.h>

#include "app/standins/ShopStandIns.h"
#include "app/standins/StageStandIns.h"
#include "economy/wallets/SoftCurrencyWalletModel.h"
#include "online/tests/AnalyticsManagerDouble.h"

namespace {

class FeatureUnlock final : public IFeatureUnlockSettings {
public:
    int ShopUnlock() const override { return shopUnlock; }
    int shopUnlock = 6;
};

TEST(ShopStandInTest, TheShopOpensAtTheUnlockStageReadAtEveryCall) {
    CurrencyData<int> coins;
    Testing::AnalyticsManagerDouble analytics;
    SoftCurrencyWalletModel wallet{coins, analytics};
    StageManagerData stages;
    StandIns::StageManagerModel stageManager(&stages, wallet);
    FeatureUnlock featureUnlock;
    StandIns::ShopModel shop(nullptr, stageManager, featureUnlock);

    struct Case {
        int highestStage;
        int shopUnlock;
        bool unlocked;
    };
    for (const Case c :
         {Case{5, 6, false}, Case{6, 6, true}, Case{7, 6, true}, Case{7, 8, false}, Case{0, 0, true}}) {
        stages.HighestStage = c.highestStage;
        featureUnlock.shopUnlock = c.shopUnlock;
        EXPECT_EQ(shop.IsUnlocked(), c.unlocked)
            << "highest " << c.highestStage << ", unlock " << c.shopUnlock;
    }
}

}  // namespace
