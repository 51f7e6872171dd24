/*
 * Checks how the upgradable entity manager turns a map's settings and its saved record into
 * products, appliances and workers, and how upgrades flow back into the save and the wallet. Each
 * test fills the fixture's contexts, builds settings with Map or Kitchen, and hands both to a
 * manager together with the real wallets. The getters do the building, so padded or corrected
 * records are looked at only after a getter has been called. The tests then read the same saved
 * records and wallet data directly to see what the manager changed.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/standins/EconomyStandIns.h"
#include "app/standins/OnlineStandIns.h"
#include "economy/wallets/HardCurrencyWalletModel.h"
#include "economy/wallets/SoftCurrencyWalletModel.h"
#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/TestSupport.h"
#include "floor/IOrderProductModel.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "online/tests/AnalyticsManagerDouble.h"
#include "service/IWorkerModel.h"

namespace {

class Balance final : public IGameBalanceSettings {
public:
    // The list sits behind a shared pointer, so repeated Maps() calls hand out the same settings
    // instead of copies.
    explicit Balance(std::vector<MapSettings> maps)
        : maps(std::make_shared<std::vector<MapSettings>>(std::move(maps))) {}
    Engine::Event<>& OnUpdate() override { return update; }
    SettingsRef<std::vector<MapSettings>> Maps() const override { return maps; }
    // The leading :: is needed because this method has the same name as the type and hides it
    // inside the class.
    SettingsRef<::GeneralBalanceSettings> GeneralBalanceSettings() const override {
        return std::make_shared<::GeneralBalanceSettings>();
    }

private:
    std::shared_ptr<std::vector<MapSettings>> maps;
    Engine::Event<> update;
};

class Shop final : public IShopModel {
public:
    void Initialize(IRewardedAdManagerModel&) override {}
    bool IsUnlocked() const override { return false; }
    void Dispose() override {}
};

/// Real wallets over their own records; the manager only passes them on to the products' handlers.
struct Wallet {
    // Members are initialised in the order they are declared, so the records and the analytics
    // double must stay above the two models that are constructed from them.
    CurrencyData<int> data;
    CurrencyData<int> gems;
    Testing::AnalyticsManagerDouble analytics;
    SoftCurrencyWalletModel model{data, analytics};
    HardCurrencyWalletModel gemModel{gems, analytics};
    Shop shop;
};

// Makes one level per reward, with the list position as the level number and a coin cost of ten
// times the reward. {0, 4, 6, 8} gives levels 0 to 3 costing 0, 40, 60 and 80.
std::vector<OrderProductLevelSettings> Levels(std::vector<int> rewards) {
    std::vector<OrderProductLevelSettings> levels;
    for (int reward : rewards)
        levels.emplace_back(reward, 10 * reward, reward, false);
    return levels;
}

// Appliance ids carry on where the dish ids stop: Map(4, 2) gives dishes 0 to 3 and appliances 4
// and 5. Dishes can reach level 3, appliances level 1.
MapSettings Map(int dishes, int appliances) {
    std::vector<OrderProductSettings> products;
    for (int i = 0; i < dishes; ++i)
        products.emplace_back(static_cast<OrderProductId>(i), OrderProductVisualId::TSteak, 2.0f, 0.0f, 5.0f,
                              Levels({0, 4, 6, 8}));
    std::vector<ApplianceProductSettings> counter;
    for (int i = 0; i < appliances; ++i)
        counter.emplace_back(static_cast<OrderProductId>(dishes + i), OrderProductVisualId::Coffee,
                             Levels({0, 2}));
    return MapSettings(MapId::Restaurant1, MapVisualId::RestaurantCamp, {}, {},
                       OrderProductManagerSettings(std::move(products), std::move(counter)), {});
}

class UpgradableProductsTest : public ::testing::Test {
protected:
    // Starts empty for each test; a map has a saved record only once the test adds one.
    std::map<MapId, GameContextData> contexts;
    RecipesUnlockedProgressData recipes;
    Wallet wallet;
};

TEST_F(UpgradableProductsTest, SavedEntriesArePaddedPairedInOrderAndTheirLevelsKeptInRange) {
    contexts.emplace(MapId::Restaurant1, GameContextData(MapId::Restaurant1));
    // A reference into the stored record, not a copy, so the changes the manager makes to the save
    // show up through it.
    auto& saved = *contexts.at(MapId::Restaurant1).MapData()->OrderProductManager;
    // Two records for four configured dishes, and none for the two appliances. The records are
    // given a level but no id, so only their position ties them to a dish.
    saved.Products = {OrderProductData(3), OrderProductData(9)};
    saved.Appliances.clear();
    // Only recipes 0 and 1 are unlocked, which is why product 2 is expected to be hidden below
    // although it has a level.
    recipes.UnlockedRecipes[0] = {0, 1};
    Balance balance({Map(4, 2)});
    StandIns::UpgradableEntityManagerModel manager(&recipes, contexts, balance, wallet.model, wallet.gemModel,
                                                   wallet.analytics, wallet.shop);

    const auto& products = manager.GetProducts(MapId::Restaurant1);
    const auto& appliances = manager.GetAppliances(MapId::Restaurant1);
    ASSERT_EQ(products.size(), 4u);
    ASSERT_EQ(appliances.size(), 2u);
    // Comparing addresses shows that a second call returns the same list, so references taken from
    // it still point at the current products.
    EXPECT_EQ(&products, &manager.GetProducts(MapId::Restaurant1));  // built once
    ASSERT_EQ(saved.Products.size(), 4u);
    ASSERT_EQ(saved.Appliances.size(), 2u);
    const std::vector<int> levels{products[0]->Level(), products[1]->Level(), products[2]->Level(),
                                  products[3]->Level()};
    EXPECT_EQ(levels, (std::vector<int>{3, 3, 1, 1}));  // 9 is above the highest level 3
    EXPECT_EQ(saved.Products[1].Level, 3);              // and the save is brought to it
    EXPECT_EQ(products[0]->Id(), OrderProductId::Product0);
    EXPECT_EQ(appliances[1]->Id(), OrderProductId::Product5);
    EXPECT_EQ(products[2]->Reward(), 4);
    const std::vector<bool> shown{products[0]->Visibility(), products[1]->Visibility(),
                                  products[2]->Visibility()};
    EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));

    // The price is that of the next level: product 2 is at level 1, and level 2 has reward 6, so
    // it costs 60. A refused purchase must leave the saved level as it was.
    EXPECT_EQ(products[2]->UpgradeSCCost(), 60);
    EXPECT_FALSE(products[2]->Upgrade(UpgradableEntityRewardType::SoftCurrency)) << "no coins";
    EXPECT_EQ(saved.Products[2].Level, 1);
    // 70 coins less the price of 60 leaves the 10 checked below.
    wallet.model.Earn(70, CurrencyEarnSource::Table);
    EXPECT_TRUE(products[2]->Upgrade(UpgradableEntityRewardType::SoftCurrency));
    EXPECT_EQ(wallet.data.Current, 10) << "paid from the coin wallet it was given";
    EXPECT_EQ(saved.Products[2].Level, 2);
    EXPECT_EQ(products[2]->Reward(), 6);
    // Product 0 is at level 3, the last one configured. Upgrading there just returns false, but
    // asking for the bonus throws, so callers need to know that a next level exists before they
    // ask.
    EXPECT_FALSE(products[0]->Upgrade(UpgradableEntityRewardType::SoftCurrency));
    EXPECT_THROW(products[0]->UpgradeBonus(), Quorvane::ArgumentOutOfRangeException);
    EXPECT_EQ(products[0]->Name(), "Dish");
}

// A concrete component that can be added to a game object, giving the cooks something to run their
// routines on.
class Host : public CoroutineRunnerBehaviour {};

// Each cook gets levels 0 to 2: level 0 is not yet hired, level 1 costs 50 coins and level 2 costs
// 90. There are no dishes or appliances, so only workers can be built from this map.
MapSettings Kitchen(int cooks) {
    std::vector<WorkerSettings> workers;
    for (int i = 0; i < cooks; ++i)
        workers.emplace_back(
            std::vector<WorkerLevelSettings>{{1, 0, 0, false}, {1, 50, 5, false}, {0.8f, 90, 9, false}});
    return MapSettings(MapId::Restaurant1, MapVisualId::RestaurantCamp, {}, {},
                       OrderProductManagerSettings({}, {}),
                       WorkshopSettings(std::move(workers), CounterSettings(3)));
}

TEST_F(UpgradableProductsTest,
       ANewMapsCooksAreTwoHiredOnesAndTheConfiguredRestAtLevelZeroOnlyTheFirstOffered) {
    // The runtime is global, so it is reset before the host is created in it and again at the end,
    // leaving no objects for other tests.
    Engine::Runtime::Reset();
    Engine::Runtime::SetHeadless(true);
    auto* host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    contexts.emplace(MapId::Restaurant1, GameContextData(MapId::Restaurant1));
    Balance balance({Kitchen(4)});
    {
        // The inner block ends the manager's life before the last reset, while the host it was
        // given still exists.
        StandIns::UpgradableEntityManagerModel manager(&recipes, contexts, balance, wallet.model,
                                                       wallet.gemModel, wallet.analytics, wallet.shop, host);
        const auto& cooks = manager.GetWorkers(MapId::Restaurant1);
        ASSERT_EQ(cooks.size(), 4u);
        EXPECT_EQ(&cooks, &manager.GetWorkers(MapId::Restaurant1));  // built once
        // Taken after GetWorkers, which is what fills the new map's worker records, one per
        // configured cook.
        const auto& saved = contexts.at(MapId::Restaurant1).MapData()->Workshop->Workers;
        ASSERT_EQ(saved.size(), 4u);
        const std::vector<int> levels{cooks[0]->Level(), cooks[1]->Level(), cooks[2]->Level(),
                                      cooks[3]->Level()};
        EXPECT_EQ(levels, (std::vector<int>{1, 1, 0, 0}));
        const std::vector<bool> offered{cooks[0]->Visibility(), cooks[1]->Visibility(),
                                        cooks[2]->Visibility(), cooks[3]->Visibility()};
        // Cook 2 is the first one not hired and is offered; cook 3, behind it, is not.
        EXPECT_EQ(offered, (std::vector<bool>{true, true, true, false}));
        EXPECT_FALSE(cooks[2]->Unlocked());
        EXPECT_EQ(cooks[2]->EntityType(), UpgradableEntityType::Worker);
        EXPECT_EQ(cooks[2]->State(), WorkerState::Idle);
        // Cook 1 is at level 1, so the bonus comes from the level 2 entry, 0.8.
        EXPECT_FLOAT_EQ(cooks[1]->UpgradeBonus(), 0.8f);

        // Exactly the price of level 1, so the hire succeeds and empties the wallet.
        wallet.model.Earn(50, CurrencyEarnSource::Table);
        EXPECT_TRUE(cooks[2]->Upgrade(UpgradableEntityRewardType::SoftCurrency));
        EXPECT_EQ(saved[2].Level, 1) << "the hire is saved";
        EXPECT_EQ(wallet.data.Current, 0);
        manager.Dispose();
    }
    Engine::Runtime::Reset();
}

// No host is passed here. The constructor accepts that and the error comes only when workers are
// asked for, which is why the dish test can leave the host out.
TEST_F(UpgradableProductsTest, CooksNeedARoutineHostToCookOn) {
    contexts.emplace(MapId::Restaurant1, GameContextData(MapId::Restaurant1));
    Balance balance({Kitchen(2)});
    StandIns::UpgradableEntityManagerModel manager(&recipes, contexts, balance, wallet.model, wallet.gemModel,
                                                   wallet.analytics, wallet.shop);
    EXPECT_THROW(manager.GetWorkers(MapId::Restaurant1), Quorvane::InvalidOperationException);
}

// No context is added, so Restaurant1 has settings but no saved record, while Restaurant3 has
// neither. Both must throw when asked for, rather than give an empty list.
TEST_F(UpgradableProductsTest, AMapWithoutSettingsOrSavedRecordIsAClearError) {
    Balance balance({Map(1, 0)});
    StandIns::UpgradableEntityManagerModel manager(&recipes, contexts, balance, wallet.model, wallet.gemModel,
                                                   wallet.analytics, wallet.shop);
    EXPECT_THROW(manager.GetProducts(MapId::Restaurant1), Quorvane::InvalidOperationException);
    EXPECT_THROW(manager.GetProducts(MapId::Restaurant3), Quorvane::InvalidOperationException);
}

}  // namespace
