/*
 * Builds the real upgrade menu model on top of real entity, worker and wallet models, with test
 * doubles only at the edges (settings, analytics, shop, popups, stages, sounds). SetUp wires them
 * from the bottom up: wallets and factories feed the entity manager, the menu model reads that
 * manager, and the bottom bar holds the menu. Analytics clicks, popup triggers and the menu's own
 * events all append to one shared log, so a test can check their order across sources. Cook levels
 * must be saved before a map's kitchen is built, because the kitchen starts from the saved record.
 */
#pragma once

// A restaurant's upgrade menu over real cooks, dishes and wallets, for the menu's model and screen
// tests: four restaurants, reports of analytics and popups in one log, and the sounds played.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/upgrades/EntityUpgradeHandlerFactory.h"
#include "economy/upgrades/UpgradableEntityInfoFactory.h"
#include "economy/upgrades/UpgradeManagerModel.h"
#include "economy/wallets/HardCurrencyWalletModel.h"
#include "economy/wallets/SoftCurrencyWalletModel.h"
#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "floor/orders/IOrderProductModel.h"
#include "floor/tests/FloorSounds.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "monetization/tests/ShopModelDouble.h"
#include "online/tests/AnalyticsManagerDouble.h"
#include "persistence/remote_config/records/RestaurantManagerSettings.h"
#include "service/kitchen/IWorkerModel.h"
#include "service/kitchen/WorkerModelFactory.h"
#include "service/tests/StageManagerModelDouble.h"
#include "ui/bottom_bar/BottomBarModelFactory.h"
#include "ui/bottom_bar/BottomElementPlaceholderModel.h"
#include "world/restaurants/UpgradableEntityManagerModel.h"

