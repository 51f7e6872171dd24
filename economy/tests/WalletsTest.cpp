/*
 * Pins down the behaviour of the gem and coin wallets, of the manager that creates them from saved
 * player data, and of an amount bound to a currency and map. The wallet tests write the saved
 * record directly, call the wallet, then compare the record, the events as text and the analytics
 * sent. Comparing whole event lists checks both the order and the absence of extra events. The
 * manager tests build the manager inside each test, because its constructor already acts on the
 * saved data.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "economy/tests/FakeAnalyticsManager.h"
#include "economy/wallets/AbsoluteCurrency.h"
#include "economy/wallets/HardCurrencyWalletModel.h"
#include "economy/wallets/SoftCurrencyWalletModel.h"
#include "economy/wallets/WalletsManager.h"
#include "engine/testing/TestSupport.h"
#include "persistence/records/PlayerData.h"

namespace {

// Gives text such as "Earn(5,2,at)": the amount, the source as its enum number, and ",at" only
// when a position was passed. Renumbering CurrencyEarnSource therefore changes the expected
// strings.
std::string EarnText(const char* name, const CurrencyEarnedDelta<int>& e) {
    return std::string(name) + "(" + std::to_string(e.delta) + "," +
           std::to_string(static_cast<int>(e.source)) + (e.sourcePosition ? ",at" : "") + ")";
}

/// Every event of a wallet as text, in the order raised.
struct EventLog {
    // The gem wallet also reports a failed spend with the missing amount, so this constructor adds
    // that listener to the common ones.
    explicit EventLog(IHardCurrencyWalletModel& wallet) {
        Listen(wallet);
        wallet.OnSpendFail().Add(
            [this](int missing) { events.push_back("SpendFail(" + std::to_string(missing) + ")"); });
    }
    explicit EventLog(ICurrencyWalletEvents<int>& wallet) { Listen(wallet); }

    void Listen(ICurrencyWalletEvents<int>& wallet) {
        // The listeners capture this, so the log must stay where it was built; a copy would
        // receive no events of its own.
        wallet.OnChange().Add(
            [this](int value) { events.push_back("Change(" + std::to_string(value) + ")"); });
        wallet.OnEarn().Add([this](CurrencyEarnedDelta<int> e) { events.push_back(EarnText("Earn", e)); });
        wallet.OnEarnSilent().Add(
            [this](CurrencyEarnedDelta<int> e) { events.push_back(EarnText("EarnSilent", e)); });
        wallet.OnSpend().Add([this](int value, SourcePosition at) {
            events.push_back("Spend(" + std::to_string(value) + (at ? ",at" : "") + ")");
        });
        // The position is left out of the text here, so a silent spend made with a position still
        // reads "SpendSilent(20)".
        wallet.OnSpendSilent().Add([this](int value, SourcePosition) {
            events.push_back("SpendSilent(" + std::to_string(value) + ")");
        });
    }

    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

class WalletTest : public ::testing::Test {
protected:
    CurrencyData<int> gems;
    FakeAnalyticsManager analytics;
    // The wallet refers to the record declared above it, so assigning gems in a test changes the
    // balance the wallet sees, without any event.
    HardCurrencyWalletModel wallet{gems, analytics};
    // The cast selects the constructor that also listens for failed spends.
    EventLog log{static_cast<IHardCurrencyWalletModel&>(wallet)};
};

// One row of the spend table: the starting state, the call, and everything that may be observed
// afterwards. Empty lists are expectations too: they require that nothing was raised or sent.
struct SpendCase {
    const char* name;
    int balance;
    int amount;
    bool silent;
    bool expected;
    Events events;
    std::vector<std::string> analytics;
    int balanceAfter;
};

class WalletSpendTest : public WalletTest, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(WalletSpendTest, RaisesTheChangeFirstThenTheSpendAndReportsIt) {
    const SpendCase& c = GetParam();
    // The total of 70 differs from every balance in the table, so a spend that touched TotalEarned
    // would show up.
    gems = {.TotalEarned = 70, .Current = c.balance};
    IHardCurrencyWalletModel& gemWallet = wallet;
    const bool spent = c.silent
                           ? gemWallet.SpendSilent(c.amount, CurrencySpendSource::Upgrade, Engine::Vector3{})
                           : gemWallet.Spend(c.amount, CurrencySpendSource::Upgrade, Engine::Vector3{});
    EXPECT_EQ(spent, c.expected);
    EXPECT_EQ(log.events, c.events);
    EXPECT_EQ(analytics.sent, c.analytics);
    EXPECT_EQ(gems.Current, c.balanceAfter);
    EXPECT_EQ(gems.TotalEarned, 70) << "a spend never lowers the total";
}

// A refused spend reports the shortfall, 50 - 30 = 20, and leaves the balance alone. Silent
// changes only which spend event is raised: 50 - 20 = 30 still raises Change and still reaches
// analytics. Spending zero succeeds without any trace, while a negative amount fails without
// SpendFail, since no gems are missing.
INSTANTIATE_TEST_SUITE_P(
    Rows, WalletSpendTest,
    ::testing::Values(SpendCase{"NotCovered", 30, 50, false, false, {"SpendFail(20)"}, {}, 30},
                      SpendCase{"ExactlyCovered",
                                50,
                                50,
                                false,
                                true,
                                {"Change(0)", "Spend(50,at)"},
                                {"transaction_hc_Upgrade"},
                                0},
                      SpendCase{"SilentStillReported",
                                50,
                                20,
                                true,
                                true,
                                {"Change(30)", "SpendSilent(20)"},
                                {"transaction_hc_Upgrade"},
                                30},
                      SpendCase{"Zero", 50, 0, false, true, {}, {}, 50},
                      SpendCase{"Negative", 50, -5, false, false, {}, {}, 50},
                      SpendCase{"NegativeSilent", 50, -5, true, false, {}, {}, 50}),
    [](const auto& info) { return std::string(info.param.name); });

// The balance goes 10 + 10 = 20, then 20 + 5 = 25, and the total moves with it. Change comes
// first, so an Earn listener already finds the new balance. The final earn of zero must add no
// events, which the exact list checks.
TEST_F(WalletTest, EarningAddsToBalanceAndTotalAndRaisesTheChangeBeforeTheEarn) {
    gems = {.TotalEarned = 10, .Current = 10};
    wallet.EarnSilent(10, CurrencyEarnSource::Table);
    wallet.Earn(5, CurrencyEarnSource::Shop, Engine::Vector3{1, 2, 3});
    wallet.Earn(0, CurrencyEarnSource::Shop);
    EXPECT_EQ(log.events, (Events{"Change(20)", "EarnSilent(10,4)", "Change(25)", "Earn(5,2,at)"}));
    EXPECT_EQ(gems.Current, 25);
    EXPECT_EQ(gems.TotalEarned, 25);
    EXPECT_TRUE(analytics.sent.empty()) << "earning is never reported";
}

// The balance goes 10 - 5 = 5, then 5 - 3 = 2. TotalEarned falls as well, so it is a signed sum of
// earnings and not a figure that can only grow.
TEST_F(WalletTest, ANegativeEarnIsAddedWithItsSignAndRaisesTheEarnEvents) {
    gems = {.TotalEarned = 10, .Current = 10};
    wallet.Earn(-5, CurrencyEarnSource::Hack);
    wallet.EarnSilent(-3, CurrencyEarnSource::Hack);
    EXPECT_EQ(gems.Current, 2);
    EXPECT_EQ(gems.TotalEarned, 2);
    EXPECT_EQ(log.events, (Events{"Change(5)", "Earn(-5,3)", "Change(2)", "EarnSilent(-3,3)"}));
    EXPECT_TRUE(analytics.sent.empty());
}

TEST_F(WalletTest, NegativeSpendsChangeNothingRaiseNothingAndAreLogged) {
    Testing::LogCapture logs;
    gems = {.TotalEarned = 10, .Current = 10};
    EXPECT_FALSE(wallet.Spend(-5, CurrencySpendSource::Hack));
    // INT_MIN is the edge case: its negation does not fit in an int, so the refusal has to come
    // before any arithmetic on the amount.
    EXPECT_FALSE(wallet.SpendSilent(INT_MIN, CurrencySpendSource::Hack));
    EXPECT_EQ(gems.Current, 10);
    EXPECT_EQ(gems.TotalEarned, 10);
    EXPECT_TRUE(log.events.empty());
    EXPECT_TRUE(analytics.sent.empty());
    // One error for each refused call, so the silent variant is silent towards event listeners but
    // not in the log.
    EXPECT_EQ(
        logs.Count(Engine::LogType::Error, "[HardCurrencyWalletModel] Refused to spend a negative amount"),
        2);
}

TEST_F(WalletTest, SumsStopAtTheLargestWholeNumberAndCanSpendNeverOverflows) {
    gems = {.TotalEarned = 10, .Current = 10};
    // 10 + INT_MAX does not fit in an int. Both sums stop at INT_MAX, and the Change event carries
    // the capped value.
    wallet.Earn(INT_MAX, CurrencyEarnSource::Shop);
    EXPECT_EQ(gems.Current, INT_MAX);
    EXPECT_EQ(gems.TotalEarned, INT_MAX);
    EXPECT_EQ(log.events.front(), "Change(2147483647)");
    EXPECT_TRUE(wallet.CanSpend(INT_MAX));

    gems = {.TotalEarned = 0, .Current = 0};
    // CanSpend answers yes to a negative amount even on an empty wallet; refusing negative amounts
    // is left to Spend. Subtracting INT_MIN from 0 would overflow, which this call guards against.
    EXPECT_TRUE(wallet.CanSpend(INT_MIN));
    EXPECT_FALSE(wallet.CanSpend(INT_MAX));
    gems.Current = -5;  // a damaged save
    EXPECT_FALSE(wallet.CanSpend(INT_MAX));
    // Drops the events of the large earn above, so the next comparison sees only the failed spend.
    log.events.clear();
    EXPECT_FALSE(wallet.Spend(INT_MAX, CurrencySpendSource::Upgrade));
    // The true shortfall is INT_MAX + 5, which does not fit in an int, so the reported amount is
    // capped as well.
    EXPECT_EQ(log.events, (Events{"SpendFail(2147483647)"}));
}

TEST_F(WalletTest, ResetEmptiesTheWalletAndToStringNamesTheTypeAndBalance) {
    gems = {.TotalEarned = 80, .Current = 42};
    EXPECT_EQ(wallet.ToString(), "HardCurrencyWalletModel Current=42");
    wallet.ResetWallet();
    EXPECT_EQ(gems.Current, 0);
    EXPECT_EQ(gems.TotalEarned, 0);
    // A reset shows up as a plain change to 0, not as a spend, and it clears the total too.
    EXPECT_EQ(log.events, (Events{"Change(0)"}));
}

// Coins use the "sc" event name where gems use "hc". A silent spend is reported here as well, and
// the balance ends at 9 - 4 - 1 = 4.
TEST(SoftCurrencyWalletTest, ReportsCoinSpendsUnderTheCoinEvent) {
    CurrencyData<int> coins{.TotalEarned = 9, .Current = 9};
    FakeAnalyticsManager analytics;
    SoftCurrencyWalletModel wallet(coins, analytics);
    EXPECT_EQ(wallet.CurrencyType(), CurrencyType::Soft);
    EXPECT_TRUE(wallet.Spend(4, CurrencySpendSource::DailyDeal));
    EXPECT_TRUE(wallet.SpendSilent(1, CurrencySpendSource::EnergyReward));
    EXPECT_EQ(analytics.sent,
              (std::vector<std::string>{"transaction_sc_DailyDeal", "transaction_sc_EnergyReward"}));
    EXPECT_EQ(coins.Current, 4);
}

class WalletsManagerTest : public ::testing::Test {
protected:
    // The starting gems come from settings; 50 is the figure the new-player test expects in both
    // the balance and the total.
    struct Settings final : IWalletsManagerSettings {
        int InitialHC() const override { return 50; }
    };
    PlayerData data;
    FakeAnalyticsManager analytics;
    Settings settings;
};

TEST_F(WalletsManagerTest, ANewPlayerGetsTheStartingGemsSilentlyAndACoinWalletWithItsFirstCoin) {
    WalletsManager wallets(data, analytics, settings);
    EXPECT_EQ(data.HardCurrency()->Current, 50);
    EXPECT_EQ(data.HardCurrency()->TotalEarned, 50);
    EXPECT_EQ(wallets.CurrentHC(), 50);
    // Building the manager creates no coin wallet; the record appears only when a map's wallet is
    // first asked for.
    EXPECT_TRUE(data.SoftCurrencyWallets().empty());

    ISoftCurrencyWalletModel& coins = wallets.GetSoftCurrencyWallet(MapId::Restaurant1);
    // Asking again must return the same object, not an equal one, because callers keep references
    // and listeners on it. The next line shows that a new manager's active map is Restaurant1.
    EXPECT_EQ(&wallets.GetSoftCurrencyWallet(MapId::Restaurant1), &coins);
    EXPECT_EQ(&wallets.GetActiveSoftCurrencyWallet(), &coins);
    ASSERT_EQ(data.SoftCurrencyWallets().size(), 1u);
    EXPECT_EQ(data.SoftCurrencyWallets().at(MapId::Restaurant1).Current, 1) << "the first coin, only once";
    EXPECT_EQ(data.SoftCurrencyWallets().at(MapId::Restaurant1).TotalEarned, 1);

    coins.Earn(6, CurrencyEarnSource::Table);
    // 1 first coin + 6 earned = 7, read from the player data and not from the wallet.
    EXPECT_EQ(data.SoftCurrencyWallets().at(MapId::Restaurant1).Current, 7)
        << "the wallet writes the saved record";
    EXPECT_TRUE(wallets.HardCurrencyWallet().Spend(20, CurrencySpendSource::EnergyReward));
    EXPECT_EQ(wallets.CurrentHC(), 30);
}

TEST_F(WalletsManagerTest, AStartWithASavedCoinWalletGrantsNoGemsAndRebuildsEveryWallet) {
    // A saved coin wallet marks a returning player: with zero gems and zero earned, the starting
    // gems are still not granted. Both records must be written before the manager is built.
    data.SoftCurrencyWallets()[MapId::Restaurant2] = {.TotalEarned = 90, .Current = 12};
    *data.HardCurrency() = {.TotalEarned = 0, .Current = 0};
    WalletsManager wallets(data, analytics, settings);
    EXPECT_EQ(wallets.CurrentHC(), 0);
    // The saved wallet is rebuilt by the constructor, before anyone asks for it.
    EXPECT_EQ(wallets.SoftCurrencyWallet().size(), 1u);
    EXPECT_EQ(wallets.GetSoftCurrencyWallet(MapId::Restaurant2).Current(), 12)
        << "no first coin for a saved one";

    // Another map's wallet comes into being when first asked for.
    EXPECT_EQ(wallets.GetSoftCurrencyWallet(MapId::Restaurant4).Current(), 1);
    EXPECT_EQ(data.SoftCurrencyWallets().size(), 2u);
}

// The listener is added before the context change and must fire exactly once; the active wallet is
// then the same object that a lookup by map returns.
TEST_F(WalletsManagerTest, TheActiveMapFollowsTheContextChange) {
    WalletsManager wallets(data, analytics, settings);
    int changes = 0;
    wallets.OnActiveSoftCurrencyWalletChange().Add([&] { ++changes; });
    wallets.OnGameContextChange(MapId::Restaurant3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(&wallets.GetActiveSoftCurrencyWallet(), &wallets.GetSoftCurrencyWallet(MapId::Restaurant3));
}

TEST_F(WalletsManagerTest, AbsoluteCurrencyActsOnTheWalletOfItsCurrencyAndMap) {
    WalletsManager wallets(data, analytics, settings);
    // A second manager over the same data shows that equality compares the amount, currency and
    // map, and not which manager the amount is bound to.
    WalletsManager otherWallets(data, analytics, settings);
    EXPECT_EQ(AbsoluteCurrency(wallets, 5, CurrencyType::Soft, MapId::Restaurant3),
              AbsoluteCurrency(otherWallets, 5, CurrencyType::Soft, MapId::Restaurant3));
    EXPECT_FALSE(AbsoluteCurrency(wallets, 5, CurrencyType::Soft, MapId::Restaurant3) ==
                 AbsoluteCurrency(wallets, 5, CurrencyType::Soft, MapId::Restaurant2));

    // Coins of a map without a wallet: the wallet is made, with its first coin, before the spend.
    const AbsoluteCurrency oneCoin(wallets, 1, CurrencyType::Soft, MapId::Restaurant3);
    // The question itself creates the wallet with its 1 coin, so the spend that follows leaves 1 -
    // 1 = 0. A first coin granted twice would leave 1.
    EXPECT_TRUE(oneCoin.CanSpend());
    EXPECT_TRUE(oneCoin.Spend(CurrencySpendSource::Upgrade));
    EXPECT_EQ(data.SoftCurrencyWallets().at(MapId::Restaurant3).Current, 0);

    // The balance is read instead of assumed, so the checks depend only on the 7 + 3 = 10 gems
    // added here. The map plays no part for gems.
    const int gemsBefore = wallets.CurrentHC();
    AbsoluteCurrency(wallets, 7, CurrencyType::Hard, MapId::Restaurant1).Earn(CurrencyEarnSource::Shop);
    AbsoluteCurrency(wallets, 3, CurrencyType::Hard, MapId::Restaurant1).EarnSilent(CurrencyEarnSource::Shop);
    EXPECT_EQ(wallets.CurrentHC(), gemsBefore + 10);

    // A currency outside the enum matches neither wallet: asking and spending answer false, and
    // earning does nothing, so the gem balance must stay at its last value.
    const AbsoluteCurrency unknown(wallets, 1, static_cast<CurrencyType>(7), MapId::Restaurant1);
    EXPECT_FALSE(unknown.CanSpend());
    EXPECT_FALSE(unknown.Spend(CurrencySpendSource::Upgrade));
    unknown.Earn(CurrencyEarnSource::Shop);
    EXPECT_EQ(wallets.CurrentHC(), gemsBefore + 10);
}

}  // namespace
