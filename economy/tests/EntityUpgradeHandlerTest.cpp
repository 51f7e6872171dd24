/*
 * Checks what an upgrade costs, who may pay for it and in what order its effects come, using the
 * real coin and gem wallets. The wallets, the handler and the analytics double write into one
 * shared log, so a single comparison proves both what happened and the sequence. A test describes
 * the price table with Cook, builds the handler with Make, calls Initialize and then sets the
 * balances with Fund. Tests clear the log after the set-up calls, which add entries of their own.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "economy/upgrades/EntityUpgradeHandler.h"
#include "economy/upgrades/TempEntityUpgradeHandlerData.h"
#include "economy/upgrades/UpgradableEntitySettings.h"
#include "economy/wallets/HardCurrencyWalletModel.h"
#include "economy/wallets/SoftCurrencyWalletModel.h"
#include "monetization/tests/ShopModelDouble.h"
#include "online/tests/AnalyticsManagerDouble.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

namespace {

using Log = std::vector<std::string>;

/// Writes the reports the wallets and the handler send into the test's one log.
class LoggingAnalytics final : public Testing::AnalyticsManagerDouble {
public:
    // Keeps a reference to the caller's log, which therefore has to outlive this object.
    explicit LoggingAnalytics(Log& log) : log(log) {}
    void SendSoftCurrencyTransaction(const std::string& source) override {
        log.push_back("transaction_sc_" + source);
    }
    void SendHardCurrencyTransaction(const std::string& source) override {
        log.push_back("transaction_hc_" + source);
    }
    void UpgradeComplete(const std::string& type, int newLevel) override {
        log.push_back("UpgradeComplete(" + type + "," + std::to_string(newLevel) + ")");
    }

private:
    Log& log;
};

using Shop = Testing::ShopModelDouble;

// What it takes to reach a level. A price of 0 means that the currency cannot pay for the level,
// not that the level is free.
struct Price {
    int coins;
    int gems;
    bool ad;
};

/// A cook whose level L costs `prices[L]`.
WorkerSettings Cook(const std::vector<Price>& prices) {
    // Entry 0 belongs to the starting level, so n entries allow n - 1 upgrades.
    std::vector<WorkerLevelSettings> levels;
    for (const Price& price : prices)
        levels.emplace_back(1.0f, price.coins, price.gems, price.ad);
    return WorkerSettings(std::move(levels));
}

const UpgradableEntityRewardType EveryType[] = {
    UpgradableEntityRewardType::None, UpgradableEntityRewardType::SoftCurrency,
    UpgradableEntityRewardType::HardCurrency, UpgradableEntityRewardType::RewardAd,
    UpgradableEntityRewardType::ShopUnlocked};

class EntityUpgradeHandlerTest : public ::testing::Test {
protected:
    /// A handler over the cook's table at the saved level, with every event it and the wallets raise logged.
    EntityUpgradeHandler& Make(const WorkerSettings& cook, int savedLevel) {
        // The settings are copied into the fixture, then the table is built on that copy and the
        // handler on the table; the order of these calls follows that chain.
        settings.emplace(cook);
        table.emplace(*settings);
        // Written straight into the record without a range check, so a test can start from a saved
        // level that the table does not have.
        data.SetLevel(savedLevel);
        handler.emplace(UpgradableEntityType::Worker, data, *table, coinWallet, gemWallet, analytics, shop);
        // Attached before Initialize is called, so the level change it raises is logged as well.
        handler->OnLevelChange().Add([this](int previous, int current) {
            log.push_back("LevelChange(" + std::to_string(previous) + "," + std::to_string(current) + ")");
        });
        handler->OnUpgrade().Add([this] { log.push_back("Upgrade"); });
        return *handler;
    }
    // Sets the balances in the wallets' records directly. No wallet event or report results, and
    // the log keeps only what the test does.
    void Fund(int coinBalance, int gemBalance) {
        coins = {.TotalEarned = coinBalance, .Current = coinBalance};
        gems = {.TotalEarned = gemBalance, .Current = gemBalance};
    }

    // Members are built from top to bottom: the log before the analytics that writes to it, and
    // the balances before their wallets. Destruction runs in reverse, so the handler goes before
    // the table and settings it was built on.
    Log log;
    LoggingAnalytics analytics{log};
    CurrencyData<int> coins;
    CurrencyData<int> gems;
    SoftCurrencyWalletModel coinWallet{coins, analytics};
    HardCurrencyWalletModel gemWallet{gems, analytics};
    Shop shop;
    TempEntityUpgradeHandlerData data;
    std::optional<WorkerSettings> settings;
    std::optional<UpgradableEntitySettings<WorkerSettings>> table;
    std::optional<EntityUpgradeHandler> handler;

    // Only the gem wallet's events are logged; a coin payment would show through its analytics
    // report.
    void SetUp() override {
        gemWallet.OnChange().Add(
            [this](int value) { log.push_back("gems.Change(" + std::to_string(value) + ")"); });
        gemWallet.OnSpend().Add([this](int value, SourcePosition) {
            log.push_back("gems.Spend(" + std::to_string(value) + ")");
        });
        gemWallet.OnSpendFail().Add(
            [this](int missing) { log.push_back("gems.SpendFail(" + std::to_string(missing) + ")"); });
    }
};

TEST_F(EntityUpgradeHandlerTest, FourEntriesGiveThreeLevelsAndTheLastRefusesEveryPayment) {
    const WorkerSettings cook = Cook({{0, 0, false}, {10, 2, true}, {20, 4, true}, {30, 6, true}});
    EntityUpgradeHandler& handler = Make(cook, 0);
    handler.Initialize();
    // Four entries are the levels 0 to 3. At level 0 the costs come from entry 1, which is 10
    // coins and 2 gems.
    EXPECT_EQ(handler.MaxLevel(), 3);
    EXPECT_EQ(handler.UpgradeSCCost(), 10) << "the price shown is that of the next level";
    EXPECT_EQ(handler.UpgradeHCCost(), 2);
    EXPECT_TRUE(handler.HasAvailableLevels());

    // Ample balances and an open shop remove the other grounds for refusal, so what remains is the
    // top level itself.
    Fund(1000, 1000);
    shop.unlocked = true;
    handler.SetLevel(3);
    log.clear();
    for (UpgradableEntityRewardType type : EveryType) {
        EXPECT_FALSE(handler.CanUpgradeUsing(type)) << static_cast<int>(type);
        EXPECT_FALSE(handler.Upgrade(type)) << static_cast<int>(type);
    }
    EXPECT_FALSE(handler.CanUpgrade());
    EXPECT_FALSE(handler.HasAvailableLevels());
    EXPECT_FALSE(handler.IsRewardAdAvailable());
    EXPECT_EQ(handler.UpgradeSCCost(), 0);
    EXPECT_EQ(handler.Level(), 3);
    EXPECT_TRUE(log.empty()) << "nothing spent or raised at the top level";
    EXPECT_EQ(coins.Current, 1000);
    EXPECT_EQ(gems.Current, 1000);
    // UpgradeLevel has no result to report a refusal with, so at the top it throws where Upgrade
    // returns false.
    EXPECT_THROW(handler.UpgradeLevel(), Quorvane::InvalidOperationException);
}

TEST_F(EntityUpgradeHandlerTest, ALevelPricedOnlyInGemsIsPaidWithGemsAndItsEffectsComeInOrder) {
    const WorkerSettings cook = Cook({{0, 0, false}, {50, 0, false}, {0, 5, false}});
    // From level 1 the next entry is {0, 5}: no coin price and 5 gems, exactly the gem balance set
    // below.
    EntityUpgradeHandler& handler = Make(cook, 1);
    handler.Initialize();
    Fund(1000, 5);
    EXPECT_FALSE(handler.CanUpgradeUsing(UpgradableEntityRewardType::SoftCurrency)) << "no coin price";
    EXPECT_TRUE(handler.CanUpgradeUsing(UpgradableEntityRewardType::HardCurrency));
    EXPECT_TRUE(handler.CanUpgrade());
    log.clear();

    EXPECT_FALSE(handler.Upgrade(UpgradableEntityRewardType::SoftCurrency))
        << "a level with no coin price is not free";
    EXPECT_EQ(coins.Current, 1000);
    EXPECT_TRUE(log.empty());

    // The two markers around the call prove that the effects happen before Upgrade returns.
    log.push_back("call");
    const bool upgraded = handler.Upgrade(UpgradableEntityRewardType::HardCurrency);
    log.push_back(upgraded ? "true" : "false");
    // Payment comes first and is reported by the wallet, then the level changes, and the upgrade
    // report goes out last. A listener of LevelChange therefore sees gems already spent.
    EXPECT_EQ(log, (Log{"call", "gems.Change(0)", "gems.Spend(5)", "transaction_hc_Upgrade",
                        "LevelChange(1,2)", "Upgrade", "UpgradeComplete(Worker,2)", "true"}));
    EXPECT_EQ(data.Level(), 2);
    EXPECT_EQ(coins.Current, 1000);
}

TEST_F(EntityUpgradeHandlerTest, ARefusedPaymentChangesNothingAndTheWalletReportsTheShortfall) {
    const WorkerSettings cook = Cook({{0, 0, false}, {0, 8, true}});
    EntityUpgradeHandler& handler = Make(cook, 0);
    handler.Initialize();
    // 3 gems against a price of 8 leave 5 missing, the number in the wallet's event.
    Fund(0, 3);
    log.clear();
    EXPECT_FALSE(handler.CanUpgradeUsing(UpgradableEntityRewardType::HardCurrency));
    EXPECT_FALSE(handler.Upgrade(UpgradableEntityRewardType::HardCurrency));
    // One entry for two calls: CanUpgradeUsing asks silently, and only the attempted payment makes
    // the wallet report.
    EXPECT_EQ(log, (Log{"gems.SpendFail(5)"}));
    EXPECT_EQ(handler.Level(), 0);
    EXPECT_EQ(gems.Current, 3);
}

TEST_F(EntityUpgradeHandlerTest, ARewardedAdLevelIsGrantedOnlyByUpgradeLevel) {
    const WorkerSettings cook = Cook({{0, 0, false}, {10, 2, true}, {10, 2, false}});
    EntityUpgradeHandler& handler = Make(cook, 0);
    handler.Initialize();
    EXPECT_TRUE(handler.IsRewardAdAvailable());
    // The ad is permitted, yet Upgrade refuses it below. Upgrade handles wallet payments only;
    // whoever shows the ad calls UpgradeLevel afterwards.
    EXPECT_TRUE(handler.CanUpgradeUsing(UpgradableEntityRewardType::RewardAd));
    EXPECT_TRUE(handler.CanUpgrade()) << "the ad pays although the wallets are empty";
    log.clear();
    for (UpgradableEntityRewardType type :
         {UpgradableEntityRewardType::RewardAd, UpgradableEntityRewardType::ShopUnlocked,
          UpgradableEntityRewardType::None})
        EXPECT_FALSE(handler.Upgrade(type)) << static_cast<int>(type);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(handler.Level(), 0);

    // Raises the level without taking a payment, so the log holds no wallet entry.
    handler.UpgradeLevel();
    EXPECT_EQ(log, (Log{"LevelChange(0,1)", "Upgrade", "UpgradeComplete(Worker,1)"}));
    EXPECT_FALSE(handler.CanUpgrade()) << "the next level allows no ad and the wallets are empty";
}

TEST_F(EntityUpgradeHandlerTest, TheShopPermissionFollowsTheShopBelowTheTopLevelAndIsNoUpgradeByItself) {
    const WorkerSettings cook = Cook({{0, 0, false}, {10, 2, false}});
    EntityUpgradeHandler& handler = Make(cook, 0);
    handler.Initialize();
    EXPECT_FALSE(handler.CanUpgradeUsing(UpgradableEntityRewardType::ShopUnlocked));
    // Changed after Initialize and without an event: the handler asks the shop at each call.
    shop.unlocked = true;
    EXPECT_TRUE(handler.CanUpgradeUsing(UpgradableEntityRewardType::ShopUnlocked));
    EXPECT_FALSE(handler.CanUpgrade()) << "an open shop pays for nothing";
}

// `levels` is the number of table entries, so the top is one less; `level` and `events` are what
// Initialize should leave behind.
struct SavedLevelCase {
    const char* name;
    int saved;
    int levels;
    int level;
    Log events;
};

class EntityUpgradeHandlerSavedLevelTest : public EntityUpgradeHandlerTest,
                                           public ::testing::WithParamInterface<SavedLevelCase> {};

TEST_P(EntityUpgradeHandlerSavedLevelTest, InitializeBringsTheSavedLevelIntoTheTableInTheSave) {
    const SavedLevelCase& c = GetParam();
    const WorkerSettings cook =
        Cook(std::vector<Price>(static_cast<std::size_t>(c.levels), Price{10, 1, false}));
    EntityUpgradeHandler& handler = Make(cook, c.saved);
    handler.Initialize();
    EXPECT_EQ(handler.Level(), c.level);
    EXPECT_EQ(data.Level(), c.level);
    // The log is not cleared first, so exactly one event is allowed. It carries the corrected
    // level twice: a saved 7 over six entries gives (5,5) and not (7,5).
    EXPECT_EQ(log, c.events);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EntityUpgradeHandlerSavedLevelTest,
    ::testing::Values(SavedLevelCase{"Kept", 2, 6, 2, {"LevelChange(2,2)"}},
                      SavedLevelCase{"AboveTheTableBecomesTheTop", 7, 6, 5, {"LevelChange(5,5)"}},
                      SavedLevelCase{"NegativeBecomesZero", -2, 6, 0, {"LevelChange(0,0)"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EntityUpgradeHandlerTest, SetLevelAboveTheTopThrowsAndChangesNothing) {
    const WorkerSettings cook = Cook({{0, 0, false}, {10, 2, false}});
    EntityUpgradeHandler& handler = Make(cook, 1);
    handler.Initialize();
    log.clear();
    // Caught by hand because the message is compared too; it names the type, the refused level and
    // the maximum. Unlike Initialize, which corrects a saved level, SetLevel rejects one that is
    // too high.
    try {
        handler.SetLevel(2);
        FAIL() << "a level above the table was accepted";
    } catch (const Quorvane::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Upgradable of Type Worker and level (2) can not exceed max level (1)");
    }
    EXPECT_EQ(data.Level(), 1);
    EXPECT_TRUE(log.empty());
}

}  // namespace
