/*
 * Drives the real shop model, its daily deals and its screen through whole scenarios, with real
 * wallets and hand-driven doubles for the store, the connection, the ads and the clock. The
 * fixture builds the wallets in its constructor and the rewards in SetUp; a test then sets
 * products, flags or deals and calls Start, which assembles the shop from them. The store,
 * analytics and popup doubles write to one shared log, so a test can check the order of calls
 * across them. Time moves when a test changes now, and a running shop notices it at the next Tick.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/connection/ConnectionVerifier.h"
#include "economy/rewards/IItemEarnedModel.h"
#include "economy/rewards/IRewardManagerModel.h"
#include "economy/tests/FixedEnergySettings.h"
#include "economy/wallets/WalletsManager.h"
#include "engine/app/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "monetization/shop/bundles/BundleModel.h"
#include "monetization/shop/bundles/BundleOfferModel.h"
#include "monetization/shop/deals/DailyDealsItemController.h"
#include "monetization/shop/deals/DailyDealsItemModelFactory.h"
#include "monetization/shop/deals/DailyDealsItemRewardAdView.h"
#include "monetization/shop/deals/DailyDealsItemView.h"
#include "monetization/shop/deals/DailyDealsModel.h"
#include "monetization/shop/deals/ShopDailyDealsController.h"
#include "monetization/shop/gems/ShopBaseCurrencyController.h"
#include "monetization/shop/gems/ShopHardCurrencyCategoryModel.h"
#include "monetization/shop/screen/ShopControllerFactory.h"
#include "monetization/shop/screen/ShopModel.h"
#include "monetization/shop/screen/ShopTemplates.h"
#include "monetization/store/products/BundleIAPModel.h"
#include "monetization/store/products/HardCurrencyIAPModel.h"
#include "monetization/store/products/IAPUtils.h"
#include "monetization/tests/ItemEarnedDouble.h"
#include "monetization/tests/ShopTestSupport.h"
#include "persistence/records/PlayerData.h"
#include "persistence/records/ShopData.h"
#include "persistence/remote_config/interfaces/progress/IFeatureUnlockSettings.h"
#include "persistence/remote_config/interfaces/progress/IWalletsManagerSettings.h"
#include "persistence/remote_config/interfaces/store/IDailyDealsSettings.h"
#include "persistence/remote_config/interfaces/store/ILimitedTimeBundleSettings.h"
#include "platform/localization/Localization.h"
#include "platform/localization/LocalizationPackage.h"
#include "service/tests/StageManagerModelDouble.h"
#include "ui/kit/ViewBuilder.h"

namespace {

using ShopTesting::Log;
using TimePoint = std::chrono::system_clock::time_point;

class ShopFeatureUnlock final : public IFeatureUnlockSettings {
public:
    int ShopUnlock() const override { return shopUnlock; }
    // Public so that a test can move the threshold while the shop is running.
    int shopUnlock = 6;
};

class ShopNoStartingGems final : public IWalletsManagerSettings {
public:
    // Starting from zero lets the tests expect exact balances: after earning 29 gems the wallet
    // holds 29, and the ad deal of 10 gems leaves 10.
    int InitialHC() const override { return 0; }
};

/// Earns currency into the real wallets and counts energy.
class ShopRewards final : public IRewardManagerModel {
public:
    explicit ShopRewards(IWalletsProvider& wallets) : wallets(wallets) {}
    void GrantReward(const GenericRewardSettings& reward, std::optional<Engine::Vector3>) override {
        // Currency is looked at first, so a reward holding both currency and energy pays only the
        // currency. A reward holding neither pays nothing but still raises the event below.
        if (const auto& currency = reward.CurrencyReward()) {
            if (currency->CurrencyType() == CurrencyType::Hard)
                wallets.HardCurrencyWallet().Earn(currency->CurrencyAmount(), CurrencyEarnSource::Shop);
            else
                wallets.GetSoftCurrencyWallet(currency->MapId())
                    .Earn(currency->CurrencyAmount(), CurrencyEarnSource::Shop);
        } else if (const auto& restored = reward.EnergyReward()) {
            energy += restored->Amount();
        }
        granted.Invoke();
    }
    Engine::Event<>& OnRewardGranted() override { return granted; }
    // Both accessors return the same event, so a list of three rewards raises it three times, with
    // no further call for the list as a whole.
    Engine::Event<>& OnRewardsGranted() override { return granted; }
    void GrantRewards(const std::vector<GenericRewardSettings>& rewards) override {
        for (const auto& reward : rewards)
            GrantReward(reward, std::nullopt);
    }
    void GrantRewards(const std::vector<GenericRewardSettings>& rewards,
                      std::optional<Engine::Vector3>) override {
        GrantRewards(rewards);
    }
    // The fixture declares the wallets before the rewards, so they are destroyed after this object
    // and the reference holds for its whole life.
    IWalletsProvider& wallets;
    Engine::Event<> granted;
    int energy = 0;
};

using ShopItemEarned = Testing::ItemEarnedDouble;

class ShopDealSettings final : public IDailyDealsSettings {
public:
    SettingsRef<std::vector<DailyDealsEntrySettings>> Deals() const override {
        // Each call hands out a fresh copy, so changing deals later does not alter a list that was
        // already given out.
        return std::make_shared<const std::vector<DailyDealsEntrySettings>>(deals);
    }
    std::vector<DailyDealsEntrySettings> deals;
};

GenericRewardSettings DealCoins(int amount) {
    return {CurrencyRewardSettings{CurrencyType::Soft, amount, MapId::Restaurant1}, std::nullopt};
}
GenericRewardSettings DealGems(int amount) {
    return {CurrencyRewardSettings{CurrencyType::Hard, amount, MapId::Restaurant1}, std::nullopt};
}
GenericRewardSettings DealEnergy(int amount) {
    return {std::nullopt, EnergyRewardSettings{amount}};
}

/// The default deals: free energy, ad gems, coins for energy, gems for coins, ad energy, gems for energy.
std::vector<DailyDealsEntrySettings> DefaultShopDeals() {
    // Each entry is id, way of paying, price and reward. The tests name deals by id and rely on
    // these figures, such as 1500 coins for deal 3 and 30 gems for deal 4, so a change here moves
    // their expected values.
    return {{1, DealType::Free, 0, DealEnergy(5)},
            {2, DealType::RewardedAd, 0, DealGems(10)},
            {3, DealType::SoftCurrency, 1500, DealEnergy(15)},
            {4, DealType::HardCurrency, 30, DealCoins(2500)},
            {5, DealType::RewardedAd, 0, DealEnergy(10)},
            {6, DealType::HardCurrency, 60, DealEnergy(25)}};
}

/// The shop over doubles of the store and the arbiter, with real wallets and the real daily deals on a
/// hand-moved clock (local noon of 2026-12-28 at first).
class ShopTest : public ::testing::Test {
protected:
    ShopTest() {
        settings.deals = DefaultShopDeals();
        wallets = std::make_unique<WalletsManager>(player, analytics, walletSettings);
    }

    // Called from the test body and not from SetUp, so that a test can first set products,
    // connection and store state. The raw pointers resets and dailyDeals are taken before
    // ownership moves on: the reset provider goes into the deals model, and that into the shop.
    void Start() {
        auto reset = std::make_unique<ShopTesting::ResetProvider>(now);
        resets = reset.get();
        auto deals = std::make_unique<DailyDealsModel>(
            *data.DailyDeals, settings, *rewards, wallets->GetActiveSoftCurrencyWallet(),
            wallets->HardCurrencyWallet(), itemEarned, std::move(reset),
            std::make_unique<DailyDealsItemModelFactory>(*wallets), analytics);
        dailyDeals = deals.get();
        // Subscribed before Initialize, so the refreshes made during the set-up are counted too.
        dailyDeals->OnProductsRefreshed().Add([this] { ++refreshes; });
        shop = std::make_unique<ShopModel>(
            data, store, std::make_unique<ShopHardCurrencyCategoryModel>(store, products), std::move(deals),
            analytics, &connection, stages, featureUnlock, popups);
        shop->Initialize(adManager);
    }
    void Restart() {
        // The old shop goes first, then Start builds a new one on the same save, wallets and
        // clock. Pointers and references into the old deals end here; Start sets resets and
        // dailyDeals anew. The refreshes counter is not cleared and keeps adding up.
        shop.reset();
        Start();
    }
    IDailyDealsItemModel& Deal(int id) {
        for (IDailyDealsItemModel* deal : dailyDeals->Products()) {
            // The model's ids are strings while the settings and the save use numbers, hence the
            // conversion. The tests look a deal up again for each use and so hold no reference
            // across a refresh.
            if (deal->Id() == std::to_string(id))
                return *deal;
        }
        throw std::logic_error("no deal " + std::to_string(id));
    }
    // Reads the save and not the model, so it shows what would survive a restart. An id that is
    // not on sale gives -1, which keeps it apart from a sold-out deal at 0.
    int Stock(int id) {
        for (const auto& item : data.DailyDeals->DealsItems) {
            if (item.ActiveProduct->Id() == id)
                return item.ItemsAvailable;
        }
        return -1;
    }

    // Declared ahead of the store, analytics and popup doubles, which keep a reference to it;
    // members are built in this order and destroyed in reverse.
    Log log;
    // The reset provider keeps a reference to this variable, so assigning to it moves the clock of
    // a shop that is already running.
    TimePoint now =
        LocalMidnightOf(std::chrono::sys_days{std::chrono::year{2026} / 12 / 28}) + std::chrono::hours(12);
    ShopTesting::StoreListener store{log};
    ShopTesting::Products products;
    ShopTesting::Analytics analytics{log};
    ShopTesting::Popups popups{log};
    FakeConnectionVerifier connection;
    Testing::StageManagerModelDouble stages;
    ShopFeatureUnlock featureUnlock;
    PlayerData player;
    ShopNoStartingGems walletSettings;
    std::unique_ptr<WalletsManager> wallets;
    std::unique_ptr<ShopRewards> rewards = nullptr;
    ShopItemEarned itemEarned;
    ShopDealSettings settings;
    ShopTesting::DealAd dealAd;
    ShopTesting::AdManager adManager{&dealAd};
    ShopData data;
    ShopTesting::ResetProvider* resets = nullptr;
    DailyDealsModel* dailyDeals = nullptr;
    // Comes after the save, the wallets and the doubles it is built on, so it is destroyed before
    // them.
    std::unique_ptr<ShopModel> shop;
    int refreshes = 0;

    // Runs after the constructor has made the wallets and before the test body, so Start can pass
    // the rewards on.
    void SetUp() override { rewards = std::make_unique<ShopRewards>(*wallets); }
};

TEST_F(ShopTest, TheShopOpensAtTheUnlockStageReadAtEveryCall) {
    Start();
    struct Case {
        int highestStage;
        int shopUnlock;
        bool unlocked;
    };
    // The shop is unlocked once the highest stage is equal to or above the threshold: 6 against 6
    // passes, 7 against 8 does not. One shop serves all the cases, so a threshold kept from Start
    // would fail the fourth.
    for (const Case c :
         {Case{5, 6, false}, Case{6, 6, true}, Case{7, 6, true}, Case{7, 8, false}, Case{0, 0, true}}) {
        stages.highestStage = c.highestStage;
        featureUnlock.shopUnlock = c.shopUnlock;
        EXPECT_EQ(shop->IsUnlocked(), c.unlocked)
            << "highest " << c.highestStage << ", unlock " << c.shopUnlock;
    }
}

TEST_F(ShopTest, AvailabilityNeedsAConnectionBeforeTheStoreIsAskedAndIsAnnouncedOnlyWhenItChanges) {
    Start();
    int changes = 0;
    shop->OnAvailabilityChanged().Add([&] { ++changes; });
    // The store double logs each question about its state, so the log has to be emptied of those
    // from Start before the check below means anything.
    log.clear();
    EXPECT_FALSE(shop->IsAvailable());
    EXPECT_TRUE(log.empty()) << "the store is not asked while there is no connection";

    connection.SetConnectionStatus(true);
    EXPECT_EQ(changes, 0) << "connected, but the store is not ready";
    store.FinishInitialization();
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(shop->IsAvailable());
    // Reporting the same status again leaves availability as it was, so the count stays at 1; the
    // loss of connection below then makes it 2.
    connection.SetConnectionStatus(true);
    EXPECT_EQ(changes, 1);
    connection.SetConnectionStatus(false);
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(shop->IsAvailable());
}

TEST_F(ShopTest, OpeningClosingAndBuyingReachAnalyticsTheArbiterAndTheStoreInOrder) {
    Start();
    int opens = 0;
    // Openings are counted and not logged, so the expected log says nothing about where OnOpen
    // falls among the other calls.
    shop->OnOpen().Add([&] { ++opens; });
    shop->OnClose().Add([&] { log.emplace_back("OnClose"); });
    shop->OnPurchaseStarted().Add([&] { log.emplace_back("OnPurchaseStarted"); });
    log.clear();

    shop->OpenByInsufficientHCPopup();
    shop->Close();
    shop->InitiatePurchase("com.quorvane.velmora.hardcurrency.pack1");
    EXPECT_EQ(opens, 1);
    // The shortage popup adds its own entry before the normal opening. On closing, the popups are
    // triggered after the OnClose handlers, and a purchase is announced before the store is asked
    // to buy.
    EXPECT_EQ(log, (Log{"ConfirmNotEnoughHC", "IAPShopOpen", "IAPShopClose", "OnClose", "TriggerPopups",
                        "OnPurchaseStarted", "buy com.quorvane.velmora.hardcurrency.pack1"}));
}

TEST_F(ShopTest, TheGemSectionListsOnlyTheGemPacksInCatalogueOrderOnceTheStoreIsReady) {
    using Quorvane::IAP::IAPSettings;
    HardCurrencyIAPModel pack1(*wallets, std::nullopt,
                               IAPSettings<GenericRewardSettings>("pack1", true, true, {DealGems(80)}));
    BundleIAPModel bundle(std::nullopt,
                          IAPSettings<GenericRewardSettings>("bundle", true, true, {DealGems(10)}));
    HardCurrencyIAPModel pack2(*wallets, std::nullopt,
                               IAPSettings<GenericRewardSettings>("pack2", true, true, {DealGems(500)}));
    // The bundle also pays gems and sits between the two packs, so the test shows that it is left
    // out and that the packs keep their order.
    products.models = {&pack1, &bundle, &pack2};
    Start();
    // The catalogue is already filled at this point; what still holds the list back is the store's
    // initialization.
    EXPECT_TRUE(shop->HardCurrencyCategory().Products().empty());
    store.FinishInitialization();
    const auto& packs = shop->HardCurrencyCategory().Products();
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[0]->Id(), "pack1");
    EXPECT_EQ(packs[1]->Id(), "pack2");
}

TEST_F(ShopTest, TheValueTagMultiplierComparesGemsPerPriceWithTheReferenceRoundedUpAndCapped) {
    using Quorvane::IAP::IAPSettings;
    // Gives a store product that has only a price; the models made with nullopt below have no
    // product and therefore no price.
    auto priced = [](double price) {
        Platform::Store::Product product;
        product.metadata.localizedPrice = price;
        return product;
    };
    HardCurrencyIAPModel reference(*wallets, priced(2.0),
                                   IAPSettings<GenericRewardSettings>("pack1", true, true, {DealGems(80)}));
    HardCurrencyIAPModel unpriced(*wallets, std::nullopt,
                                  IAPSettings<GenericRewardSettings>("pack1", true, true, {DealGems(80)}));
    HardCurrencyIAPModel single(*wallets, priced(1.0),
                                IAPSettings<GenericRewardSettings>("pack0", true, true, {DealGems(1)}));
    HardCurrencyIAPModel empty(*wallets, priced(1.0),
                               IAPSettings<GenericRewardSettings>("pack0", true, true, {DealGems(0)}));
    struct Case {
        const HardCurrencyIAPModel* reference;
        float amount, price;
        int expected;
    };
    // The reference gives 80 gems for 2, that is 40 per unit of price. A pack of 500 for 10 gives
    // 50, and 50 / 40 = 1.25 becomes 2; 40 for 2 gives 20, and 0.5 becomes 1. With the one-gem
    // reference the multiplier equals the amount, which puts 998 and 1000 on either side of the
    // cap of 999.
    for (const Case c : {Case{&reference, 500, 0, 1},   // no price
                         Case{&unpriced, 500, 10, 1},   // the reference has no price
                         Case{&reference, 80, 2, 1},    // the same value
                         Case{&reference, 500, 10, 2},  // 1.25 rounded up
                         Case{&reference, 40, 2, 1},    // worse than the reference
                         Case{&single, 998, 1, 998},    // just below the cap
                         Case{&single, 1000, 1, 999},   // capped
                         Case{&empty, 10, 1, 999},      // a reference that gives nothing
                         Case{&empty, 0, 1, 1}}) {      // nothing against nothing
        EXPECT_EQ(IAPUtils::GetValueTagMultiplier(*c.reference, c.amount, c.price), c.expected)
            << c.amount << " for " << c.price;
    }
}

TEST_F(ShopTest, AFirstStartOffersEveryDealOnceAndARestartTheSameDayKeepsStockAndPrices) {
    Start();
    EXPECT_EQ(refreshes, 2) << "once by the reset of a never refreshed save, once by the set-up";
    ASSERT_EQ(dailyDeals->Products().size(), 6u);
    for (const auto& item : data.DailyDeals->DealsItems)
        EXPECT_EQ(item.ItemsAvailable, 1);
    // The save records the moment of the refresh itself, noon here, and not the midnight before
    // it.
    EXPECT_EQ(data.DailyDeals->LastRefreshTime, now);

    // 100 gems cover the 30-gem price, so the purchase goes through and leaves a sold deal for the
    // restart to preserve.
    wallets->HardCurrencyWallet().Earn(100, CurrencyEarnSource::Shop);
    Deal(4).PurchaseDeal();
    EXPECT_EQ(Stock(4), 0);
    // The remote deals change; a restart on the same day keeps the day's stock and prices.
    settings.deals = {{4, DealType::HardCurrency, 5, DealCoins(1)}};
    // From noon to 14:00, still the same local day.
    now += std::chrono::hours(2);
    Restart();
    ASSERT_EQ(dailyDeals->Products().size(), 6u);
    EXPECT_EQ(Stock(4), 0);
    // The price of 30 and the reward of 2500 are those of the first start, although the settings
    // now say 5 and 1.
    EXPECT_EQ(Deal(4).CostAmount(), 30);
    EXPECT_EQ(Deal(4).RewardAmount(), 2500);

    // Local midnight puts the new list on sale with a stock of one.
    now = LocalMidnightOf(now) + std::chrono::hours(24) + std::chrono::milliseconds(100);
    // The provider resets only when the time left is below zero. At midnight exactly it is zero
    // and nothing would happen, which is why the clock is set 100 milliseconds past it.
    resets->Tick();
    ASSERT_EQ(dailyDeals->Products().size(), 1u);
    EXPECT_EQ(Stock(4), 1);
    EXPECT_EQ(Deal(4).CostAmount(), 5);
}

TEST_F(ShopTest, EachWayOfPayingSpendsItsPriceAndGrantsTheRewardOnce) {
    Start();
    std::vector<int> shortfalls;
    wallets->HardCurrencyWallet().OnSpendFail().Add([&](int missing) { shortfalls.push_back(missing); });
    wallets->HardCurrencyWallet().Earn(29, CurrencyEarnSource::Shop);

    // The 30-gem deal is offered with 29 gems; buying it fails, shows the shortfall and stays on sale.
    EXPECT_TRUE(Deal(4).IsAvailable());
    // The price is 30 and the balance 29, so the wallet reports a shortfall of 1 and takes
    // nothing. Unlike a coin deal, a gem deal counts as available even when it cannot be paid for.
    Deal(4).PurchaseDeal();
    EXPECT_EQ(Stock(4), 1);
    EXPECT_EQ(wallets->HardCurrencyWallet().Current(), 29);
    EXPECT_EQ(shortfalls, std::vector<int>{1});

    // A coin deal becomes buyable the moment the balance reaches its price.
    int currencyChanges = 0;
    dailyDeals->OnCurrencyChanged().Add([&] { ++currencyChanges; });
    ISoftCurrencyWalletModel& coins = wallets->GetActiveSoftCurrencyWallet();
    // Tops the wallet up to 1499 whatever it held at the start, one coin short of the price of
    // deal 3.
    coins.Earn(1499 - coins.Current(), CurrencyEarnSource::Shop);
    EXPECT_FALSE(Deal(3).IsAvailable());
    coins.Earn(1, CurrencyEarnSource::Shop);
    EXPECT_TRUE(Deal(3).IsAvailable());
    // One change for each of the two earnings above; it is checked before the purchase, which
    // moves the balance again.
    EXPECT_EQ(currencyChanges, 2);
    Deal(3).PurchaseDeal();
    EXPECT_EQ(coins.Current(), 0);
    EXPECT_EQ(rewards->energy, 15);
    // Unavailable for two reasons now: the stock is used up and the wallet is empty.
    EXPECT_FALSE(Deal(3).IsAvailable());

    // Free energy at once, with the item-earned popup and the analytics.
    log.clear();
    Deal(1).PurchaseDeal();
    EXPECT_EQ(rewards->energy, 20);
    // The list holds the popups of the whole test, so the failed gem deal would show up here if it
    // had granted anything.
    EXPECT_EQ(itemEarned.shown, (std::vector<std::string>{"energy 15", "energy 5"}));
    // The 3 is the deal's way of paying, written as a number by the analytics double; it is
    // neither a price nor an amount.
    EXPECT_EQ(log, Log{"DailyDealBuy Energy 3"});
    EXPECT_THROW(Deal(1).PurchaseDeal(), Quorvane::InvalidOperationException);
    // Calls the stock change directly, since buying a sold deal throws before it could get there.
    Deal(1).DecrementStock();
    EXPECT_EQ(Stock(1), 0) << "the stock never goes below 0";
}

TEST_F(ShopTest, AnAdDealIsPaidOnlyByItsWatchedAdAndTwoAdDealsCanBeBoughtOneAfterTheOther) {
    Start();
    dealAd.SetInteractable(false);
    EXPECT_FALSE(Deal(2).IsAvailable());
    dealAd.SetInteractable(true);
    EXPECT_TRUE(Deal(2).IsAvailable());

    // Buying an ad deal only asks for the ad and leaves a callback with it; the reward and the
    // stock change wait for Grant.
    Deal(2).PurchaseDeal();
    EXPECT_EQ(dealAd.showRequests, 1);
    EXPECT_EQ(Stock(2), 1) << "nothing is granted before the ad ends";
    dealAd.Grant();
    EXPECT_EQ(Stock(2), 0);
    EXPECT_EQ(wallets->HardCurrencyWallet().Current(), 10);

    Deal(5).PurchaseDeal();
    // Copied before Grant, which empties the ad's callback, so that the same reward can be
    // delivered a second time below.
    const auto staleReward = dealAd.callback;
    dealAd.Grant();
    EXPECT_EQ(Stock(5), 0);
    EXPECT_EQ(rewards->energy, 10);

    // A reward that arrives again for the sold deal grants nothing.
    staleReward();
    EXPECT_EQ(rewards->energy, 10);
    EXPECT_EQ(Stock(5), 0);

    // An ad still playing at midnight pays nothing for the deals of the day before.
    now = LocalMidnightOf(now) + std::chrono::hours(24) + std::chrono::milliseconds(100);
    // The new day puts deal 5 back in stock; without this turn the purchase below would throw, as
    // the deal was sold above.
    resets->Tick();
    Deal(5).PurchaseDeal();
    // A full day later is again 100 milliseconds past midnight, so the next Tick resets while the
    // ad asked for above is still unfinished.
    now += std::chrono::hours(24);
    resets->Tick();
    dealAd.Grant();
    // Still the 10 from the first purchase: the late ad neither pays energy nor takes the stock of
    // the new day.
    EXPECT_EQ(rewards->energy, 10);
    EXPECT_EQ(Stock(5), 1);
}

class NoOffers final : public ILimitedTimeBundleSettings {
public:
    SettingsRef<BundleGeneralSettings> General() const override {
        return std::make_shared<const BundleGeneralSettings>(50);
    }
    // An empty list means that no bundle can go live, which the screen test relies on when it
    // expects the bundle section hidden.
    SettingsRef<std::vector<LimitedTimeOfferSettings>> LimitedTimeOffers() const override {
        return std::make_shared<const std::vector<LimitedTimeOfferSettings>>();
    }
};

TEST_F(ShopTest, TheScreenBindsThePacksAndTheDealsShowsLoadingWhileItCannotSellAndGreysASoldDeal) {
    // The runtime, the resource root and the localization package are global, so the test starts
    // from a reset runtime and clears it again at the end.
    Engine::Runtime::Reset();
    Engine::Resources::SetRoot(VELMORA_RESOURCES_DIR);
    // The resource folder's term tables, in English until the player picks German below.
    Platform::LocalizationPackage::Install(std::make_unique<Platform::Localization>(
        [](const std::string&) -> std::optional<std::string> { return std::nullopt; }));
    ShopTemplates::Register();
    using Quorvane::IAP::IAPSettings;
    HardCurrencyIAPModel pack1(*wallets, std::nullopt,
                               IAPSettings<GenericRewardSettings>("com.quorvane.velmora.hardcurrency.pack1",
                                                                  true, true, {DealGems(80)}));
    HardCurrencyIAPModel pack2(*wallets, std::nullopt,
                               IAPSettings<GenericRewardSettings>("com.quorvane.velmora.hardcurrency.pack2",
                                                                  true, true, {DealGems(12000)}));
    products.models = {&pack1, &pack2};
    // Set directly and not through FinishInitialization, so no event is raised: the shop finds the
    // store ready when Start initializes it.
    store.initialized = true;
    connection.SetConnectionStatus(true);
    Start();
    EnergyTesting::FixedClock clock;
    Testing::StageManagerModelDouble bundleStages;
    NoOffers offers;
    LimitedTimeBundleData bundleData;
    // Built after Start because it takes the shop itself, and after the clock, stages, offers and
    // data it refers to, so that they outlive it.
    BundleModel bundle(
        store, products,
        std::make_unique<BundleOfferModel>(bundleData, offers, bundleStages, nullptr, clock, popups, *shop));
    bundle.Initialize();
    Engine::Canvas* canvas = ViewBuilder::MakeCanvas("Screens", nullptr, CanvasId::FullscreenUI);
    ShopView* view = ShopTemplates::BuildShop(canvas->GetTransform());
    auto controller = ShopControllerFactory::Create(*shop, *view, shop->HardCurrencyCategory(),
                                                    shop->DailyDeals(), bundle, nullptr);
    // Opened twice without closing, so the counts of 2 packs and 6 deals below also show that a
    // second opening does not add the entries again.
    for (int opening = 0; opening < 2; ++opening)
        shop->Open();
    ASSERT_TRUE(view->IsOpen());

    const auto& packs = controller->HardCurrency().HardCurrencyIAPs();
    ASSERT_EQ(packs.size(), 2u);
    EXPECT_EQ(packs[1].Get()->ItemId(), "com.quorvane.velmora.hardcurrency.pack2");
    EXPECT_EQ(packs[1].Get()->AmountText(), "12 000");
    Engine::Transform* gemEntries = view->HardCurrencyCategory()->EntriesContainer();
    EXPECT_TRUE(gemEntries->GetGameObject()->ActiveSelf());
    connection.SetConnectionStatus(false);
    EXPECT_FALSE(gemEntries->GetGameObject()->ActiveSelf()) << "the loading container replaces the packs";
    connection.SetConnectionStatus(true);
    EXPECT_TRUE(gemEntries->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(view->BundleOffers()->GetGameObject()->ActiveSelf()) << "no offer is live";

    const auto& deals = controller->DailyDeals().DailyDealsItems();
    ASSERT_EQ(deals.size(), 6u);
    // The entries follow the order of the settings, so index 0 is deal 1, the free one, and index
    // 1 is deal 2, paid by an ad.
    DailyDealsItemView& free = *deals[0]->View();
    DailyDealsItemView& adDeal = *deals[1]->View();
    EXPECT_EQ(free.ItemId(), "1");
    // Compared with the localized term and not with a literal, so rewording the English text does
    // not break the test.
    EXPECT_EQ(free.PriceText(), Quorvane::LocalizedText("Main/free_cost").Value());
    EXPECT_EQ(free.AmountText(), "5");
    EXPECT_TRUE(adDeal.RewardAdView()->GetGameObject()->ActiveSelf()) << "an ad deal shows the ad button";
    EXPECT_TRUE(adDeal.PriceText().empty());
    EXPECT_FALSE(free.RewardAdView()->GetGameObject()->ActiveSelf());

    // The entry's button buys the free deal; the entry greys under its overlay.
    free.OnPurchaseRequest().Invoke(free.ItemId());
    EXPECT_EQ(Stock(1), 0);
    EXPECT_FALSE(free.Interactable());
    EXPECT_TRUE(free.DisabledOverlay()->ActiveSelf());
    // The ad deal's own button goes through the purchase, which shows the ad.
    adDeal.RewardAdView()->OnButtonClicked().Invoke();
    EXPECT_EQ(dealAd.showRequests, 1);
    dealAd.Grant();
    EXPECT_EQ(Stock(2), 0);
    adDeal.RewardAdView()->OnButtonClicked().Invoke();
    EXPECT_EQ(dealAd.showRequests, 1) << "a sold ad deal shows no ad";

    log.clear();
    // The log has no OnClose entry this time, as this test adds no such handler.
    view->OnClosed();  // as the screen stack closes it
    EXPECT_EQ(log, (Log{"IAPShopClose", "TriggerPopups"}));

    // The player switches to German: the shop opened again speaks German only.
    ASSERT_TRUE(Platform::LocalizationPackage::Current()->SetCurrentLanguage("de"));
    shop->Open();
    // The same entry view is still in use after reopening, so its text must have been set again in
    // the new language.
    EXPECT_EQ(free.PriceText(), "Gratis");
    ASSERT_NE(view->DailyDeals()->TimeLeft(), nullptr);
    // A result of 0 from rfind with position 0 means that the text starts with the prefix; the
    // time that follows depends on the clock and is left open.
    EXPECT_EQ(view->DailyDeals()->TimeLeft()->GetText().rfind("Neue Angebote in ", 0), 0u)
        << view->DailyDeals()->TimeLeft()->GetText();
    // The controller goes first, as it was created on the shop, the view and the bundle, and is
    // followed by the bundle and then the runtime.
    controller->Dispose();
    bundle.Dispose();
    Engine::Runtime::Reset();
    // Removes the German package, so that a later test in the same process does not inherit it.
    Platform::LocalizationPackage::Install(nullptr);
}

}  // namespace
