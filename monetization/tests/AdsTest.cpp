/*
 * Tests the ad pipeline from AdManager down to a simulated ad network. The fixture builds the
 * manager, the provider and the cooldown over AdNetworkSim and drives them by hand: Frames steps
 * the engine and lets the sim deliver its callbacks, and Seconds moves the wall clock along with
 * it. Settings and scripts are set before Build; afterwards the tests read the sim's journal, the
 * recorded analytics and the ads kept in made. The last two tests use AdCooldown and the sim
 * without the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/connection/ConnectionVerifier.h"
#include "engine/app/Runtime.h"
#include "engine/core/Time.h"
#include "engine/testing/TestSupport.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/threading/MainThread.h"
#include "monetization/ads/network/AdCooldown.h"
#include "monetization/ads/network/AdManager.h"
#include "monetization/ads/network/AdMobAdProvider.h"
#include "monetization/ads/network/AdMobRewardedAd.h"
#include "monetization/ads/network/MobileAdsWrapper.h"
#include "monetization/ads/network/RewardedInterstitialAdWrapper.h"
#include "online/analytics/Analytics.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/tests/FakePersistence.h"
#include "platform/ads/AdNetworkSim.h"
#include "platform/analytics/AnalyticsRecorder.h"

namespace {

using Platform::Ads::AdNetworkSim;

// Connected until a test clears the flag, which raises no event by itself.
class FakeConnection final : public IConnectionVerifier {
public:
    bool HasConnection() const override { return has; }
    Engine::Event<bool>& OnConnectionStatusChanged() override { return changed; }
    void Initialize() override {}
    bool has = true;
    Engine::Event<bool> changed;
};

// Only whether an answer exists can vary: HasPermission stays true even after the event was
// invoked with false.
class FakeConsent final : public IAppTrackingTransparencyModel {
public:
    Engine::Event<bool>& OnPermissionStatusChanged() override { return changed; }
    bool IsConsentDefined() const override { return defined; }
    bool HasPermission() const override { return true; }
    void Initialize() override {}
    bool defined = true;
    Engine::Event<bool> changed;
};

/// The wall clock of the ads, moved by hand; the network's thread reads it when an ad loads.
class FakeClock final : public Quorvane::IDateTimeProvider {
public:
    TimePoint UtcNow() const override { return now.load(); }
    TimePoint Now() const override { return now.load(); }
    TimePoint Today() const override { return now.load(); }
    void Advance(double seconds) {
        // Load and store are two separate steps, so only one thread may advance the clock.
        now.store(now.load() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                   std::chrono::duration<double>(seconds)));
    }
    // A fixed instant, 50 years of 365 days after the clock's epoch, so no test depends on the
    // real date.
    std::atomic<TimePoint> now{std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 50)};
};

class FakePause final : public IPausableSession {
public:
    Engine::Event<bool>& OnPause() override { return pause; }
    Engine::Event<bool> pause;
};

class AdsTest : public ::testing::Test {
protected:
    AdsTest() {
        // The runtime and the main-thread helper are shared by the whole process, so what an
        // earlier test left is cleared before Initialize.
        Engine::Runtime::Reset();
        Quorvane::Threading::MainThread::ResetForTests();
        Quorvane::Threading::MainThread::Initialize();
        settings.currentAdPlatformSettings.Rewarded = {"rewarded-main", "rewarded-backfill"};
        // Without a backfill id, so only the rewarded format has two units to load.
        settings.currentAdPlatformSettings.Interstitial = {"interstitial-main", ""};
    }
    ~AdsTest() override {
        // The manager owns the provider and the cooldown, which work with the coroutine runner, so
        // it goes before the runtime is reset. The raw provider and pause pointers dangle from
        // here on.
        manager.reset();
        Quorvane::Threading::MainThread::ResetForTests();
        Engine::Runtime::Reset();
    }

    /// Builds the provider and the manager over the sim, as the factories do, with the test's clock.
    void Build() {
        // One cooldown serves all formats. The providers are handed the object below, before its
        // unique_ptr moves into the AdMobAdProvider; the move does not change the object's
        // address.
        auto cooldown = std::make_unique<AdCooldown>(CoroutineRunner::Instance(), settings.AdLoadMaxRetries(),
                                                     settings.AdLoadRetryCooldown());
        std::map<AdType, std::unique_ptr<RewardedAdProvider>> providers;
        for (AdType type : {AdType::Rewarded, AdType::Interstitial}) {
            // A format without a main id gets no provider at all.
            std::string id;
            if (!settings.TryGetAdMainId(type, id))
                continue;
            auto factory = [this, type](const std::string& unit) -> std::shared_ptr<IAdMobRewardedAd> {
                auto ad = AdMobRewardedAd::Create(sim.CreateRewardedAd(unit), type, unit,
                                                  CoroutineRunner::Instance(), settings, clock);
                // Keeps the ads in order of creation, and alive after the provider has replaced
                // them, so tests can examine each one.
                made.push_back(ad);
                return ad;
            };
            providers[type] =
                std::make_unique<RewardedAdProvider>(type, factory, settings, mainThread, *cooldown);
        }
        auto adProvider = std::make_unique<AdMobAdProvider>(
            connection, std::move(providers), mainThread, std::make_unique<MobileAdsWrapper>(sim.MobileAds()),
            consent, settings, std::move(cooldown));
        // Taken before ownership moves to the manager; the same goes for the pause relay below.
        provider = adProvider.get();
        auto pauseRelay = std::make_unique<FakePause>();
        pause = pauseRelay.get();
        manager = std::make_unique<AdManager>(std::move(pauseRelay), std::move(adProvider), &counters,
                                              analytics, AdsAnalyticsSettings(), consent);
        // The task is kept and not awaited: initialisation proceeds while the test steps frames,
        // and in one test it never ends.
        initialized = manager->Initialize();
    }

    /// One frame: the sim's clock follows the engine's, its callbacks are delivered, the main queue drains.
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            // The engine steps first, because the sim takes its time from the engine's clock;
            // WaitIdle then lets the network finish before the next pass.
            Engine::Runtime::Step();
            sim.SetNow(Engine::Time::realtimeSinceStartupAsDouble());
            sim.WaitIdle();
        }
        // One step more, so that what the last callbacks queued for the main thread has run before
        // the test looks. Frames(3) is therefore four engine steps.
        Engine::Runtime::Step();
    }
    /// Game and wall-clock time together; each Frames(1) is two engine frames.
    void Seconds(double seconds) {
        // Each pass moves the wall clock by 1/30 s, and the 0.5 rounds to the nearest pass: 5.1 s
        // gives 153 passes.
        int steps = static_cast<int>(seconds * 30 + 0.5);
        for (int i = 0; i < steps; ++i) {
            clock.Advance(2.0 / 60);
            Frames(1);
        }
    }
    // Counts the journal lines that hold both names as complete quoted fields, so an id does not
    // match a longer one that starts with it.
    int Calls(const std::string& call, const std::string& unit) const {
        int n = 0;
        for (const auto& line : sim.Journal())
            if (line.find("\"call\":\"" + call + "\"") != std::string::npos &&
                line.find("\"unit\":\"" + unit + "\"") != std::string::npos)
                ++n;
        return n;
    }

    AdMobProviderSettings settings;
    AdNetworkSim sim{""};
    FakeClock clock;
    FakeConnection connection;
    FakeConsent consent;
    Quorvane::Threading::MainThreadWrapper mainThread;
    std::shared_ptr<Platform::Analytics::AnalyticsRecorder> firebase =
        std::make_shared<Platform::Analytics::AnalyticsRecorder>("firebase", "");
    std::shared_ptr<Platform::Analytics::AnalyticsRecorder> design =
        std::make_shared<Platform::Analytics::AnalyticsRecorder>("gameanalytics", "");
    Testing::FakePersistence persistence;
    // Declared before counters, which takes its address. A test can preset it to start from a
    // given number of watched ads.
    AnalyticsData countersData;
    ::Analytics counters{&countersData};
    // The lambda is called on the spot, so firebase and design have to be declared above this
    // member.
    AnalyticsManager analytics{&persistence, [this] {
                                   AnalyticsManager::Services s;
                                   s.sinks.Firebase = firebase;
                                   s.sinks.GameAnalytics = design;
                                   s.counters = [this]() -> IAnalytics* { return &counters; };
                                   return s;
                               }()};
    std::vector<std::shared_ptr<AdMobRewardedAd>> made;
    AdMobAdProvider* provider = nullptr;
    FakePause* pause = nullptr;
    std::unique_ptr<AdManager> manager;
    Engine::Task<> initialized;
};

TEST_F(AdsTest, ACustomAdHoldsBackEveryOtherLoadAndIsWhatTheNextShowOfItsFormatShows) {
    Build();
    provider->SetUserId("player-1");
    // Requested before the first frame, so the first pass already finds the custom ad pending and
    // leaves both main units alone.
    provider->LoadCustom("custom-unit", AdType::Rewarded);
    Frames(2);
    EXPECT_EQ(Calls("LoadAd", "custom-unit"), 1);
    EXPECT_EQ(Calls("LoadAd", "rewarded-main"), 0) << "the first pass waits for the custom ad";
    EXPECT_EQ(Calls("LoadAd", "interstitial-main"), 0);
    int rewarded = 0;
    manager->ShowRewardedAd(AdType::Rewarded, "EnergyReward", [&] { ++rewarded; });
    Frames(3);
    EXPECT_EQ(Calls("Show", "custom-unit"), 1);
    EXPECT_EQ(rewarded, 1);
    // Shown, it no longer holds the others back: the close reloads the format.
    EXPECT_EQ(Calls("LoadAd", "rewarded-main"), 1);
    provider->LoadAllAds();
    Frames(1);
    EXPECT_EQ(Calls("LoadAd", "interstitial-main"), 1);

    provider->LoadCustom("other-unit", AdType::Rewarded);
    provider->ShowAd("Interstitial", nullptr, AdType::Interstitial);
    EXPECT_EQ(Calls("Show", "other-unit"), 0) << "a custom ad is shown only for its own format";
}

TEST_F(AdsTest, TheFirstPassLoadsTheMainAdsAtOnceAndTheBackfillTenSecondsLater) {
    Build();
    Frames(2);
    EXPECT_EQ(Calls("LoadAd", "rewarded-main"), 1);
    EXPECT_EQ(Calls("LoadAd", "interstitial-main"), 1);
    EXPECT_EQ(Calls("LoadAd", "rewarded-backfill"), 0);
    // A tenth of a second past the delay: 303 passes move the clock by 10.1 s.
    Seconds(10.1);
    EXPECT_EQ(Calls("LoadAd", "rewarded-backfill"), 1);
    EXPECT_TRUE(manager->IsReady(AdType::Rewarded));
    EXPECT_TRUE(manager->IsReady(AdType::Interstitial));
}

TEST_F(AdsTest, ARewardedAdRewardsOffTheMainThreadAndRunsTheCallbackOnceAFrameLater) {
    Build();
    Frames(2);
    ASSERT_TRUE(manager->IsReady(AdType::Rewarded));
    // The paid event comes on the network's thread, so the handler notes its thread under a lock,
    // and the test takes the same lock to read the list.
    std::vector<std::string> paidThreads;
    std::mutex paidMutex;
    auto mainId = std::this_thread::get_id();
    manager->OnAdPaid().Add([&](std::shared_ptr<const IPaidAdDetails> details) {
        std::lock_guard lock(paidMutex);
        paidThreads.push_back(std::this_thread::get_id() == mainId ? "main" : "network");
        EXPECT_EQ(details->PlacementName(), "EnergyReward");
        EXPECT_EQ(details->AdType(), "Rewarded");
    });
    int rewarded = 0;
    manager->ShowRewardedAd(AdType::Rewarded, "EnergyReward", [&] { ++rewarded; });
    // Not Frames, which would step twice: exactly one step may run before the counter is seen to
    // be still 0.
    sim.WaitIdle();
    Engine::Runtime::Step();  // the reward reaches the main thread; the callback waits a frame
    EXPECT_EQ(rewarded, 0);
    Frames(2);
    EXPECT_EQ(rewarded, 1);
    {
        std::lock_guard lock(paidMutex);
        EXPECT_EQ(paidThreads, (std::vector<std::string>{"network"}));
    }
    EXPECT_EQ(counters.TotalAdsWatched(), 1);
    EXPECT_EQ(firebase->CapturedNames(),
              (std::vector<std::string>{"ad_started", "ad_started_EnergyReward", "ad_rewarded",
                                        "ad_rewarded_EnergyReward"}));
    auto started = firebase->Captured().front().Params;
    EXPECT_EQ(Platform::Analytics::ToText(started.at("ad_source")), "EnergyReward");
    // The start event carries the count from before this ad, so it says 0 although the total is 1
    // by now.
    EXPECT_EQ(Platform::Analytics::ToText(started.at("total_ads_watched")), "0");
    // A second ad from the same source sends only the design events.
    firebase->ClearCapture();
    // Gives the reload after the close time to fill, since the second show needs a loaded ad.
    Frames(2);
    manager->ShowRewardedAd(AdType::Rewarded, "EnergyReward", [&] { ++rewarded; });
    Frames(3);
    EXPECT_EQ(rewarded, 2);
    EXPECT_TRUE(firebase->CapturedNames().empty());
    // The design recorder was not cleared, so the four events are the total of both ads.
    EXPECT_EQ(design->CapturedNames().size(), 4u);
}

TEST_F(AdsTest, TheFifthWatchedAdReportsItsCountBeforeTheReward) {
    // Four ads already watched make the one shown below the fifth. The recorder keeps the order of
    // sending, so the smaller iterator is the earlier event.
    countersData.TotalAdsWatched = 4;
    Build();
    Frames(2);
    manager->ShowRewardedAd(AdType::Rewarded, "EnergyReward", [] {});
    Frames(3);
    auto names = firebase->CapturedNames();
    auto watched = std::find(names.begin(), names.end(), "ads_watched_5");
    auto reward = std::find(names.begin(), names.end(), "ad_rewarded");
    ASSERT_NE(watched, names.end());
    EXPECT_LT(watched, reward);
}

TEST_F(AdsTest, ACloseWithoutRewardNeverRunsTheCallbackAndMakesTheBackfillWait) {
    // The first list scripts the unit's loads and the second its shows: loads are left as they
    // are, and the show closes without a reward.
    sim.Script("rewarded-main", {{}, {{AdNetworkSim::ShowKind::CloseWithoutReward, ""}}, std::nullopt});
    Build();
    // Long enough for the backfill to load as well, because it has to be in its slot when the main
    // ad closes.
    Seconds(10.5);
    int availability = 0;
    // Added after the first loads, so the count comes only from the show and what follows it.
    manager->OnAvailabilityChanged().Add([&](bool) { ++availability; });
    int rewarded = 0;
    manager->ShowRewardedAd(AdType::Rewarded, "EnergyReward", [&] { ++rewarded; });
    Frames(3);
    EXPECT_EQ(rewarded, 0);
    EXPECT_GT(availability, 0);
    // The new main ad fills at once; the backfill stays on its cooldown for 5 s.
    ASSERT_TRUE(provider);
    auto backfill = std::find_if(made.begin(), made.end(),
                                 [](const auto& ad) { return ad->AdUnitId() == "rewarded-backfill"; });
    ASSERT_NE(backfill, made.end());
    EXPECT_TRUE((*backfill)->OnCooldown());
    // 153 passes, just past the five-second cooldown.
    Seconds(5.1);
    EXPECT_FALSE((*backfill)->OnCooldown());
}

TEST_F(AdsTest, AnInitialisationThatNeverEndsLeavesEveryFormatUnreadyAndRefusesLoads) {
    // No value means that the network never reports the end of its initialisation, so the task
    // started by Build stays unfinished.
    sim.SetInitialization(std::nullopt);
    Testing::LogCapture logs;
    Build();
    Frames(5);
    EXPECT_FALSE(manager->IsReady(AdType::Rewarded));
    EXPECT_FALSE(manager->IsReady(AdType::Interstitial));
    provider->LoadAllAds();
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "Attempting to load all Ads before initialization"));
    EXPECT_EQ(Calls("LoadAd", "rewarded-main"), 0);
}

TEST_F(AdsTest, UndefinedConsentThenAnAnswerGivesExactlyOneLoad) {
    consent.defined = false;
    Build();
    Frames(3);
    EXPECT_EQ(Calls("LoadAd", "rewarded-main"), 0);
    // Set before the event, so that a handler asking IsConsentDefined sees the answer. The event
    // is then raised twice, and the count of one shows that the second does not start another
    // load.
    consent.defined = true;
    consent.changed.Invoke(false);
    consent.changed.Invoke(true);
    Frames(2);
    EXPECT_EQ(Calls("LoadAd", "rewarded-main"), 1);
}

TEST_F(AdsTest, FourFailedLoadsGiveThreeReloadsThenAPauseEvenWithAvailabilityListeners) {
    // Without a backfill id the backfill slot stays empty: that alone must not give the budget back.
    sim.Script("rewarded-main", {{{0, std::string("No fill")}}, {}, std::nullopt});
    settings.currentAdPlatformSettings.Rewarded.Backfill.clear();
    // Without an interstitial, only the failing rewarded unit draws on the shared retry budget.
    settings.currentAdPlatformSettings.Interstitial = {};
    Build();
    // The listener does nothing itself; the retry limit has to hold while one is attached.
    manager->OnAvailabilityChanged().Add([](bool) {});
    Frames(10);
    EXPECT_EQ(Calls("LoadAd", "rewarded-main"), 4);  // the first load and three retries
    EXPECT_TRUE(static_cast<AdCooldown&>(provider->Cooldown()).Paused());
    // The two waits bracket the pause: no new load after 30 s, at least one after 61 s. More than
    // one is allowed, because the failing unit may already have retried again.
    Seconds(30);
    EXPECT_EQ(Calls("LoadAd", "rewarded-main"), 4);
    Seconds(31);
    EXPECT_GE(Calls("LoadAd", "rewarded-main"), 5);
}

TEST_F(AdsTest, AFormatWithoutAMainIdAnswersNotReadyWithAWarning) {
    // With no main id, Build makes no provider for the format, so both the query and the show have
    // to cope with its absence. The log is read after both calls.
    settings.currentAdPlatformSettings.Interstitial = {};
    Testing::LogCapture logs;
    Build();
    Frames(2);
    EXPECT_FALSE(manager->IsReady(AdType::Interstitial));
    manager->ShowAd(AdType::Interstitial, "Interstitial");
    EXPECT_TRUE(logs.Contains(Engine::LogType::Warning, "have no ad unit id"));
}

TEST_F(AdsTest, AnAdExpiresAfterTheRenewTimeAndNotBefore) {
    Build();
    Frames(2);
    auto main = made.front();
    ASSERT_TRUE(main->Loaded());
    // Only the wall clock moves and no frame runs, so nothing can replace the ad in between. An
    // age of exactly 2700 s is still good, and 2700.5 s is not.
    clock.Advance(2700);
    EXPECT_FALSE(main->Expired());
    clock.Advance(0.5);
    EXPECT_TRUE(main->Expired());
}

TEST_F(AdsTest, MainIdEqualToTheBackfillIdCountsAsMain) {
    // With one id in both slots, the id cannot tell the roles apart, and Unit has to answer Main
    // for either ad.
    settings.currentAdPlatformSettings.Rewarded = {"same-unit", "same-unit"};
    Build();
    // Waits past the ten-second delay so that the backfill slot is filled too.
    Seconds(10.5);
    ASSERT_GE(made.size(), 2u);
    for (const auto& ad : made)
        if (ad->Type() == AdType::Rewarded) {
            EXPECT_EQ(ad->AdUnitId(), "same-unit");
            EXPECT_EQ(ad->Unit(), AdUnit::Main);
        }
    manager->ShowRewardedAd(AdType::Rewarded, "EnergyReward", [] {});
    Frames(3);
    // Closing the shown ad puts the ad still in the backfill slot on its cooldown.
    int onCooldown = 0;
    // The id cannot single out the backfill here, so all rewarded ads are counted: the shown one
    // and its replacement must be off cooldown, which leaves one.
    for (const auto& ad : made)
        onCooldown += ad->Type() == AdType::Rewarded && ad->OnCooldown() ? 1 : 0;
    EXPECT_EQ(onCooldown, 1);
}

TEST_F(AdsTest, AnUnknownAdUnitIdHasNoRole) {
    // Made directly and without Build, with an id that the settings do not list.
    auto ad = AdMobRewardedAd::Create(sim.CreateRewardedAd("other"), AdType::Rewarded, "other",
                                      CoroutineRunner::Instance(), settings, clock);
    // The inner catch checks the message and rethrows, so the outer macro can check the type; it
    // also fails when nothing is thrown.
    EXPECT_THROW(
        {
            try {
                ad->Unit();
            } catch (const Engine::ArgumentException& e) {
                EXPECT_STREQ(e.what(), "Invalid ad unit id other.");
                throw;
            }
        },
        Engine::ArgumentException);
}

TEST_F(AdsTest, TheEntryPointsWrapperPassesEveryCallToTheNetworkAsItIs) {
    MobileAdsWrapper wrapper(sim.MobileAds());
    RequestConfiguration configuration{{"test-device"}, "T", true, false};
    std::string inspectorError = "unset";
    // Each entry pairs the name expected in the journal with the call that should cause it. With 0
    // lines before and 1 after, a call passed to the wrong entry point fails under its own name.
    const std::vector<std::pair<std::string, std::function<void()>>> calls = {
        {"Initialize", [&] { wrapper.Initialize([](InitializationStatus) {}); }},
        {"DisableMediationInitialization", [&] { wrapper.DisableMediationInitialization(); }},
        {"SetApplicationMuted", [&] { wrapper.SetApplicationMuted(true); }},
        {"SetRequestConfiguration", [&] { wrapper.SetRequestConfiguration(configuration); }},
        {"SetApplicationVolume", [&] { wrapper.SetApplicationVolume(0.5f); }},
        {"SetiOSAppPauseOnBackground", [&] { wrapper.SetiOSAppPauseOnBackground(true); }},
        {"OpenAdInspector", [&] { wrapper.OpenAdInspector([&](std::string e) { inspectorError = e; }); }},
    };
    for (const auto& [name, call] : calls) {
        auto made = [&] {
            // Held in a local so that begin and end belong to the same list. Calls does not fit
            // here, because it also asks for a unit.
            const auto journal = sim.Journal();
            return std::count_if(journal.begin(), journal.end(), [&](const std::string& line) {
                return line.find("\"call\":\"" + name + "\"") != std::string::npos;
            });
        };
        EXPECT_EQ(made(), 0) << name;
        call();
        EXPECT_EQ(made(), 1) << name;
    }
    EXPECT_EQ(wrapper.GetRequestConfiguration(), configuration);
    // The inspector's answer comes from the sim's delivery and not from inside the call, so a
    // frame has to pass before it is read.
    Frames(1);
    EXPECT_EQ(inspectorError, "");
}

TEST_F(AdsTest, AnInterstitialSeenAsARewardedAdLivesAsOneButNeverRewards) {
    RewardedInterstitialAdWrapper ad(sim.CreateInterstitialAd("interstitial-unit"));
    std::mutex heardMutex;
    std::vector<std::string> heard;
    // Makes a handler that accepts any arguments and notes its event's name. The name is captured
    // by value because the parameter is gone when the event fires; the lock covers events raised
    // on the network's thread.
    auto hear = [&](const char* name) {
        return [&, name](auto&&...) {
            std::lock_guard lock(heardMutex);
            heard.emplace_back(name);
        };
    };
    ad.OnAdLoaded().Add(hear("loaded"));
    ad.OnAdOpening().Add(hear("opening"));
    ad.OnAdDidRecordImpression().Add(hear("impression"));
    ad.OnPaidEvent().Add(hear("paid"));
    ad.OnUserEarnedReward().Add(hear("earned"));
    ad.OnAdClosed().Add(hear("closed"));
    ad.SetServerSideVerificationOptions({"player", "data"});
    EXPECT_FALSE(ad.IsLoaded());
    ad.LoadAd({});
    Frames(1);
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_FALSE(ad.GetRewardItem().has_value());
    EXPECT_EQ(ad.GetResponseInfo().MediationAdapterClassName, "AdNetworkSimAdapter");
    ad.Show();  // the unit's script rewards: an interstitial only closes
    Frames(1);
    // Showing uses the ad up, so it would have to be loaded again.
    EXPECT_FALSE(ad.IsLoaded());
    {
        std::lock_guard lock(heardMutex);
        // The exact list shows both the order and that "earned" was never raised, although a
        // handler listens for it.
        EXPECT_EQ(heard, (std::vector<std::string>{"loaded", "opening", "impression", "paid", "closed"}));
    }
    ad.Destroy();
    EXPECT_EQ(Calls("Destroy", "interstitial-unit"), 1);
    // The options were set before the load, yet for an interstitial the wrapper passes no such
    // call on.
    EXPECT_EQ(Calls("SetServerSideVerificationOptions", "interstitial-unit"), 0);
}

TEST(AdCooldownTest, ThreeRetriesThenAPauseThatEndsOnceOrIsCancelledByReset) {
    Engine::Runtime::Reset();
    // Three retries, then a pause of one second.
    AdCooldown cooldown(CoroutineRunner::Instance(), 3, 1.0f);
    int expired = 0;
    cooldown.OnCooldownExpired().Add([&] { ++expired; });
    EXPECT_TRUE(cooldown.Retry());
    EXPECT_TRUE(cooldown.Retry());
    EXPECT_TRUE(cooldown.Retry());
    // The fourth call finds the budget spent and starts the pause; calls during the pause are
    // refused too.
    EXPECT_FALSE(cooldown.Retry());
    EXPECT_TRUE(cooldown.Paused());
    EXPECT_FALSE(cooldown.Retry());
    cooldown.Reset();
    EXPECT_FALSE(cooldown.Paused());
    // 90 steps are 1.5 s at 60 frames a second, longer than the pause, so a timer that outlived
    // the reset would show up as an expiry.
    for (int i = 0; i < 90; ++i)
        Engine::Runtime::Step();
    EXPECT_EQ(expired, 0);
    // The reset gave back all three retries, so it takes four calls to start a new pause.
    for (int i = 0; i < 4; ++i)
        cooldown.Retry();
    for (int i = 0; i < 90; ++i)
        Engine::Runtime::Step();
    EXPECT_EQ(expired, 1);
    // The end of the pause gives the retries back.
    EXPECT_TRUE(cooldown.Retry());
    cooldown.Dispose();
    Engine::Runtime::Reset();
}

TEST(AdNetworkSimTest, InlineCallbacksComeAtTheFirstMoveOfTheClockThatReachesThem) {
    AdNetworkSim sim{""};
    // With inline delivery the callbacks run inside SetNow on the test's own thread, so the list
    // needs no lock.
    sim.SetDelivery(AdNetworkSim::Delivery::Inline);
    std::vector<std::string> raised;
    const auto inspect = [&] {
        sim.MobileAds().OpenAdInspector([&](const std::string&) { raised.push_back("inspector"); });
    };
    sim.SetNow(10);
    // Initialisation takes one second: asked for at 10, it is due at 11. The inspector's answer is
    // due at once but still waits for the next SetNow.
    sim.SetInitialization(1.0);
    sim.MobileAds().Initialize([&](InitializationStatus) { raised.push_back("initialized"); });
    inspect();
    // Never inside the call that made it due.
    EXPECT_TRUE(raised.empty());
    // The rows run in order on one sim, so each lists everything raised so far. Setting 10 again
    // already delivers the inspector, 10.9 adds nothing, 11 delivers exactly on the due time, and
    // 12 repeats nothing.
    const std::vector<std::pair<double, std::vector<std::string>>> moves = {
        {10, {"inspector"}},
        {10.9, {"inspector"}},
        {11, {"inspector", "initialized"}},
        {12, {"inspector", "initialized"}},
    };
    for (const auto& [at, expected] : moves) {
        sim.SetNow(at);
        EXPECT_EQ(raised, expected) << at;
    }
    // Asked once nothing waits any more: raised by the next move.
    inspect();
    // The time stays at 12, which shows that setting an unchanged time delivers too.
    sim.SetNow(12);
    EXPECT_EQ(raised, (std::vector<std::string>{"inspector", "initialized", "inspector"}));
}

}  // namespace
