/*
 * Drives the upgrade menu model directly, without a screen, and reads its effects from the log,
 * wallets, recorded sounds and saved data that the fixture supplies. A test initializes the menu
 * for one restaurant, then opens it, earns coins or upgrades an entity. The log comparisons are
 * exact, so both the order of the effects and the absence of extra ones matter. The last test
 * needs no menu: it builds one cook with its info by hand and walks it through its levels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/tests/UpgradeMenuTestSupport.h"
#include "economy/upgrades/UpgradableEntityInfo.h"

namespace {

using namespace UpgradeMenuTesting;

class UpgradeManagerModelTest : public UpgradeMenuTest {};

// The restaurant asked for by an opening lasts for that opening: after Close(), a bottom bar
// request lists the saga map's restaurant again. Numbers count from zero, so id 3 is Restaurant4
// and "lists for 1" means Restaurant2.
TEST_F(UpgradeManagerModelTest, AnOpeningForAnotherRestaurantListsItOnceThenTheSagaMapsAgain) {
    menu->Initialize(MapId::Restaurant2);
    ASSERT_EQ(menu->OrderProducts().size(), 2u);
    menu->RequestRestaurantOpen(3, BottomBarRequestSource::PreLevelPopup);
    EXPECT_TRUE(menu->IsOpen());
    EXPECT_EQ(menu->ActiveMapId(), MapId::Restaurant4);
    EXPECT_EQ(menu->Workers().size(), 2u);
    menu->Close();
    menu->RequestOpen(BottomBarRequestSource::BottomBar);
    EXPECT_EQ(menu->ActiveMapId(), MapId::Restaurant2);
    EXPECT_EQ(log, (Log{"lists for 1", "lists for 3", "ClickPreLevelUpgrade", "TriggerPopups", "lists for 1",
                        "ClickBottomBarUpgrade"}));

    log.clear();
    // Changing the saga map's restaurant rebuilds the lists and evaluates the notification
    // straight away, which Initialize() did not do above.
    menu->UpdateSagaMapDisplayedRestaurant(MapId::Restaurant3);
    EXPECT_EQ(log, (Log{"lists for 2", "no notification"})) << "at once, without opening";
    EXPECT_TRUE(menu->HasUpgradeAvailable(MapId::Restaurant2) ==
                entities->CheckForUpgrades(MapId::Restaurant2));
}

// Three earnings give three verdicts: 10 is below 35, 40 covers it, and after spending down to 0
// the silent 35 meets the price exactly. The spend adds no log entry.
TEST_F(UpgradeManagerModelTest, AnEarningThatMakesAShownDishAffordableRaisesTheNotification) {
    SaveCooks(MapId::Restaurant2, {1, 1, 2, 2});  // the cooks have nothing cheap to buy
    menu->Initialize(MapId::Restaurant2);
    coins.Earn(10, CurrencyEarnSource::Table);
    coins.Earn(30, CurrencyEarnSource::Table);  // 40: dish 0's 35 coins, but not a cook's 50
    EXPECT_TRUE(coins.Spend(40, CurrencySpendSource::Upgrade));
    coins.EarnSilent(35, CurrencyEarnSource::Table);
    EXPECT_EQ(log, (Log{"lists for 1", "no notification", "notification", "notification"}))
        << "spending does not re-evaluate";
}

TEST_F(UpgradeManagerModelTest, HiringACookShowsOnlyTheNextCookNotHired) {
    SaveCooks(MapId::Restaurant2, {1, 0, 0, 0});
    menu->Initialize(MapId::Restaurant2);
    // The hired cook and the first one still to hire are shown; the two behind them stay hidden
    // until their turn.
    EXPECT_EQ(CooksShown(), (std::vector<bool>{true, true, false, false}));
    coins.Earn(100, CurrencyEarnSource::Table);
    // Workers()[1] is at level 0, so this upgrade is the hiring, and it moves the visible slot on
    // to cook 2.
    EXPECT_TRUE(menu->Upgrade(*menu->Workers()[1], UpgradableEntityRewardType::SoftCurrency));
    EXPECT_EQ(CooksShown(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{"PlayUpgradeBought"}));
}

TEST_F(UpgradeManagerModelTest, EveryAttemptInAFullyUpgradedRestaurantReportsIt) {
    // try_emplace keeps an entry that already exists, and `first->second` is the stored context
    // either way, so the edits below land in the saved data.
    auto& saved = contexts.try_emplace(MapId::Restaurant1, GameContextData(MapId::Restaurant1)).first->second;
    // The save must be filled before Initialize(), which builds the lists from it: one dish at
    // level 3 and one cook at level 2, both at their maximum.
    saved.MapData()->OrderProductManager->Products = {OrderProductData(3)};
    SaveCooks(MapId::Restaurant1, {2});
    recipes.Recipes[0] = RecipesUnlockedData(1, 0);
    menu->Initialize(MapId::Restaurant1);
    log.clear();
    // A refused attempt still reports the finished restaurant, with its zero-based number, but
    // plays no purchase sound.
    EXPECT_FALSE(menu->Upgrade(*menu->OrderProducts()[0], UpgradableEntityRewardType::SoftCurrency));
    EXPECT_EQ(log, (Log{"UpgradeAllRestaurants(0)"}));
    EXPECT_TRUE(sounds.calls.empty());
    EXPECT_FALSE(menu->WasUpgradedUsingRewardAd());
    EXPECT_FALSE(menu->Upgrade(*menu->OrderProducts()[0], UpgradableEntityRewardType::RewardAd));
    EXPECT_TRUE(menu->WasUpgradedUsingRewardAd()) << "remembered though the ad grants the level itself";
}

TEST_F(UpgradeManagerModelTest, ARewardAdGrantIsBookedAsAnUpgradeAndEachOpeningForgetsIt) {
    menu->Initialize(MapId::Restaurant2);
    IUpgradableEntityInfo& dish = *menu->OrderProducts()[0];
    // The level is raised before the model hears of it. CompleteRewardAdUpgrade() only books the
    // result, and the level of 2 below shows that it adds no second one.
    dish.Entity().Handler().UpgradeLevel();  // the ad placement's grant
    menu->CompleteRewardAdUpgrade(dish);
    EXPECT_EQ(dish.Level(), 2);
    EXPECT_TRUE(menu->WasUpgradedUsingRewardAd());
    EXPECT_EQ(sounds.calls, (std::vector<std::string>{"PlayUpgradeBought"}));
    // The next opening clears the reward ad mark, whichever entry point it comes from.
    menu->RequestOpen(BottomBarRequestSource::SagaMapRestaurant);
    EXPECT_FALSE(menu->WasUpgradedUsingRewardAd());
    EXPECT_EQ(log.back(), "ClickSagaMapRestaurantUpgrade");
}

TEST_F(UpgradeManagerModelTest, ARestaurantNoLongerListedLeavesNoInfoFollowingItsEntities) {
    menu->Initialize(MapId::Restaurant2);
    // Taken from the entities rather than from the menu, because this reference must stay usable
    // after the menu drops its info.
    IOrderProductModel& dish = entities->GetProductEntity(MapId::Restaurant2, 0);
    int upgrades = 0;
    menu->OrderProducts()[0]->OnUpgrade().Add([&] { ++upgrades; });
    dish.Handler().UpgradeLevel();
    EXPECT_EQ(upgrades, 1);
    // Switching restaurants releases the infos of Restaurant2, so the subscription made above ends
    // with them.
    menu->UpdateSagaMapDisplayedRestaurant(MapId::Restaurant4);
    dish.Handler().UpgradeLevel();  // would reach a freed info if it still listened
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(menu->OrderProducts().size(), 1u);
}

TEST(UpgradableEntityInfoTest, TextsIconsAndPricesOfCooksAndDishes) {
    // This test has no fixture, so it resets the global runtime itself, here and again at the end.
    Engine::Runtime::Reset();
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    CurrencyData<int> coinData;
    CurrencyData<int> gemData;
    Testing::AnalyticsManagerDouble analytics;
    SoftCurrencyWalletModel coins{coinData, analytics};
    HardCurrencyWalletModel gems{gemData, analytics};
    MenuShop shop;
    // The second and third values of a level are its coin and gem price, and 0 means that currency
    // is not offered. Three entries give levels 0 to 2, with level 0 meaning not hired.
    const WorkerSettings cookSettings(
        std::vector<WorkerLevelSettings>{{1, 0, 0, false}, {1, 50, 5, false}, {0.8f, 0, 9, true}});
    WorkerData cookData(0);
    auto* host = Engine::GameObject::Create("Host")->AddComponent<MenuHost>();
    WorkerModelFactory workers(*host, coins, gems, analytics, shop);
    auto cook = workers.Create(cookData, cookSettings);
    cook->Initialize();
    CustomerCentralVisualDatabase tables;
    UpgradableEntityInfoFactory factory(tables, nullptr);
    auto info = factory.Create(*cook);
    using Type = UpgradableEntityRewardType;

    // Not hired yet: the first level's coin price is what the info popup offers.
    EXPECT_EQ(info->Name(), "Main/upgrade_stove_level_1");
    // Name() speaks of the level to be bought while Icon() shows the current one, hence level 1
    // here beside StoveLevel0 below.
    EXPECT_EQ(info->UpgradedBonusName(), "Main/upgrade_new_stove_description");
    EXPECT_EQ(info->Icon(), "StoveLevel0");
    EXPECT_EQ(info->GetFormattedUpgradeCost(Type::SoftCurrency), "<sprite name=Soft0>  50");
    EXPECT_EQ(info->GetFormattedUpgradeCost(Type::HardCurrency), "<sprite name=Hard>  5");
    // None asks for the price the info popup would offer: coins while there is a coin price,
    // otherwise gems, as the next level shows.
    EXPECT_EQ(info->GetFormattedUpgradeCost(Type::None), "<sprite name=Soft0>  50");
    EXPECT_EQ(info->GetFormattedUpgradeCost(Type::ShopUnlocked), "");
    EXPECT_EQ(info->InfoPaymentType(), Type::SoftCurrency);

    cook->Handler().UpgradeLevel();
    EXPECT_EQ(info->ActiveBonus(), "100%");
    // The gain is added to 100%: 1 + (1 - 0.8) = 1.2. A reciprocal would read 125%.
    EXPECT_EQ(info->UpgradeBonus(), "120%") << "a time multiplier of 0.8 reads as 120% speed";
    EXPECT_EQ(info->Name(), "Main/upgrade_stove_level_2");
    EXPECT_EQ(info->UpgradedBonusName(), "Main/upgrade_stove_description");
    EXPECT_EQ(info->Icon(), "StoveLevel1");
    EXPECT_EQ(info->NextIcon(), "StoveLevel2");
    EXPECT_EQ(info->UpgradedBonusIcon(), "StoveUpgradeIcon");
    EXPECT_EQ(info->Description(), "Level: 1");
    EXPECT_EQ(info->GetFormattedUpgradeCost(Type::None), "<sprite name=Hard>  9") << "no coin price";
    EXPECT_EQ(info->InfoPaymentType(), Type::HardCurrency);

    cook->Handler().UpgradeLevel();
    EXPECT_TRUE(info->IsOnMaxLevel());
    EXPECT_EQ(info->InfoPaymentType(), Type::None);
    // The info follows the cook, so it lets go before the cook is disposed.
    info->Dispose();
    cook->Dispose();
    Engine::Runtime::Reset();
}

}  // namespace
