/*
 * Checks how energy regenerates, is spent, refilled and shown, by running the energy model, the
 * gem refill and the HUD against a hand-set clock and editable settings. The fixtures stack: the
 * base one holds the record and the model, the next adds a gem wallet and the refill, the last
 * adds the counter and popup. A test fills `settings` and `data` first and then calls Make, Refill
 * or Show, because these build and initialise the model from them. Time has two independent parts:
 * `clock.now` is assigned by hand, and Seconds steps the runtime so that the regeneration routine
 * gets to look at it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "common/time/IDateTimeProvider.h"
#include "economy/energy/EnergyHardCurrencyController.h"
#include "economy/energy/EnergyHardCurrencyModel.h"
#include "economy/energy/EnergyHardCurrencyView.h"
#include "economy/energy/EnergyModel.h"
#include "economy/energy/EnergyUIController.h"
#include "economy/energy/EnergyUIPopupTemplate.h"
#include "economy/tests/FakeAnalyticsManager.h"
#include "economy/wallets/HardCurrencyWalletModel.h"
#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/ZoneGuard.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "monetization/tests/ShopModelDouble.h"

namespace {

using namespace std::chrono;
using TimePoint = system_clock::time_point;

// Builds a UTC instant by adding hours and minutes to midnight of the date, so Utc(2026, 6, 10,
// 22, 10) is 22:10 UTC on 10 June whatever zone the process runs in.
TimePoint Utc(int y, int mo, int d, int h, int mi = 0) {
    return sys_days{year{y} / mo / d} + hours{h} + minutes{mi};
}

// Time stands still until a test assigns `now`. UtcNow and Now give the same instant, so the local
// zone matters in Today alone.
class FakeClock final : public Quorvane::IDateTimeProvider {
public:
    TimePoint UtcNow() const override { return now; }
    TimePoint Now() const override { return now; }
    // Local midnight depends on the process's zone, which is why the tests that work close to
    // midnight hold a ZoneGuard.
    TimePoint Today() const override { return LocalMidnightOf(now); }
    TimePoint now = Utc(2026, 6, 10, 12);
};

// Answers mostly from public fields, so a test can change a rule even after the model exists: the
// popup test sets `rewardedVideoLimit` to 0 halfway through and expects the next popup to follow
// it.
class FakeSettings final : public IEnergySettings {
public:
    int TimePerEnergy() const override { return timePerEnergy; }
    int EnergyPerGain() const override { return energyPerGain; }
    ::EnergyCostType EnergyCostType() const override { return ::EnergyCostType::QuitingOrLosingStage; }
    EnergyRechargeCostType RechargeCostType() const override { return rechargeCostType; }
    int MaxEnergy() const override { return maxEnergy; }
    int StagePlayCost() const override { return stagePlayCost; }
    int FtueStage() const override { return ftueStage; }
    // Fixed at 4 energy a video; the expected totals rely on it, such as 2 + 3 × 4 = 14.
    int RewardedVideoRecharge() const override { return 4; }
    int RewardedVideoLimit() const override { return rewardedVideoLimit; }
    int EnergyHCCost() const override { return energyHCCost; }
    int EnergyHCAmount() const override { return energyHCAmount; }
    float HCCostMultiplier() const override { return hcCostMultiplier; }

    // Seconds in one regeneration period, at whose end `energyPerGain` is added.
    int timePerEnergy = 300;
    int energyPerGain = 1;
    int maxEnergy = 10;
    int stagePlayCost = 5;
    // The last stage that still counts as one of the first stages: with 0, a highest stage of 0 is
    // inside them and 1 is past them.
    int ftueStage = 0;
    int rewardedVideoLimit = 3;
    int energyHCAmount = 10;
    int energyHCCost = 20;
    // Applied to the gem price after a purchase and rounded up: 10, 15, 22.5 to 23, 34.5 to 35.
    float hcCostMultiplier = 1.5f;
    EnergyRechargeCostType rechargeCostType = EnergyRechargeCostType::HardCurrencyOrAd;
};

using Testing::ZoneGuard;

class EnergyModelTest : public ::testing::Test {
protected:
    class Host : public CoroutineRunnerBehaviour {};

    // The HUD tests also call TearDown and SetUp by hand inside a loop, so the pair has to leave
    // the fixture ready for another round. Neither touches `settings` or `data`, whose values
    // carry over.
    void SetUp() override {
        Engine::Runtime::Reset();
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
    }
    void TearDown() override {
        // The model was given `host`, which lives in the runtime, so it is destroyed before the
        // runtime is reset.
        model.reset();
        Engine::Runtime::Reset();
    }

    /// A model over the record, initialised, with every event it raises written down from then on.
    EnergyModel& Make(int highestStage = 10) {
        // The model works on the fixture's own `data` through its address, which lets tests read
        // the saved values straight from there. On a second call the new model is built before the
        // assignment destroys the old one.
        model = std::make_unique<EnergyModel>(&data, settings, host, clock, analytics, highestStage);
        // Initialising before Listen keeps the start-up events out of the logs. The logs are not
        // cleared here, so a test that makes several models clears what it compares.
        model->Initialize();
        Listen();
        return *model;
    }
    // Entries are kept in the order the events are raised, so comparing `events` with a list
    // checks the sequence as well as the content.
    void Listen() {
        model->OnEnergyRestored().Add([this] { events.push_back("Restored"); });
        model->OnEnergyConsumed().Add([this] { events.push_back("Consumed"); });
        model->OnEnergyNotAvailable().Add([this] { events.push_back("NotAvailable"); });
        model->OnEnergyChanged().Add(
            [this](int value) { events.push_back("Changed(" + std::to_string(value) + ")"); });
        // Passes are counted instead of logged: how many there are depends on the frames stepped,
        // and they would blur the exact comparisons of `events`.
        model->OnRestoreRoutine().Add([this](IEnergyModel::TimeSpan) { ++routinePasses; });
        model->OnOpenPopup().Add([this](EnergyPopupStatus status) { popups.push_back(status); });
    }
    // Counts 60 steps to a second and adds one more, so Seconds(1) makes 61 steps. `clock.now`
    // does not move here; to end a period a test advances the clock first and then calls this to
    // let the routine notice.
    void Seconds(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) + 1; ++i)
            Engine::Runtime::Step();
    }

    // Owned by the runtime, hence the raw pointer; SetUp replaces it after each reset.
    Host* host = nullptr;
    FakeClock clock;
    FakeSettings settings;
    FakeAnalyticsManager analytics;
    EnergyData data;
    std::unique_ptr<EnergyModel> model;
    std::vector<std::string> events;
    std::vector<EnergyPopupStatus> popups;
    int routinePasses = 0;
};

TEST_F(EnergyModelTest, RegenerationCreditsEveryWholePeriodSinceTheLastRechargeAndKeepsTheRest) {
    data.Energy = 2;
    // 1000 s hold three whole periods of 300 s, so energy goes from 2 to 5. The stamp moves
    // forward by 900 s and not to the present, or the remaining 100 s would be lost to the player.
    const TimePoint lastRecharge = clock.now - seconds(1000);
    data.LastRechargeTime = lastRecharge;
    EnergyModel& energy = Make();
    EXPECT_EQ(energy.CurrentEnergy(), 5) << "three periods of the time the game was closed";
    EXPECT_EQ(data.LastRechargeTime, lastRecharge + seconds(900)) << "100 s into the next period";

    // With the 100 s left over this makes 299 s, one short of a period, so nothing may be credited
    // yet.
    clock.now += seconds(199);
    Seconds(1);
    EXPECT_EQ(energy.CurrentEnergy(), 5);
    // The 300th second completes the fourth period: energy becomes 6 and the stamp moves on by
    // exactly 300 s.
    clock.now += seconds(1);
    Seconds(1);
    EXPECT_EQ(energy.CurrentEnergy(), 6);
    EXPECT_EQ(data.LastRechargeTime, lastRecharge + seconds(1200));
}

TEST_F(EnergyModelTest, RegenerationStopsAtTheMaximumAndRestartsTheClockThere) {
    data.Energy = 8;
    // Three periods are due, but 8 + 3 is cut to the maximum of 10. The leftover 100 s are dropped
    // here, so the stamp lands on the present instead of 900 s after the old one.
    data.LastRechargeTime = clock.now - seconds(1000);
    EnergyModel& energy = Make();
    EXPECT_EQ(energy.CurrentEnergy(), 10);
    EXPECT_EQ(data.LastRechargeTime, clock.now);
    const int passes = routinePasses;
    // Five hours would be 60 periods; a routine that was still alive would show itself in the pass
    // count during the stepped frames.
    clock.now += hours(5);
    Seconds(2);
    EXPECT_EQ(routinePasses, passes) << "the routine ended at the maximum";
}

TEST_F(EnergyModelTest, ConsumingRaisesTheChangeThenTheConsumptionAndStartsRegeneration) {
    settings.maxEnergy = 5;
    data.Energy = 5;
    // A full bar with an old stamp: three hours are 36 periods. If spending did not renew the
    // stamp, they would be credited at once and the spent energy would come straight back.
    data.LastRechargeTime = clock.now - hours(3);
    EnergyModel& energy = Make();
    // Asking for more than is held is refused with one event, while asking for 0 is refused
    // silently; neither touches the energy.
    EXPECT_FALSE(energy.Consume(6));
    EXPECT_EQ(events, (std::vector<std::string>{"NotAvailable"}));
    events.clear();
    EXPECT_FALSE(energy.Consume(0));
    EXPECT_TRUE(events.empty());

    EXPECT_TRUE(energy.Consume(5));
    EXPECT_EQ(events, (std::vector<std::string>{"Changed(0)", "Consumed"}));
    EXPECT_EQ(data.LastRechargeTime, clock.now) << "the first period starts when energy leaves the maximum";
    // No frame has been stepped since Make, so this first pass runs inside Consume itself.
    EXPECT_GT(routinePasses, 0);
    // One period after the spend gives exactly 1, which shows that the three earlier hours were
    // not counted.
    clock.now += seconds(300);
    Seconds(1);
    EXPECT_EQ(energy.CurrentEnergy(), 1);
}

TEST_F(EnergyModelTest, AGemRefillGoesPastTheMaximumAndStopsRegeneration) {
    settings.maxEnergy = 5;
    data.Energy = 3;
    data.LastRechargeTime = clock.now;
    EnergyModel& energy = Make();
    // Bought energy is added in full: 3 + 10 = 13 with a maximum of 5. Only regeneration and the
    // returned stage cost respect the maximum.
    energy.RestoreUsingHardCurrency();
    EXPECT_EQ(energy.CurrentEnergy(), 13);
    const int passes = routinePasses;
    clock.now += hours(1);
    Seconds(2);
    EXPECT_EQ(routinePasses, passes);
    EXPECT_EQ(energy.CurrentEnergy(), 13);

    energy.RestoreUsingStageCost();
    EXPECT_EQ(energy.CurrentEnergy(), 13) << "no stage cost back at or above the maximum";
    // This leaves 8, still above the maximum of 5, and the stamp moves to the present even so; the
    // hour that passed before does not count towards later regeneration.
    EXPECT_TRUE(energy.Consume(5));
    EXPECT_EQ(data.LastRechargeTime, clock.now);
}

TEST_F(EnergyModelTest, RestoringInfiniteEnergyStaysInfinite) {
    // INT_MAX is the mark for infinite energy. Adding to it as a plain number would overflow a
    // signed int, so Restore has to leave it as it is.
    data.Energy = INT_MAX;
    data.LastRechargeTime = clock.now;
    EnergyModel& energy = Make(0);
    energy.Restore(10);
    EXPECT_TRUE(energy.HasInfiniteEnergy());
    energy.Restore(INT_MAX);
    EXPECT_EQ(energy.CurrentEnergy(), INT_MAX);
}

TEST_F(EnergyModelTest, TimeToFullCountsWholePeriodsFromTheHeldEnergy) {
    settings.maxEnergy = 5;
    settings.energyPerGain = 2;
    data.Energy = 2;
    // Three energy are missing at 2 a period, which rounds up to two periods or 600 s. The 250 s
    // already run are too short for a credit and are not subtracted from the answer either.
    data.LastRechargeTime = clock.now - seconds(250);
    EnergyModel& energy = Make();
    EXPECT_EQ(energy.GetTimeToFullEnergy(), seconds(600));
    // For infinite energy there is no time to wait, and the model says so with a negative span;
    // callers have to expect it.
    energy.Restore(INT_MAX);
    EXPECT_LT(energy.GetTimeToFullEnergy(), IEnergyModel::TimeSpan::zero());
}

TEST_F(EnergyModelTest, ANewSaveStartsFullAndTurnsInfiniteAtTheFirstMapOpeningOfTheFirstStages) {
    // The untouched default record is what marks a new save: the bar starts at the maximum and the
    // stamp at the present. Infinite energy does not come from Initialize but from the check made
    // when the map opens.
    EnergyModel& energy = Make(0);
    EXPECT_EQ(energy.CurrentEnergy(), 10);
    EXPECT_EQ(data.LastRechargeTime, clock.now);
    EXPECT_FALSE(energy.IsFTUECompleted());
    energy.CheckForInfiniteEnergy(0);
    EXPECT_TRUE(energy.HasInfiniteEnergy());
    // With infinite energy the request ends before a status is chosen, so neither a popup nor an
    // analytics report results.
    energy.TryOpenPopup(EnergyPopupTrigger::TopBarButton);
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(analytics.sent.empty());

    // Past the first stages: a full bar, once and for the rest of the session.
    energy.CheckForInfiniteEnergy(1);
    EXPECT_TRUE(energy.IsFTUECompleted());
    EXPECT_EQ(energy.CurrentEnergy(), 10);
    energy.Initialize();  // the HUD's call refreshes only
    EXPECT_TRUE(energy.IsFTUECompleted());
    EXPECT_EQ(events.back(), "Changed(10)");
    // Stage 0 lies within the first stages again, yet infinite energy does not return once they
    // have been completed.
    energy.CheckForInfiniteEnergy(0);
    EXPECT_EQ(energy.CurrentEnergy(), 10);
}

// The first stages end after stage 2 here. Values close to INT_MAX, such as INT_MAX - 5, count as
// a leftover of infinite energy and become a full bar of 10 once stage 3 is reached, whereas 40 is
// an ordinary amount above the maximum and is kept.
TEST_F(EnergyModelTest, SavedEnergyStandsAtInitializeAndALeftoverOfTheFirstStagesFillsTheBarAtTheMapOpening) {
    settings.ftueStage = 2;
    // `afterMapOpening` is the energy expected after the first CheckForInfiniteEnergy; Initialize
    // alone must leave `saved` as it was.
    struct Case {
        int highestStage;
        int saved;
        int afterMapOpening;
    };
    for (const Case& c : {Case{3, INT_MAX - 5, 10}, Case{3, INT_MAX, 10}, Case{3, 40, 40},
                          Case{2, INT_MAX, INT_MAX}, Case{2, INT_MAX - 5, INT_MAX}}) {
        SCOPED_TRACE(testing::Message() << "highest stage " << c.highestStage << ", saved " << c.saved);
        // The record is overwritten in place because the model keeps its address. Without the
        // fresh values the previous row's results would leak into this one.
        data = EnergyData{};
        data.Energy = c.saved;
        data.LastRechargeTime = clock.now;
        popups.clear();
        EnergyModel& energy = Make(c.highestStage);
        EXPECT_EQ(energy.CurrentEnergy(), c.saved) << "Initialize keeps what was saved";
        energy.TryOpenPopup(EnergyPopupTrigger::TopBarButton);
        if (c.saved == INT_MAX) {
            EXPECT_TRUE(popups.empty()) << "infinite energy opens no popup, not even a failure";
        }
        energy.CheckForInfiniteEnergy(c.highestStage);
        EXPECT_EQ(energy.CurrentEnergy(), c.afterMapOpening);
        // Shows when the one conversion is used up. At highest stage 3 the check above used it,
        // even in the row with 40 where there was nothing to convert, so INT_MAX now stays. At
        // highest stage 2 the check with 3 is the first one past the first stages, and the bar
        // becomes 10.
        energy.Restore(INT_MAX);
        energy.CheckForInfiniteEnergy(c.highestStage + 1);
        EXPECT_EQ(energy.CurrentEnergy(), c.highestStage > 2 ? INT_MAX : 10)
            << "the leftover is turned into a full bar once only";
    }
}

TEST_F(EnergyModelTest, ThePopupFollowsTheEnergyAndTheVideosLeftToday) {
    // A period longer than the 86400 s of a day, so the recharge stamped 24 hours ago earns
    // nothing and the stamp stays on yesterday. The amounts below then come from the videos alone.
    settings.timePerEnergy = 100000;
    settings.maxEnergy = 100;
    data.Energy = 2;
    data.LastRechargeTime = clock.now - hours(24);  // last recharge yesterday
    // The limit is already reached, but by yesterday's videos. Opening the popup has to restart
    // the count first, or the status would be FailMaxDailyAds.
    data.DailyWatchedRewardedVideos = 3;
    EnergyModel& energy = Make();
    energy.TryOpenPopup(EnergyPopupTrigger::TopBarButton);
    EXPECT_EQ(popups, (std::vector<EnergyPopupStatus>{EnergyPopupStatus::SuccessGetEnergy}));
    EXPECT_EQ(analytics.sent, (std::vector<std::string>{"popup_get_energy"}));
    EXPECT_EQ(energy.DailyWatchedRewardedVideos(), 0);

    // Three videos pay 4 each, taking 2 to 14; the fourth exceeds the limit and changes neither
    // the energy nor the count.
    for (int i = 0; i < 4; ++i)
        energy.RestoreUsingRewardedVideo();
    EXPECT_EQ(energy.DailyWatchedRewardedVideos(), 3);
    EXPECT_EQ(energy.CurrentEnergy(), 14) << "the fourth video of the day pays nothing";
    EXPECT_EQ(data.LastRechargeTime, clock.now);
    popups.clear();
    energy.TryOpenPopup(EnergyPopupTrigger::StageNotEnoughEnergy);
    EXPECT_EQ(popups, (std::vector<EnergyPopupStatus>{EnergyPopupStatus::FailMaxDailyAds}));

    // A limit of 0 does not mean that the videos are used up: with 3 watched the popup still
    // succeeds. The trigger then picks SuccessNoEnergy rather than SuccessGetEnergy.
    settings.rewardedVideoLimit = 0;
    energy.TryOpenPopup(EnergyPopupTrigger::StageNotEnoughEnergy);
    EXPECT_EQ(popups.back(), EnergyPopupStatus::SuccessNoEnergy);
    EXPECT_EQ(analytics.sent.back(), "popup_no_energy");

    // 214 is above the maximum of 100. The two reports so far belong to the two successful popups;
    // FailMaxDailyAds earlier added none.
    energy.Restore(200);
    energy.TryOpenPopup(EnergyPopupTrigger::TopBarButton);
    EXPECT_EQ(popups.back(), EnergyPopupStatus::FailMaxEnergy);
    EXPECT_EQ(analytics.sent.size(), 2u) << "a full bar is not reported";
}

// Guards against deciding the day from the recharge stamp. The 130 minutes between the two times
// are exactly 26 periods, so regeneration moves the stamp to 00:10 of the new day, and by the
// stamp alone the three videos would seem to be today's.
TEST_F(EnergyModelTest, TheDailyCountRestartsAfterLocalMidnightEvenWhenRegenerationMovedTheClockPastIt) {
    ZoneGuard zone("Europe/Berlin");
    clock.now = Utc(2026, 6, 10, 20);  // 22:00 local
    // High enough for the bar to stay open: 2, plus 12 from the videos, plus 26 periods makes 40.
    // A full bar would give FailMaxEnergy and hide the result.
    settings.maxEnergy = 100;
    data.Energy = 2;
    data.LastRechargeTime = clock.now;
    EnergyModel& energy = Make();
    for (int i = 0; i < 3; ++i)
        energy.RestoreUsingRewardedVideo();
    ASSERT_EQ(energy.DailyWatchedRewardedVideos(), 3);

    clock.now = Utc(2026, 6, 10, 22, 10);  // 00:10 local, the next day
    Seconds(1);
    // Confirms the situation the test is about before the popup is asked for.
    ASSERT_GT(data.LastRechargeTime, LocalMidnightOf(clock.now)) << "the step moved the clock into today";
    energy.TryOpenPopup(EnergyPopupTrigger::TopBarButton);
    EXPECT_EQ(popups, (std::vector<EnergyPopupStatus>{EnergyPopupStatus::SuccessGetEnergy}));
    EXPECT_EQ(energy.DailyWatchedRewardedVideos(), 0);
}

// The day's videos are used up at `watched` and the popup is asked for at `asked`, both in UTC.
// SuccessGetEnergy means the count restarted in between, FailMaxDailyAds that it did not.
struct DayCase {
    const char* name;
    TimePoint watched;
    TimePoint asked;
    EnergyPopupStatus expected;
};

class EnergyDayTest : public EnergyModelTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(EnergyDayTest, LocalCalendarDaysDecideTheRestartAcrossDaylightSavingChanges) {
    ZoneGuard zone("Europe/Berlin");
    const DayCase& c = GetParam();
    clock.now = c.watched;
    settings.maxEnergy = 100;
    data.Energy = 2;
    data.LastRechargeTime = clock.now;
    EnergyModel& energy = Make();
    for (int i = 0; i < 3; ++i)
        energy.RestoreUsingRewardedVideo();
    // No frame is stepped after the jump. In SameLongDay 298 periods pass, and crediting them
    // would fill the bar to 100 and turn the expected status into FailMaxEnergy.
    clock.now = c.asked;
    energy.TryOpenPopup(EnergyPopupTrigger::TopBarButton);
    EXPECT_EQ(popups, (std::vector<EnergyPopupStatus>{c.expected}));
}

// Berlin is one hour ahead of UTC in winter and two in summer, so 22:30 UTC on 29 March is 23:30
// local. The lambda puts each row's name into the test name, which has to be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Berlin, EnergyDayTest,
    ::testing::Values(
        // 23:30 on the 29th, then 00:10 on the 30th, the day clocks go forward.
        DayCase{"NextDayBeforeSpringChange", Utc(2025, 3, 29, 22, 30), Utc(2025, 3, 29, 23, 10),
                EnergyPopupStatus::SuccessGetEnergy},
        // 00:05 and 23:55 of the 23-hour day: another UTC date, the same local one.
        DayCase{"SameShortDay", Utc(2025, 3, 29, 23, 5), Utc(2025, 3, 30, 21, 55),
                EnergyPopupStatus::FailMaxDailyAds},
        // 00:05 and 23:55 of the 25-hour day: more than 24 hours apart, the same local day.
        DayCase{"SameLongDay", Utc(2025, 10, 25, 22, 5), Utc(2025, 10, 26, 22, 55),
                EnergyPopupStatus::FailMaxDailyAds},
        // 23:50 on the 25th, then 00:20 on the 26th: the same UTC date, the next local one.
        DayCase{"NextDayBeforeAutumnChange", Utc(2025, 10, 25, 21, 50), Utc(2025, 10, 25, 22, 20),
                EnergyPopupStatus::SuccessGetEnergy}),
    [](const auto& info) { return std::string(info.param.name); });

// The refill bought with gems, over the real energy model and gem wallet.
class EnergyGemRefillTest : public EnergyModelTest {
protected:
    using Shop = Testing::ShopModelDouble;

    // Returns the refill before it is initialised, unlike Make. The caller initialises it, so the
    // first price and button state are captured in `costs` and `flags`.
    EnergyHardCurrencyModel& Refill(int gemBalance) {
        // Written to the wallet's record directly, which sets the balance without a wallet event.
        gemData.Current = gemBalance;
        Make();
        refill = std::make_unique<EnergyHardCurrencyModel>(data, *model, gems, settings, shop);
        refill->OnCostChanged().Add([this](int cost) { costs.push_back(cost); });
        refill->OnInteractabilityChanged().Add([this](bool value) { flags.push_back(value); });
        return *refill;
    }
    void TearDown() override {
        // The refill refers to the model, so it has to go before the base fixture destroys that.
        refill.reset();
        EnergyModelTest::TearDown();
    }

    CurrencyData<int> gemData;
    // Built from `gemData`, which therefore has to be declared above it.
    HardCurrencyWalletModel gems{gemData, analytics};
    Shop shop;
    std::unique_ptr<EnergyHardCurrencyModel> refill;
    std::vector<int> costs;
    std::vector<bool> flags;
};

TEST_F(EnergyGemRefillTest, EachPurchasePaysThePriceAddsTheEnergyAndRaisesThePriceRoundedUp) {
    const struct {
        float multiplier;
        // The first entry is told by Initialize and each later one follows a purchase, so five
        // prices mean four purchases. The last is announced and saved but not paid.
        std::vector<int> prices;
    } cases[] = {{1.5f, {10, 15, 23, 35, 53}}, {1.0f, {10, 10, 10, 10, 10}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.multiplier);
        settings.energyHCCost = 10;
        settings.hcCostMultiplier = c.multiplier;
        // A fresh record drops the price saved by the previous case. It also starts with a full
        // bar, so these purchases are made at or above the maximum.
        data = EnergyData();
        costs.clear();
        // Enough for the dearer case, which spends 10 + 15 + 23 + 35 = 83.
        auto& buy = Refill(1000);
        buy.Initialize();
        int granted = 0;
        buy.OnRewardGranted().Add([&] { ++granted; });
        for (std::size_t i = 0; i + 1 < c.prices.size(); ++i) {
            const int gemsBefore = gems.Current(), energyBefore = model->CurrentEnergy();
            buy.Buy();
            EXPECT_EQ(gems.Current(), gemsBefore - c.prices[i]);
            EXPECT_EQ(model->CurrentEnergy(), energyBefore + settings.energyHCAmount)
                << "no cap: a purchase at or above the maximum still adds";
        }
        EXPECT_EQ(costs, c.prices);
        EXPECT_EQ(data.HardCurrencyCost, c.prices.back()) << "the price is saved";
        EXPECT_EQ(granted, static_cast<int>(c.prices.size()) - 1);
    }
}

TEST_F(EnergyGemRefillTest, ThePriceRestartsAtInitializeOnlyWhenNothingWasRechargedToday) {
    settings.energyHCCost = 10;
    // A price raised by earlier purchases. Whether it survives depends on the day of the last
    // recharge.
    data.HardCurrencyCost = 23;
    data.LastRechargeTime = clock.now - hours(24);
    data.Energy = settings.maxEnergy;  // full: regeneration leaves the stamp alone
    Refill(0).Initialize();
    EXPECT_EQ(refill->Cost(), 10) << "last recharged yesterday";

    data.HardCurrencyCost = 23;
    data.LastRechargeTime = clock.now - hours(1);
    costs.clear();
    Refill(0).Initialize();
    EXPECT_EQ(costs, std::vector<int>{23}) << "recharged today: the saved price stands, and is told";

    // The stamp is still an hour old, so the date would keep the saved price; it is the 0 that
    // brings the first price back.
    data.HardCurrencyCost = 0;
    Refill(0).Initialize();
    EXPECT_EQ(refill->Cost(), 10) << "never set";
}

TEST_F(EnergyGemRefillTest, APurchaseBeforeMidnightResetsThePriceAtTheNextRestartEvenAfterThePopupOpened) {
    ZoneGuard zone("UTC");
    settings.energyHCCost = 10;
    settings.maxEnergy = 100;
    settings.timePerEnergy = 100000;  // no period ends: regeneration leaves the stamp alone
    clock.now = Utc(2026, 6, 10, 23, 50);
    data.Energy = 2;
    data.LastRechargeTime = clock.now;
    auto& buy = Refill(1000);
    buy.Initialize();
    buy.Buy();
    // 15 is now in the record, and the next session has to discard it.
    ASSERT_EQ(buy.Cost(), 15);

    // Fifteen minutes later, but on the next day. Opening the popup restarts the video count and
    // must not touch the recharge stamp, or the price would pass for one raised today.
    clock.now = Utc(2026, 6, 11, 0, 5);
    model->TryOpenPopup(EnergyPopupTrigger::TopBarButton);  // restarts the day's video count
    ASSERT_TRUE(model->WasLastRechargeBeforeToday()) << "the last recharge is yesterday's purchase";

    // The next session.
    refill.reset();
    // A new model and refill over the same record: it holds the price 15 and yesterday's stamp.
    Refill(1000).Initialize();
    EXPECT_EQ(refill->Cost(), 10) << "nothing was recharged today: the day's first price";
}

TEST_F(EnergyGemRefillTest, TheButtonFollowsTheGemsUnlessTheShopCanMakeUpTheShortfall) {
    settings.energyHCCost = 10;
    // One gem short of the price of 10, so Initialize reports the button as off and the single gem
    // earned below turns it on.
    auto& buy = Refill(9);
    buy.Initialize();
    EXPECT_FALSE(buy.IsInteractable());
    gems.Earn(1, CurrencyEarnSource::Shop);
    EXPECT_TRUE(buy.IsInteractable()) << "the wallet's change re-evaluates the button";
    EXPECT_EQ(flags, (std::vector<bool>{false, true}));

    // The shop flag is set without an event; the spend that follows is the wallet change that
    // makes the refill look at it.
    shop.unlocked = true;
    gems.Spend(10, CurrencySpendSource::EnergyReward);
    EXPECT_TRUE(buy.IsInteractable()) << "with the shop open a tap can lead there";
    int failures = 0;
    gems.OnSpendFail().Add([&](int) { ++failures; });
    const int energyBefore = model->CurrentEnergy();
    // The balance is 0 and the button is on, so the tap is let through and fails at the wallet.
    // The order matters: energy and price change only after a successful payment.
    buy.Buy();
    EXPECT_EQ(failures, 1) << "the wallet reports the shortfall";
    EXPECT_EQ(model->CurrentEnergy(), energyBefore);
    EXPECT_EQ(buy.Cost(), 10) << "a failed purchase leaves the price";

    buy.Dispose();
    flags.clear();
    gems.Earn(5, CurrencyEarnSource::Shop);
    EXPECT_TRUE(flags.empty()) << "disposed, the model no longer follows the wallet";
}

TEST_F(EnergyGemRefillTest, ThePriceStopsAtTheLargestWholeNumber) {
    // 3,000,000,000 does not fit an int, whose largest value is 2,147,483,647, so the price stays
    // there instead of wrapping to a negative number.
    EXPECT_EQ(EnergyHardCurrencyModel::NextCost(2000000000, 1.5f), INT_MAX);
    EXPECT_EQ(EnergyHardCurrencyModel::NextCost(INT_MAX, 1.5f), INT_MAX);
    EXPECT_EQ(EnergyHardCurrencyModel::NextCost(7, 1.0f), 7);
}

TEST_F(EnergyGemRefillTest, TheGemButtonShowsTheRefillAndItsPriceAndATapBuys) {
    settings.energyHCCost = 10;
    settings.energyHCAmount = 5;
    auto& buy = Refill(12);
    auto* object = Engine::GameObject::Create("GemButton");
    // Kept inactive until SetParts has run, so the view first becomes active with its button and
    // labels in place.
    object->SetActive(false);
    auto* button =
        Engine::GameObject::Create("Button", object->GetTransform())->AddComponent<ButtonBehaviourUI>();
    auto* price = Engine::GameObject::Create("Price", object->GetTransform())->AddComponent<Engine::Text>();
    auto* reward = Engine::GameObject::Create("Reward", object->GetTransform())->AddComponent<Engine::Text>();
    auto* view = object->AddComponent<EnergyHardCurrencyView>();
    view->SetParts({button, price, reward});
    object->SetActive(true);

    EnergyHardCurrencyController controller(buy, *view);
    controller.Initialize();
    EXPECT_EQ(view->RewardText(), "+5 <sprite name=\"Energy\">");
    EXPECT_EQ(view->PriceText(), "<sprite name=\"Hard\"> 10");
    EXPECT_TRUE(button->Interactable());

    // Raising the click event directly skips the button's own delay. The purchase takes 10 of the
    // 12 gems, and the view is refreshed within the same call.
    button->OnDelayedClick().Invoke();
    EXPECT_EQ(gems.Current(), 2);
    EXPECT_EQ(view->PriceText(), "<sprite name=\"Hard\"> 15");
    EXPECT_FALSE(button->Interactable()) << "2 gems do not cover 15";

    controller.Dispose();
    button->OnDelayedClick().Invoke();
    EXPECT_EQ(gems.Current(), 2) << "a disposed controller buys nothing";
}

/// The video refill as the energy HUD sees it: available or not, and nothing more.
class IdleEnergyAd final : public IEnergyRewardAdModel {
public:
    Engine::Event<>& OnRewardGranted() override { return granted; }
    // Three getters share this one event, so raising it would reach the listeners of visibility,
    // availability and interactability together. The tests here leave it unraised.
    Engine::Event<bool>& OnVisibilityChanged() override { return flag; }
    Engine::Event<bool>& OnButtonAvaliabilityChanged() override { return flag; }
    Engine::Event<const std::string&>& OnButtonLocalizationChanged() override { return term; }
    Engine::Event<bool>& OnInteractabilityChanged() override { return flag; }
    bool IsVisible() const override { return true; }
    bool IsAdAvailable() const override { return true; }
    void SetIsAdAvailable(bool) override {}
    bool IsButtonAvailable() const override { return true; }
    void SetIsButtonAvailable(bool) override {}
    bool HasInternetConnection() const override { return true; }
    void SetHasInternetConnection(bool) override {}
    bool WasRewardGranted() const override { return false; }
    bool IsInteractable() const override { return true; }
    const std::string& ButtonLocalizationTerm() const override { return label; }
    void Initialize(bool, bool) override {}
    void Reset() override {}
    void ShowAd() override {}
    void Dispose() override {}
    // Matches the energy FakeSettings gives for a video.
    int RecoveredAmount() const override { return 4; }

    Engine::Event<> granted;
    Engine::Event<bool> flag;
    Engine::Event<const std::string&> term;
    std::string label = "Main/watch_ad_button";
};

class EnergyHudTest : public EnergyGemRefillTest {
protected:
    void TearDown() override {
        // The controller holds references to the model, the refill and the view objects, so it is
        // destroyed before them.
        hud.reset();
        EnergyGemRefillTest::TearDown();
    }
    /// The counter and the popup over `energy` of `max`, the last point `sinceRecharge` ago.
    void Show(int energy, int max, std::chrono::seconds sinceRecharge = {}) {
        // Settings and record come before Refill, which initialises the model from them.
        settings.maxEnergy = max;
        data.Energy = energy;
        data.LastRechargeTime = clock.now - sinceRecharge;
        data.LastDailyRestartTime = clock.now;
        // 100 gems cover the default price of 20, so a shortage does not affect the gem button.
        auto& gemRefill = Refill(100);
        Engine::GameObject* counter = Engine::GameObject::Create("EnergyView");
        auto child = [counter](const char* name) {
            return Engine::GameObject::Create(name, counter->GetTransform());
        };
        EnergyUIView::Parts parts;
        parts.timerCanvas = child("Timer");
        parts.timer = child("TimerText")->AddComponent<Engine::Text>();
        parts.energy = child("Energy")->AddComponent<Engine::Text>();
        parts.openEnergyRecoveryButton = child("Button")->AddComponent<ButtonBehaviourUI>();
        parts.shopIcon = child("ShopIcon");
        view = counter->AddComponent<EnergyUIView>();
        view->SetParts(parts);
        popup = EnergyUIPopupTemplate::Build(nullptr);
        // Subscribed before the controller exists, so an opening during its Initialize would be
        // counted too.
        popup->OnOpen().Add([this] { ++openings; });
        hud = std::make_unique<EnergyUIController>(*model, ad, gemRefill, *view, *popup);
        hud->Initialize();
        // Gives the countdown time to write its text. `clock.now` stays where it is, so the time
        // left is exactly the period less `sinceRecharge`.
        Seconds(1);
    }
    void TapCounter() const { view->RecoveryButton()->OnDelayedClick().Invoke(); }
    bool GemButtonShown() const { return popup->HardCurrency()->GetGameObject()->ActiveSelf(); }
    bool AdButtonShown() const { return popup->RewardAd()->GetGameObject()->ActiveSelf(); }
    // Both lookups are used unchecked, so `name` has to be a child of the popup's "Panel".
    bool Layout(const char* name) const {
        return popup->GetTransform()->Find("Panel")->Find(name)->GetGameObject()->ActiveSelf();
    }

    IdleEnergyAd ad;
    EnergyUIView* view = nullptr;
    EnergyUIPopup* popup = nullptr;
    std::unique_ptr<EnergyUIController> hud;
    int openings = 0;
};

TEST_F(EnergyHudTest, InfiniteEnergyShowsTheSignWithoutCountdownOrShopIconAndTheButtonOpensNothing) {
    // The fixture's default highest stage is 10 too, and a stage equal to `ftueStage` still
    // belongs to the first stages.
    settings.ftueStage = 10;  // the first stages still run: energy stays infinite
    Show(INT_MAX, 5);
    EXPECT_EQ(view->EnergyText(), "\u221e");
    EXPECT_FALSE(view->TimerShown());
    EXPECT_FALSE(view->ShopIconShown());
    TapCounter();
    EXPECT_EQ(openings, 0);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(EnergyHudTest, AFullBarHidesTheCountdownAndTheButtonOpensTheFullLayout) {
    Show(5, 5);
    EXPECT_EQ(view->EnergyText(), "5");
    EXPECT_TRUE(view->ShopIconShown());
    EXPECT_FALSE(view->TimerShown());
    TapCounter();
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_FALSE(popup->NoEnergyLayoutShown());
    EXPECT_EQ(popup->DescriptionTerm(), EnergyUIPopup::ENERGY_FULL_TERM);
    // Both refills stay on offer with a full bar, as the default recharge cost allows gems and
    // ads.
    EXPECT_TRUE(GemButtonShown());
    EXPECT_TRUE(AdButtonShown());
}

TEST_F(EnergyHudTest, TheCountdownShowsMinutesAndSecondsAndHoursFromAnHourUp) {
    // The shown time is the period less the time since the recharge: 300 - 53 = 247 s is 4:07, and
    // 3733 - 10 = 3723 s is 1:02:03.
    const struct {
        int timePerEnergy;
        int sinceRecharge;
        const char* shown;
    } rows[] = {
        {300, 53, "4:07"},
        {300, 295, "0:05"},
        {3723 + 10, 10, "1:02:03"},
    };
    for (const auto& row : rows) {
        // Each row gets a new runtime, so no counter or popup of the previous row remains. The
        // last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        settings.timePerEnergy = row.timePerEnergy;
        Show(4, 5, std::chrono::seconds(row.sinceRecharge));
        EXPECT_TRUE(view->TimerShown()) << row.shown;
        EXPECT_EQ(view->TimerText(), row.shown);
    }
    // A period can be over before the routine has credited it, which makes the time left negative;
    // it is shown as zero.
    EXPECT_EQ(EnergyUIView::FormatTimeLeft(-std::chrono::seconds(3)), "0:00") << "an ended period";
}

TEST_F(EnergyHudTest, EachPopupStatusShowsItsLayoutAndTerm) {
    Show(2, 5);
    const struct {
        EnergyPopupStatus status;
        bool noEnergyLayout;
        const char* term;
    } rows[] = {
        {EnergyPopupStatus::FailMaxEnergy, false, EnergyUIPopup::ENERGY_FULL_TERM},
        {EnergyPopupStatus::FailMaxDailyAds, true, EnergyUIPopup::NO_ADS_TERM},
        {EnergyPopupStatus::SuccessNoEnergy, true, EnergyUIPopup::NO_ENERGY_AD_TERM},
        {EnergyPopupStatus::SuccessGetEnergy, false, EnergyUIPopup::GET_ENERGY_AD_TERM},
    };
    for (const auto& row : rows) {
        // Raises the model's event by hand to reach each status without arranging the energy and
        // videos for it. The popup stays open between rows, so the switch from one layout to the
        // other is covered too.
        model->OnOpenPopup().Invoke(row.status);
        EXPECT_TRUE(popup->IsOpen());
        EXPECT_EQ(popup->NoEnergyLayoutShown(), row.noEnergyLayout) << row.term;
        EXPECT_EQ(popup->DescriptionTerm(), row.term);
        EXPECT_NE(Layout("NoEnergy"), Layout("GetEnergy")) << "one layout at a time";
    }
    // 7 is outside the four statuses, and the exception from the HUD's handler comes out through
    // Invoke.
    EXPECT_THROW(model->OnOpenPopup().Invoke(static_cast<EnergyPopupStatus>(7)),
                 Engine::InvalidOperationException);
}

TEST_F(EnergyHudTest, TheRechargeCostDecidesWhichRefillButtonsShow) {
    const struct {
        EnergyRechargeCostType cost;
        bool ad;
        bool gems;
    } rows[] = {
        {EnergyRechargeCostType::HardCurrency, false, true},
        {EnergyRechargeCostType::Ad, true, false},
        {EnergyRechargeCostType::HardCurrencyOrAd, true, true},
    };
    for (const auto& row : rows) {
        TearDown();
        SetUp();
        // Set before Show, since the controller is built and initialised there.
        settings.rechargeCostType = row.cost;
        Show(2, 5);
        TapCounter();
        EXPECT_TRUE(popup->IsOpen());
        EXPECT_EQ(AdButtonShown(), row.ad) << static_cast<int>(row.cost);
        EXPECT_EQ(GemButtonShown(), row.gems) << static_cast<int>(row.cost);
    }
}

}  // namespace