namespace UpgradeMenuTesting {

using Log = std::vector<std::string>;

// Maps() hands out the one list given at construction, while GeneralBalanceSettings() makes a
// fresh default object on each call, so changes to that object do not carry over to the next
// caller.
class MenuBalance final : public IGameBalanceSettings {
public:
    explicit MenuBalance(std::vector<MapSettings> maps)
        : maps(std::make_shared<std::vector<MapSettings>>(std::move(maps))) {}
    Engine::Event<>& OnUpdate() override { return update; }
    SettingsRef<std::vector<MapSettings>> Maps() const override { return maps; }
    SettingsRef<::GeneralBalanceSettings> GeneralBalanceSettings() const override {
        return std::make_shared<::GeneralBalanceSettings>();
    }

private:
    std::shared_ptr<std::vector<MapSettings>> maps;
    Engine::Event<> update;
};

// The restaurant ids 0 to 3 line up with the four maps that the fixture's balance describes, so
// both lists must grow together.
class FourRestaurants final : public IRestaurantManagerSettings {
public:
    SettingsRef<std::vector<RestaurantSettings>> Restaurants() const override { return list; }
    Engine::Event<>& OnUpdate() override { return update; }

private:
    std::shared_ptr<std::vector<RestaurantSettings>> list = std::make_shared<std::vector<RestaurantSettings>>(
        std::vector<RestaurantSettings>{{0, 0, 0, {5}}, {1, 3, 0, {5}}, {2, 6, 0, {5}}, {3, 9, 0, {5}}});
    Engine::Event<> update;
};

using MenuShop = Testing::ShopModelDouble;

// Overrides only the calls whose order against popups and menu events matters to the tests; they
// go to the shared log as text, for example "UpgradeAllRestaurants(2)". The log is held by
// reference and must outlive this object.
class MenuAnalytics final : public Testing::AnalyticsManagerDouble {
public:
    explicit MenuAnalytics(Log& log) : log(log) {}
    void ClickPreLevelUpgrade() override { log.emplace_back("ClickPreLevelUpgrade"); }
    void ClickBottomBarUpgrade() override { log.emplace_back("ClickBottomBarUpgrade"); }
    void ClickSagaMapRestaurantUpgrade() override { log.emplace_back("ClickSagaMapRestaurantUpgrade"); }
    void UpgradeAllRestaurants(int restaurantId) override {
        log.push_back("UpgradeAllRestaurants(" + std::to_string(restaurantId) + ")");
    }

private:
    Log& log;
};

class Popups final : public IPopupManagerModel {
public:
    explicit Popups(Log& log) : log(log) {}
    // Registration is ignored, so the log shows just the moments when popups are triggered.
    void RegisterPopup(IPopupModel*) override {}
    void TriggerPopups() override { log.emplace_back("TriggerPopups"); }

private:
    Log& log;
};

// Adds nothing to the coroutine runner; it gives SetUp a component type to put on a game object
// and pass to the worker factory.
class MenuHost : public CoroutineRunnerBehaviour {};

/// A restaurant with `dishes` dishes (levels 1 to 3: level 2 costs 35 coins or 2 gems, level 3 3 gems)
/// and `cooks` cooks (levels 0 to 2, each costing 50 coins or a few gems; level 2 also by an ad with
/// `cookAd`).
inline MapSettings Restaurant(MapId id, int dishes, int cooks, bool cookAd = false) {
    std::vector<OrderProductSettings> products;
    // A price stands in the entry of the level being bought, not the one being left: going from
    // level 1 to 2 reads entry 2, which is 35 coins or 2 gems. Entry 3 has 0 coins, which the
    // upgrade handler treats as not for sale in coins, so that step takes gems. Entry 0 fills the
    // index below the first dish level.
    for (int i = 0; i < dishes; ++i)
        products.emplace_back(static_cast<OrderProductId>(i), OrderProductVisualId::TSteak, 2.0f, 0.0f, 5.0f,
                              std::vector<OrderProductLevelSettings>{
                                  {0, 0, 0, false}, {5, 0, 0, false}, {6, 35, 2, false}, {7, 0, 3, false}});
    std::vector<WorkerSettings> workers;
    // Cooks start at entry 0, so the first purchase reads entry 1 (50 coins or 5 gems) and the
    // second reads entry 2 (50 coins or 9 gems, or an ad when cookAd is set).
    for (int i = 0; i < cooks; ++i)
        workers.emplace_back(
            std::vector<WorkerLevelSettings>{{1, 0, 0, false}, {1, 50, 5, false}, {0.8f, 50, 9, cookAd}});
    return MapSettings(id, MapVisualId::RestaurantCamp, {}, {},
                       OrderProductManagerSettings(std::move(products), {}),
                       WorkshopSettings(std::move(workers), CounterSettings(3)));
}

/// Four restaurants: 0 (a dish, a cook), 1 (two dishes, the first unlocked, four cooks), 2 (a dish, no
/// cook) and 3 (a dish unlocked, two cooks whose last level an ad may pay).
class UpgradeMenuTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The runtime is cleared before the host is created, so that nothing left by an earlier
        // test is shared with this one.
        Engine::Runtime::Reset();
        Engine::Runtime::SetHeadless(true);
        Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
        host = Engine::GameObject::Create("Host")->AddComponent<MenuHost>();
        // Only these two maps start with an unlocked recipe; maps 0 and 2 have no entry at all,
        // which covers the case of a restaurant without saved recipes.
        for (int map : {1, 3})
            recipes.Recipes[map] = RecipesUnlockedData(1, 0);
        // The same coin wallet goes to the handler factory, the worker factory, the manager and
        // the menu, so one balance pays in all four restaurants.
        entities = std::make_unique<UpgradableEntityManagerModel>(
            recipes, contexts, balance, restaurants, stages,
            std::make_unique<EntityUpgradeHandlerFactory>(coins, gems, analytics, shop),
            std::make_unique<WorkerModelFactory>(*host, coins, gems, analytics, shop), coins);
        menu = std::make_unique<UpgradeManagerModel>(*entities, coins, infos, &analytics, popups, sounds);
        bar = BottomBarModelFactory::Create({menu.get(), &placeholder});
        // The listeners are added after the menu and bar are built, so anything these events raise
        // during construction stays out of the log.
        menu->OnActiveRestaurantUpdated().Add(
            [this] { log.push_back("lists for " + std::to_string(static_cast<int>(menu->ActiveMapId()))); });
        menu->AddOnNotificationAvailable([this] { log.emplace_back("notification"); });
        menu->AddOnNotificationStop([this] { log.emplace_back("no notification"); });
    }
    void TearDown() override {
        // Takes things down in the reverse order of SetUp: the bar was given a pointer to the
        // menu, and the menu a reference to the entity manager, so each user is disposed before
        // what it uses.
        bar->Dispose();
        menu->Dispose();
        menu.reset();
        entities->Dispose();
        entities.reset();
        Engine::Runtime::Reset();
    }
    /// Writes a map's saved cook levels before its kitchen is first built.
    void SaveCooks(MapId map, std::vector<int> levels) {
        // An existing context for the map is kept and only its cooks are replaced; {2, 0} leaves
        // exactly two saved cooks, at levels 2 and 0.
        auto& context = contexts.try_emplace(map, GameContextData(map)).first->second;
        context.MapData()->Workshop->Workers.clear();
        for (int level : levels)
            context.MapData()->Workshop->Workers.emplace_back(level);
    }
    // One flag per cook, in the order of the menu's list, so a test can compare the whole row at
    // once.
    std::vector<bool> CooksShown() const {
        std::vector<bool> shown;
        for (const IUpgradableEntityInfo* info : menu->Workers())
            shown.push_back(info->Visibility());
        return shown;
    }

    // Declared first because analytics and popups keep a reference to it; members are built in
    // this order and destroyed in reverse. For the same reason the currency records and analytics
    // stand before the wallets, and tables before infos.
    Log log;
    std::map<MapId, GameContextData> contexts;
    RecipesUnlockedProgressData recipes;
    MenuBalance balance{{Restaurant(MapId::Restaurant1, 1, 1), Restaurant(MapId::Restaurant2, 2, 4),
                         Restaurant(MapId::Restaurant3, 1, 0), Restaurant(MapId::Restaurant4, 1, 2, true)}};
    FourRestaurants restaurants;
    Testing::StageManagerModelDouble stages;
    // The wallets work directly on these two records, so a test can set a balance by assigning
    // Current without raising a wallet event.
    CurrencyData<int> coinData;
    CurrencyData<int> gemData;
    MenuAnalytics analytics{log};
    SoftCurrencyWalletModel coins{coinData, analytics};
    HardCurrencyWalletModel gems{gemData, analytics};
    MenuShop shop;
    Popups popups{log};
    FloorTesting::FloorSounds sounds;
    CustomerCentralVisualDatabase tables;
    UpgradableEntityInfoFactory infos{tables, nullptr};
    BottomElementPlaceholderModel placeholder;
    MenuHost* host = nullptr;
    // Held by pointer because they can be built only in SetUp, once the runtime is reset and the
    // host exists.
    std::unique_ptr<UpgradableEntityManagerModel> entities;
    std::unique_ptr<UpgradeManagerModel> menu;
    std::unique_ptr<IBottomBarModel> bar;
};

}  // namespace UpgradeMenuTesting
