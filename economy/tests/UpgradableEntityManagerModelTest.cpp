/*
 * Checks how the manager turns balance settings and saved data into upgradable dishes, appliances
 * and cooks, and how it decides which of them are shown. The fixture owns the save records, so a
 * test prepares them, builds the manager with Make and later reads the same records to see what
 * was written back. Recipe counts per restaurant drive visibility; they change when a stage starts
 * or a restaurant is unlocked, which the doubles trigger by hand. Handlers for those events work
 * after Initialize, while the entity lists can be requested without it.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/tests/RestaurantProgressionDouble.h"
#include "economy/tests/UpgradeMenuTestSupport.h"
#include "economy/upgrades/EntityUpgradeHandlerFactory.h"
#include "economy/wallets/HardCurrencyWalletModel.h"
#include "economy/wallets/SoftCurrencyWalletModel.h"
#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "floor/orders/IOrderProductModel.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "online/tests/AnalyticsManagerDouble.h"
#include "persistence/remote_config/records/RestaurantManagerSettings.h"
#include "persistence/remote_config/records/StageManagerSettings.h"
#include "service/kitchen/IWorkerModel.h"
#include "service/kitchen/WorkerModelFactory.h"
#include "service/stage/StageModel.h"
#include "service/tests/StageManagerModelDouble.h"
#include "world/restaurants/UpgradableEntityManagerModel.h"

namespace {

using namespace UpgradeMenuTesting;

// Serves a fixed list of restaurants. The list is shared, so a settings reference handed out
// earlier keeps it alive.
class RestaurantList final : public IRestaurantManagerSettings {
public:
    explicit RestaurantList(std::vector<RestaurantSettings> list)
        : list(std::make_shared<std::vector<RestaurantSettings>>(std::move(list))) {}
    SettingsRef<std::vector<RestaurantSettings>> Restaurants() const override { return list; }
    Engine::Event<>& OnUpdate() override { return update; }

private:
    std::shared_ptr<std::vector<RestaurantSettings>> list;
    Engine::Event<> update;
};

/// Stages whose settings unlock `dishes[i]` dishes and one appliance each; stages below `firstOfSecond`
/// belong to restaurant 0, the rest to restaurant 1.
class StageList final : public Testing::StageManagerModelDouble {
public:
    StageList(const std::vector<int>& dishes, int firstOfSecond) : firstOfSecond(firstOfSecond) {
        // The records are all in place before the first model is made from one. Adding records
        // later could move the earlier ones in memory and break references to them.
        for (std::size_t i = 0; i < dishes.size(); ++i) {
            data.emplace_back();
            data.back().Id = static_cast<int>(i);
        }
        for (std::size_t i = 0; i < dishes.size(); ++i) {
            auto settings = std::make_shared<StageSettings>(static_cast<int>(i), StageGoalSettings(),
                                                            StageConstraintSettings(), 0, dishes[i], 1,
                                                            std::vector<TableStageSettings>{});
            models.push_back(std::make_unique<StageModel>(data[i], settings));
            stages.push_back(models.back().get());
        }
    }
    int GetRestaurantFromStage(int stage) const override { return stage < firstOfSecond ? 0 : 1; }
    // The index is set before the event is raised, so a listener that asks for the current stage
    // gets the new one.
    void Start(int stage) {
        currentStageIndex = stage;
        stageStarted.Invoke();
    }

private:
    int firstOfSecond;
    std::vector<StageData> data;
    std::vector<std::unique_ptr<StageModel>> models;
};

// Makes one level per reward, at a coin cost of ten times the reward. With rewards 0, 4, 6 and 8,
// going from level 1 to level 2 costs 60 and raises the reward from 4 to 6.
std::vector<OrderProductLevelSettings> EntityLevels(std::vector<int> rewards) {
    std::vector<OrderProductLevelSettings> levels;
    for (int reward : rewards)
        levels.emplace_back(reward, 10 * reward, reward, false);
    return levels;
}

// Builds the settings of one map. Dishes have levels 0 to 3 and appliances 0 to 2. Appliance ids
// continue after the dishes, so with 4 dishes and 2 appliances the appliances get ids 4 and 5.
MapSettings EntityMap(int dishes, int appliances, int cooks = 0, MapId id = MapId::Restaurant1) {
    std::vector<OrderProductSettings> products;
    for (int i = 0; i < dishes; ++i)
        products.emplace_back(static_cast<OrderProductId>(i), OrderProductVisualId::TSteak, 2.0f, 0.0f, 5.0f,
                              EntityLevels({0, 4, 6, 8}));
    std::vector<ApplianceProductSettings> counter;
    for (int i = 0; i < appliances; ++i)
        counter.emplace_back(static_cast<OrderProductId>(dishes + i), OrderProductVisualId::Coffee,
                             EntityLevels({0, 2, 3}));
    std::vector<WorkerSettings> workers;
    for (int i = 0; i < cooks; ++i)
        workers.emplace_back(
            std::vector<WorkerLevelSettings>{{1, 0, 0, false}, {1, 50, 5, false}, {0.8f, 90, 9, false}});
    return MapSettings(id, MapVisualId::RestaurantCamp, {}, {},
                       OrderProductManagerSettings(std::move(products), std::move(counter)),
                       WorkshopSettings(std::move(workers), CounterSettings(3)));
}

class UpgradableEntityManagerModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Engine::Runtime::SetHeadless(true);
        host = Engine::GameObject::Create("Host")->AddComponent<MenuHost>();
    }
    void TearDown() override {
        // A test may end before a manager was made, so the pointer is checked before Dispose.
        if (manager)
            manager->Dispose();
        manager.reset();
        Engine::Runtime::Reset();
    }
    // Builds a manager over the fixture's save records. A second call in the same test replaces
    // the manager but keeps contexts, recipes and wallets, which is how a new session on an old
    // save is played through.
    UpgradableEntityManagerModel& Make(std::vector<MapSettings> maps, bool withHost = true) {
        balance = std::make_unique<MenuBalance>(std::move(maps));
        std::unique_ptr<IWorkerModelFactory> workers;
        // Without a host the worker factory stays null, which is the case the missing routine host
        // test needs.
        if (withHost)
            workers = std::make_unique<WorkerModelFactory>(*host, coins, gems, analytics, shop);
        manager = std::make_unique<UpgradableEntityManagerModel>(
            recipes, contexts, *balance, restaurants, stages,
            std::make_unique<EntityUpgradeHandlerFactory>(coins, gems, analytics, shop), std::move(workers),
            coins);
        return *manager;
    }
    // Lists the visibility of the entities in their own order, so one comparison covers the whole
    // list.
    std::vector<bool> Shown(const std::vector<IOrderProductModel*>& list) {
        std::vector<bool> shown;
        for (auto* entity : list)
            shown.push_back(entity->Visibility());
        return shown;
    }
    std::vector<bool> Shown(const std::vector<IWorkerModel*>& list) {
        std::vector<bool> shown;
        for (auto* entity : list)
            shown.push_back(entity->Visibility());
        return shown;
    }

    std::map<MapId, GameContextData> contexts;
    RecipesUnlockedProgressData recipes;
    // The wallets below write into these two records, which must be declared before them.
    CurrencyData<int> coinData;
    CurrencyData<int> gemData;
    Testing::AnalyticsManagerDouble analytics;
    SoftCurrencyWalletModel coins{coinData, analytics};
    HardCurrencyWalletModel gems{gemData, analytics};
    MenuShop shop;
    RestaurantList restaurants{{RestaurantSettings(0, 0, 0, {5}), RestaurantSettings(1, 6, 0, {5})}};
    // Stage i of the first restaurant unlocks i + 1 dishes; the second restaurant starts at stage 6.
    StageList stages{{1, 2, 3, 4, 4, 4, 1, 2}, 6};
    Testing::RestaurantProgressionDouble progression;
    MenuHost* host = nullptr;
    std::unique_ptr<MenuBalance> balance;
    std::unique_ptr<UpgradableEntityManagerModel> manager;
};

TEST_F(UpgradableEntityManagerModelTest, SavedEntriesArePaddedPairedInOrderAndTheirLevelsKeptInRange) {
    contexts.emplace(MapId::Restaurant1, GameContextData(MapId::Restaurant1));
    auto& saved = *contexts.at(MapId::Restaurant1).MapData()->OrderProductManager;
    // Two saved dishes meet four in the settings, and no appliance meets two. The missing entries
    // are added at level 1, and the saved level 9 is cut to 3.
    saved.Products = {OrderProductData(3), OrderProductData(9)};
    saved.Appliances.clear();
    recipes.Recipes[0] = RecipesUnlockedData(2, 0);
    auto& model = Make({EntityMap(4, 2)});

    const auto& products = model.GetProducts(MapId::Restaurant1);
    const auto& appliances = model.GetAppliances(MapId::Restaurant1);
    ASSERT_EQ(products.size(), 4u);
    ASSERT_EQ(appliances.size(), 2u);
    EXPECT_EQ(&products, &model.GetProducts(MapId::Restaurant1));  // built once
    ASSERT_EQ(saved.Products.size(), 4u);
    ASSERT_EQ(saved.Appliances.size(), 2u);
    const std::vector<int> levels{products[0]->Level(), products[1]->Level(), products[2]->Level(),
                                  products[3]->Level()};
    EXPECT_EQ(levels, (std::vector<int>{3, 3, 1, 1}));  // 9 is above the highest level 3
    EXPECT_EQ(saved.Products[1].Level, 3);              // and the save is brought to it
    EXPECT_EQ(products[0]->Id(), OrderProductId::Product0);
    EXPECT_EQ(appliances[1]->Id(), OrderProductId::Product5);
    EXPECT_EQ(&model.GetApplianceEntity(MapId::Restaurant1, 1), appliances[1]);
    // With four dishes the last valid index is 3, and there are no cooks at all, so both requests
    // lie outside the range and throw.
    EXPECT_THROW(model.GetProductEntity(MapId::Restaurant1, 4), Quorvane::ArgumentOutOfRangeException);
    EXPECT_THROW(model.GetWorkerEntity(MapId::Restaurant1, 0), Quorvane::ArgumentOutOfRangeException);
    EXPECT_EQ(products[2]->Reward(), 4);
    EXPECT_EQ(Shown(products), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(Shown(appliances), (std::vector<bool>{false, false}));

    EXPECT_EQ(products[2]->UpgradeSCCost(), 60);
    EXPECT_FALSE(products[2]->Upgrade(UpgradableEntityRewardType::SoftCurrency)) << "no coins";
    EXPECT_EQ(saved.Products[2].Level, 1);
    // 70 coins pay the 60 for level 2 and leave 10. The failed attempt before this left both the
    // level and the coins alone.
    coins.Earn(70, CurrencyEarnSource::Table);
    EXPECT_TRUE(products[2]->Upgrade(UpgradableEntityRewardType::SoftCurrency));
    EXPECT_EQ(coinData.Current, 10) << "paid from the coin wallet it was given";
    EXPECT_EQ(saved.Products[2].Level, 2);
    EXPECT_EQ(products[2]->Reward(), 6);
    // Dish 0 is at its highest level. Upgrade answers that with false, while UpgradeBonus throws,
    // because there is no next level to read the bonus from.
    EXPECT_FALSE(products[0]->Upgrade(UpgradableEntityRewardType::SoftCurrency));
    EXPECT_THROW(products[0]->UpgradeBonus(), Quorvane::ArgumentOutOfRangeException);
    EXPECT_EQ(products[0]->Name(), "Dish");
}

TEST_F(UpgradableEntityManagerModelTest, CooksAtOneZeroZeroShowTwoAndANewMapsKitchenIsSaved) {
    contexts.emplace(MapId::Restaurant1, GameContextData(MapId::Restaurant1));
    auto& saved = contexts.at(MapId::Restaurant1).MapData()->Workshop->Workers;
    // One hired cook followed by two who are not. The list is a reference into the save, so the
    // hire made below can be read from it.
    saved = {WorkerData(1), WorkerData(0), WorkerData(0)};
    auto& model = Make({EntityMap(1, 0, 3)});
    const auto& cooks = model.GetWorkers(MapId::Restaurant1);
    ASSERT_EQ(cooks.size(), 3u);
    EXPECT_EQ(&cooks, &model.GetWorkers(MapId::Restaurant1));  // built once
    // The hired cook is shown together with the next one to hire. The same rule gives three shown
    // cooks for the two hired ones on the other map below.
    EXPECT_EQ(Shown(cooks), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(cooks[1]->EntityType(), UpgradableEntityType::Worker);
    EXPECT_EQ(cooks[1]->State(), WorkerState::Idle);
    // The bonus belongs to the next level: the cook is at level 1, and 0.8 is the value of level
    // 2.
    EXPECT_FLOAT_EQ(cooks[0]->UpgradeBonus(), 0.8f);
    coins.Earn(50, CurrencyEarnSource::Table);
    EXPECT_TRUE(cooks[1]->Upgrade(UpgradableEntityRewardType::SoftCurrency));
    EXPECT_EQ(saved[1].Level, 1) << "the hire is saved";
    EXPECT_EQ(coinData.Current, 0);

    // A map that was never played gets a saved record with the new kitchen's two hired cooks.
    auto& other = Make({EntityMap(1, 0, 4, MapId::Restaurant2)});
    // Asking for the cooks is enough to create the map's context, with levels 1, 1, 0 and 0.
    const auto& fresh = other.GetWorkers(MapId::Restaurant2);
    ASSERT_EQ(contexts.count(MapId::Restaurant2), 1u);
    const std::vector<int> levels{fresh[0]->Level(), fresh[1]->Level(), fresh[2]->Level(), fresh[3]->Level()};
    EXPECT_EQ(levels, (std::vector<int>{1, 1, 0, 0}));
    EXPECT_EQ(Shown(fresh), (std::vector<bool>{true, true, true, false}));
}

TEST_F(UpgradableEntityManagerModelTest, CooksNeedARoutineHostAndAMapNeedsSettings) {
    auto& model = Make({EntityMap(1, 0, 2)}, false);
    // The map has settings for two cooks, so the exception comes from the missing worker factory
    // and not from an empty list.
    EXPECT_THROW(model.GetWorkers(MapId::Restaurant1), Quorvane::InvalidOperationException);
    // This map has no settings in the balance, which is an error, unlike a map without a recipe
    // record, whose entities are merely hidden.
    EXPECT_THROW(model.GetProducts(MapId::Restaurant3), Quorvane::InvalidOperationException);
    EXPECT_THROW(model.Initialize(nullptr), Quorvane::InvalidOperationException);
}

TEST_F(UpgradableEntityManagerModelTest, RecipeCountsFollowTheStartedStageAndUnlocksAlsoWhenTheyFall) {
    recipes.Recipes[0] = RecipesUnlockedData(2, 0);
    recipes.Recipes[1] = RecipesUnlockedData(0, 0);  // saves with counts are not rebuilt
    auto& model = Make(
        {EntityMap(4, 1), EntityMap(4, 1, 0, MapId::Restaurant2), EntityMap(4, 1, 0, MapId::Restaurant3)});
    // Three restaurants make the third map id valid, so it is hidden later for want of a record
    // and not for being out of range.
    progression.count = 3;
    model.Initialize(&progression);
    const auto& dishes = model.GetProducts(MapId::Restaurant1);
    EXPECT_EQ(Shown(dishes), (std::vector<bool>{true, true, false, false}));

    // The dish list was requested before the stage starts, so this also shows that entities
    // already built get their visibility changed.
    stages.Start(2);  // 3 dishes
    EXPECT_EQ(Shown(dishes), (std::vector<bool>{true, true, true, false}));
    stages.Start(4);  // 4 dishes
    EXPECT_EQ(recipes.Recipes[0], RecipesUnlockedData(4, 1));
    // A new session replays stage 1: the counts follow it down to its two dishes, and the dishes it
    // does not have offer no upgrade.
    auto& replay = Make(
        {EntityMap(4, 1), EntityMap(4, 1, 0, MapId::Restaurant2), EntityMap(4, 1, 0, MapId::Restaurant3)});
    replay.Initialize(&progression);
    const auto& replayed = replay.GetProducts(MapId::Restaurant1);
    EXPECT_EQ(Shown(replayed), (std::vector<bool>{true, true, true, true}));
    // The first two dishes and the appliance are put at their highest levels. That leaves dishes 2
    // and 3 as the only possible upgrades, so the answer must turn false once the replayed stage
    // hides them.
    replayed[0]->Handler().SetLevel(3);  // at their maximum
    replayed[1]->Handler().SetLevel(3);
    replay.GetAppliances(MapId::Restaurant1)[0]->Handler().SetLevel(2);
    coins.Earn(100000, CurrencyEarnSource::Table);
    ASSERT_TRUE(replay.CheckForUpgrades(MapId::Restaurant1)) << "dishes 2 and 3 can be upgraded";
    // Stage 1 unlocks two dishes and one appliance, so the counts go from (4, 1) down to (2, 1).
    stages.Start(1);
    EXPECT_EQ(recipes.Recipes[0], RecipesUnlockedData(2, 1));
    EXPECT_EQ(Shown(replayed), (std::vector<bool>{true, true, false, false}));
    EXPECT_FALSE(replay.CheckForUpgrades(MapId::Restaurant1)) << "stage 1 has no dish 2 or 3";

    // A map without a record hides everything and gets no record.
    EXPECT_EQ(Shown(replay.GetProducts(MapId::Restaurant3)), (std::vector<bool>(4, false)));
    // Looking up the counts of an unknown map must not insert an empty record into the save.
    EXPECT_EQ(recipes.Recipes.count(2), 0u);

    // Unlocking restaurant 1 gives it the counts of its first stage (stage 6: one dish).
    progression.highest = 1;
    const auto& second = replay.GetProducts(MapId::Restaurant2);
    progression.increased.Invoke();
    EXPECT_EQ(recipes.Recipes[1], RecipesUnlockedData(1, 1));
    EXPECT_EQ(Shown(second), (std::vector<bool>{true, false, false, false}));
}

TEST_F(UpgradableEntityManagerModelTest, AnOldSaveRebuildsItsCountsFromTheStagesPlayed) {
    progression.highest = 1;
    // No recipe counts are saved here, so Initialize has to derive them from the highest stage and
    // its tries.
    stages.highestStage = 7;  // tried once: the counts of stage 7 (two dishes)
    stages.Stages()[7]->SetTries(1);
    auto& model = Make({EntityMap(4, 1), EntityMap(4, 1, 0, MapId::Restaurant2)});
    model.Initialize(&progression);
    // Restaurant 0 is already behind the player, so it gets the counts of its last stage: four
    // dishes and one appliance. Restaurant 1 gets those of stage 7, the stage that was tried.
    EXPECT_EQ(recipes.Recipes[0], RecipesUnlockedData(4, 1)) << "the last stage of restaurant 0 (stage 5)";
    EXPECT_EQ(recipes.Recipes[1], RecipesUnlockedData(2, 1));
    stages.Start(7);
    EXPECT_EQ(recipes.Recipes[1], RecipesUnlockedData(2, 1)) << "stage 7 already counted";
}

TEST_F(UpgradableEntityManagerModelTest, UpgradesAreFoundOnlyAmongShownEntitiesOfAValidMap) {
    recipes.Recipes[0] = RecipesUnlockedData(1, 2);
    auto& model = Make({EntityMap(1, 2)});
    model.Initialize(&progression);
    const auto& appliances = model.GetAppliances(MapId::Restaurant1);
    // The second appliance is at level 1 of 2 and can still rise. The first is at its maximum and
    // the dish has its upgrade hidden, so a single candidate is left.
    appliances[1]->Handler().SetLevel(1);
    appliances[0]->Handler().SetLevel(2);  // at its maximum
    model.GetProducts(MapId::Restaurant1)[0]->HideUpgrade();
    coins.Earn(1000, CurrencyEarnSource::Table);
    EXPECT_TRUE(model.CheckForUpgrades(MapId::Restaurant1)) << "only the second appliance";
    // With the last candidate hidden the answer turns false, although the coins would still pay
    // for the upgrade.
    appliances[1]->HideUpgrade();
    EXPECT_FALSE(model.CheckForUpgrades(MapId::Restaurant1));

    std::vector<std::pair<MapId, bool>> reports;
    model.OnUpgradeAvailable().Add([&](MapId map, bool available) { reports.emplace_back(map, available); });
    // The highest unlocked restaurant is 0, so one map is reported, and it is reported even though
    // nothing can be upgraded.
    model.CheckUpgradeAvailable();
    EXPECT_EQ(reports, (std::vector<std::pair<MapId, bool>>{{MapId::Restaurant1, false}}));

    const std::size_t contextCount = contexts.size();
    // The count is 2, so map id 2 is the first invalid one. The check returns false before it
    // builds entities or adds a context.
    EXPECT_FALSE(model.CheckForUpgrades(static_cast<MapId>(progression.count)));
    EXPECT_EQ(contexts.size(), contextCount) << "nothing built";
}

TEST_F(UpgradableEntityManagerModelTest, FullyUpgradedRestaurantsAreReported) {
    contexts.emplace(MapId::Restaurant1, GameContextData(MapId::Restaurant1));
    auto& saved = *contexts.at(MapId::Restaurant1).MapData()->OrderProductManager;
    // The dish is saved at its highest level 3 and the appliance at its highest level 2, so
    // nothing in the first restaurant can be upgraded further.
    saved.Products = {OrderProductData(3)};
    saved.Appliances = {OrderProductData(2)};
    progression.highest = 1;
    // The second map has neither dishes nor appliances. With nothing left to upgrade it counts as
    // complete, so Initialize reports both unlocked restaurants, in the order of their ids.
    auto& model = Make({EntityMap(1, 1), EntityMap(0, 0, 0, MapId::Restaurant2)});
    model.Initialize(&progression);
    EXPECT_EQ(progression.fullyUpgraded, (std::vector<int>{0, 1})) << "an empty restaurant is complete";
}

}  // namespace
