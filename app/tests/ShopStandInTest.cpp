/*
 * Checks that the shop model unlocks once the highest stage reaches the configured unlock stage.
 */
#include <gtest/gtest.h>

#include "app/standins/ShopStandIns.h"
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
    // All cases share one model, so values cached at construction would fail: stage 7 is enough
    // for 6 but not for 8. Reaching the unlock stage exactly counts, as 6 against 6 and 0 against
    // 0 show.
    for (const Case c :
         {Case{5, 6, false}, Case{6, 6, true}, Case{7, 6, true}, Case{7, 8, false}, Case{0, 0, true}}) {
        stageManager.highestStage = c.highestStage;
        featureUnlock.shopUnlock = c.shopUnlock;
        EXPECT_EQ(shop.IsUnlocked(), c.unlocked)
            << "highest " << c.highestStage << ", unlock " << c.shopUnlock;
    }
}

}  // namespace
