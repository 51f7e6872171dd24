/*
 * Checks what the Firebase, Singular and GameAnalytics sinks hand to their SDKs, and also the
 * attribution key lookup and the user profile thresholds. In the tests that send events, an
 * AnalyticsRecorder takes the place of the SDK: the test drives the sink, then reads the captured
 * names and parameters back. The Firebase events depend on the hub's dependency check, so those
 * sent before it ends have to come out afterwards, complete and in order. Singular waits in a
 * similar way for an answer about consent. Simulated time is moved by SetNow, which lets a test
 * choose when the check ends.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/TestSupport.h"
#include "foundation/routines/CoroutineRunner.h"
#include "monetization/ads/network/PaidAdDetails.h"
#include "online/analytics/Analytics.h"
#include "online/analytics/FirebaseAnalyticsManager.h"
#include "online/analytics/GAAnalyticsManager.h"
#include "online/attribution/AttributionSettings.h"
#include "online/attribution/SingularManager.h"
#include "online/cloud/FirebaseManager.h"
#include "online/tests/AnalyticsManagerDouble.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/firebase/FirebaseSim.h"

using Platform::Analytics::AnalyticsRecorder;
using Platform::Analytics::Parameters;
using Platform::Analytics::ToText;

namespace {

TEST(FirebaseSinkTest, EveryParameterReachesTheServiceAsTextOfAtMost100Characters) {
    struct Case {
        Platform::Analytics::Value value;
        std::string text;
    };
    const std::string ascii150(150, 'a');
    std::string umlauts;
    for (int i = 0; i < 120; ++i)
        umlauts += "\xC3\xBC";  // "ü", two bytes each
    // The limit counts characters, not bytes: 120 umlauts take 240 bytes and must shrink to 100
    // umlauts, which is 200 bytes. A cut after 100 bytes would leave only 50 of them.
    std::string firstUmlauts;
    for (int i = 0; i < 100; ++i)
        firstUmlauts += "\xC3\xBC";
    // Text is cut only beyond 100 characters, so 150 become 100 while exactly 100 and none at all
    // pass unchanged. Booleans come out capitalised, and numbers become their decimal text.
    const std::vector<Case> cases = {
        {ascii150, std::string(100, 'a')},
        {std::string(100, 'b'), std::string(100, 'b')},
        {umlauts, firstUmlauts},
        {std::string(), std::string()},
        {true, "True"},
        {false, "False"},
        {std::int32_t{42}, "42"},
        {std::int64_t{-7}, "-7"},
        {2.5, "2.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FirebaseAnalyticsManager::ToFirebaseText(c.value), c.text) << ToText(c.value);
}

/// The sink in front of a journal, over a hub whose check answers by hand.
class FirebaseSinkOverHubTest : public ::testing::Test {
protected:
    FirebaseSinkOverHubTest() {
        // With this delay the check stays open until a test moves the clock to 1, which leaves
        // room to send events while the sink still has to hold them.
        platform.SetCheckScript({.delaySeconds = 1});
        FirebaseManager::Services services;
        services.runner = &runner;
        hub = std::make_unique<FirebaseManager>(platform, std::move(services));
    }
    // Runs before any member is destroyed, so the sink and the journal still exist if disposing
    // the hub reaches them.
    ~FirebaseSinkOverHubTest() override { hub->Dispose(); }

    // Declared first because the initialisers of platform and journal take its path; it is also
    // destroyed last, after both.
    Testing::TempFolder folder;
    Platform::Firebase::FirebaseSim platform{folder.Path()};
    ManualCoroutineRunner runner;
    std::unique_ptr<FirebaseManager> hub;
    std::shared_ptr<AnalyticsRecorder> journal =
        std::make_shared<AnalyticsRecorder>("firebase", folder.Path());
    // The hub pointer is still null when this member is built, since the constructor body fills it
    // later. The lambda therefore looks the hub up at each call instead of taking the pointer
    // once.
    FirebaseAnalyticsManager sink{[this] { return hub.get(); }, journal};
    Testing::AnalyticsManagerDouble facade;
};

TEST_F(FirebaseSinkOverHubTest, ALongParameterAndTheStandardEventsReachTheJournalFileAfterTheCheck) {
    hub->InitializeFirebase();
    sink.SendFirebaseEvent("custom", {{"long", std::string(150, 'x')}});
    sink.FirebaseTutorialStart(facade);
    sink.FirebaseHardCurrencySpent(facade, 5, HardCurrencySpentSource::RandomReward);
    // Reaches the one second delay and ends the check. The three events held so far must be
    // written before level_up, which is sent when the check is already over.
    platform.SetNow(1);
    sink.FirebaseLevelUp(facade);
    journal->Flush();
    auto events = journal->Captured();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].Name, "custom");
    EXPECT_EQ(ToText(events[0].Params.at("long")), std::string(100, 'x'));
    EXPECT_EQ(events[1].Name, "tutorial_begin");
    EXPECT_TRUE(events[1].Params.empty());
    EXPECT_EQ(events[2].Name, "spend_virtual_currency");
    // The amount was passed as the number 5 but is expected as the text "5", because Firebase
    // parameters go through the text conversion.
    EXPECT_EQ(events[2].Params, (Parameters{{"virtual_currency_name", std::string("Hard")},
                                            {"item_name", std::string("RandomReward")},
                                            {"value", std::string("5")}}));
    EXPECT_EQ(events[3].Name, "level_up");
    auto file = Testing::ReadFile(journal->File());
    // The surrounding quotes prove that the value in the file ends after 100 characters; the
    // search for 101 below rules out a longer run anywhere else.
    EXPECT_NE(file.find("\"" + std::string(100, 'x') + "\""), std::string::npos);
    EXPECT_EQ(file.find(std::string(101, 'x')), std::string::npos);
}

// The reporter sends 200 events while the main thread moves the clock, so the end of the check can
// fall before, between or after the sends. Every outcome has to give the same list.
TEST_F(FirebaseSinkOverHubTest, ReportsFromAnotherThreadDuringTheCheckAreNeitherLostNorReordered) {
    hub->InitializeFirebase();
    std::thread reporter([this] {
        for (int i = 0; i < 200; ++i)
            sink.SendFirebaseEvent("e" + std::to_string(i), {});
    });
    // The clock advances by 0.05 s a step, so the check is due at step 20, where 20 * 0.05 reaches
    // 1.
    for (int step = 0; step < 50; ++step)
        platform.SetNow(step * 0.05);
    // Joining first makes sure that all 200 sends have returned before the names are read.
    reporter.join();
    platform.SetNow(2);
    auto names = journal->CapturedNames();
    ASSERT_EQ(names.size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_EQ(names[static_cast<std::size_t>(i)], "e" + std::to_string(i));
}

/// A hub whose check ends right after the sink first looks at it, before the sink's handler joins its
/// result event: the moment a reporting thread can meet while the main thread ends the check.
class CheckEndingHub final : public IFirebaseManager {
public:
    // Stays false after the first look and turns true with the second, in step with the dependency
    // status below.
    bool Available() const override { return looks > 1; }
    void InitializeFirebase() override {}
    // The first call answers true and each later one false. A sink that looks once, registers and
    // then just waits would hold its event for good, as nothing raises the result here; it has to
    // look again after registering.
    bool IsCheckingDependencies() const override { return ++looks == 1; }
    DependencyStatus GetDependencyStatus() const override {
        return looks > 1 ? DependencyStatus::Available : DependencyStatus::UnavailableOther;
    }
    Engine::Event<DependencyStatus>& OnFirebaseDependenciesResult() override { return result; }
    // A sink has no business with these services, so touching one throws and fails the test
    // instead of passing unnoticed.
    Quorvane::RemoteConfig::RemoteConfigManager& RemoteConfig() override { throw std::logic_error("unused"); }
    FirebaseAuthHandler& Auth() override { throw std::logic_error("unused"); }
    FirebaseCrashlytics& Crashlytics() override { throw std::logic_error("unused"); }
    FirebaseFunctions& Functions() override { throw std::logic_error("unused"); }
    IPushNotificationManager& Notifications() override { throw std::logic_error("unused"); }
    void Dispose() override {}

    // Mutable because the const query above counts its own calls.
    mutable int looks = 0;
    Engine::Event<DependencyStatus> result;
};

TEST(FirebaseSinkRaceTest, AnEventMeetingTheChecksEndBeforeItsHandlerJoinedIsRecordedAndHoldsNoLaterOne) {
    Testing::TempFolder folder;
    auto journal = std::make_shared<AnalyticsRecorder>("firebase", folder.Path());
    CheckEndingHub hub;
    FirebaseAnalyticsManager sink{[&hub] { return &hub; }, journal};
    // The result was raised before the first event's handler joined, and is never raised again.
    sink.SendFirebaseEvent("first", {});
    // The check is over by now, so this event must go out directly and behind the first one, not
    // into a queue that nobody empties.
    sink.SendFirebaseEvent("second", {});
    EXPECT_EQ(journal->CapturedNames(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(hub.result.Count(), 0u) << "the handler that came too late stays registered";
}

/// A consent model set by hand.
class Consent final : public IAppTrackingTransparencyModel {
public:
    Engine::Event<bool>& OnPermissionStatusChanged() override { return changed; }
    bool IsConsentDefined() const override { return defined; }
    bool HasPermission() const override { return granted; }
    void Initialize() override {}
    Engine::Event<bool> changed;
    // By default consent is settled and granted, so Initialize can start the SDK at once; a test
    // clears this flag to make the manager wait.
    bool defined = true;
    bool granted = true;
};

// Gives the tests the event itself, so that invoking it plays the part of an ad network reporting
// a paid ad.
class PaidNotifier final : public IAdPaidNotifier {
public:
    Engine::Event<std::shared_ptr<const IPaidAdDetails>>& OnAdPaid() override { return paid; }
    Engine::Event<std::shared_ptr<const IPaidAdDetails>> paid;
};

class SingularManagerTest : public ::testing::Test {
protected:
    Testing::TempFolder folder;
    Consent consent;
    PaidNotifier ads;
    Testing::AnalyticsManagerDouble facade;
    std::shared_ptr<AnalyticsRecorder> sdk = std::make_shared<AnalyticsRecorder>("singular", folder.Path());
    // Declared after everything it is given, so those objects are built before the manager and
    // destroyed after it.
    Quorvane::Singular::SingularManager manager{consent, facade, ads, sdk};
    // The amount is in millionths of a currency unit: 12345 stands for 0.012345 EUR.
    static std::shared_ptr<const IPaidAdDetails> PaidAd(std::int64_t micros) {
        return std::make_shared<PaidAdDetails>("unit-1", "EUR", micros, "AdapterX", "EnergyReward",
                                               "Rewarded");
    }
};

TEST_F(SingularManagerTest, APaidAdIsReportedOnceInUnitsAfterFiveInitialisations) {
    // Repeated calls must neither start the SDK again nor add a second handler; five handlers
    // would turn the one ad below into five ad_revenue events.
    for (int reload = 0; reload < 5; ++reload)
        manager.Initialize();
    // Raises the event away from the main thread; the join ensures that the handler has returned
    // before the capture is read.
    std::thread network([&] { ads.paid.Invoke(PaidAd(12345)); });
    network.join();
    sdk->Flush();
    auto events = sdk->Captured();
    ASSERT_EQ(sdk->CapturedNames(), (std::vector<std::string>{"init", "ad_revenue"}));
    EXPECT_EQ(std::get<double>(events[1].Params.at("revenue")), 0.012345);
    EXPECT_EQ(ToText(events[1].Params.at("ad_platform")), "Admob");
    EXPECT_EQ(ToText(events[1].Params.at("currency")), "EUR");
    EXPECT_EQ(ToText(events[1].Params.at("placement_name")), "EnergyReward");
    EXPECT_NE(Testing::ReadFile(sdk->File()).find("\"revenue\":0.012345"), std::string::npos);
}

TEST_F(SingularManagerTest, RevenueKeepsDoublePrecisionForLargeAndOddAmounts) {
    // The comparison is exact. A float keeps only about seven significant digits, so 123456.789012
    // would not survive a detour through one.
    const std::vector<std::pair<std::int64_t, double>> cases = {
        {1, 0.000001}, {999999, 0.999999}, {123456789012, 123456.789012}};
    manager.Initialize();
    for (const auto& [micros, units] : cases) {
        // Drops the init event and the previous case, so that the single captured event is the one
        // for this amount.
        sdk->ClearCapture();
        ads.paid.Invoke(PaidAd(micros));
        ASSERT_EQ(sdk->Captured().size(), 1u);
        EXPECT_EQ(std::get<double>(sdk->Captured()[0].Params.at("revenue")), units) << micros;
    }
}

TEST_F(SingularManagerTest, WithConsentUndefinedTheSdkStartsOnTheFirstAnswerEvenADenial) {
    consent.defined = false;
    manager.Initialize();
    EXPECT_FALSE(manager.Started());
    // A denial is an answer too and must start the SDK. The grant that follows must not start it a
    // second time, hence the single init.
    consent.changed.Invoke(false);
    consent.changed.Invoke(true);
    EXPECT_TRUE(manager.Started());
    EXPECT_EQ(sdk->CapturedNames(), (std::vector<std::string>{"init"}));
}

// Each reader falls back on its standard value when the variable is unset or has the wrong form. A
// rejected value is reported by the name of its variable, not by its content.
TEST(AttributionSettingsTest, KeysComeFromTheEnvironmentOnlyInTheirFormAndAreNeverLogged) {
    Testing::LogCapture logs;
    struct Case {
        const char* variable;
        std::string (*read)();
        std::string standard;
        std::string good;
        std::string bad;
    };
    // Each bad value misses the form in its own way: letters in place of hex digits, 31 characters
    // instead of 32, and lower case instead of upper case.
    const std::vector<Case> cases = {
        {AttributionSettings::SingularKeyVariable, &AttributionSettings::SingularKey, "quorvane_7c2d9fa4",
         "quorvane_0123abcd", "quorvane_XYZ"},
        {AttributionSettings::SingularSecretVariable, &AttributionSettings::SingularSecret,
         "8e41b07f9d2c56a3e1f04b98c7d2a615", std::string(32, 'f'), std::string(31, 'f')},
        {AttributionSettings::TenjinKeyVariable, &AttributionSettings::TenjinKey,
         "MKWERTHGVNZQXYLOPAIUBDCJMGHVNEKW", std::string(32, 'Q'), std::string(32, 'q')},
    };
    for (const auto& c : cases) {
        // Clears whatever the test process inherited, as the first expectation needs the variable
        // to be absent.
        unsetenv(c.variable);
        EXPECT_EQ(c.read(), c.standard);
        setenv(c.variable, c.good.c_str(), 1);
        EXPECT_EQ(c.read(), c.good);
        setenv(c.variable, c.bad.c_str(), 1);
        EXPECT_EQ(c.read(), c.standard);
        EXPECT_TRUE(logs.Mentions(c.variable));
        // Removed again because the environment belongs to the whole process and later tests would
        // see the value.
        unsetenv(c.variable);
        EXPECT_FALSE(logs.Mentions(c.bad));
        EXPECT_FALSE(logs.Mentions(c.good));
        EXPECT_FALSE(logs.Mentions(c.standard));
    }
}

TEST(GAAnalyticsManagerTest, PurchasesAreReportedInWholeCentsWithTheReceiptsPurchaseData) {
    // Fractions of a cent are dropped, not rounded: 1.999 gives 199.
    const std::vector<std::pair<double, int>> cents = {
        {0.99, 99}, {1.999, 199}, {4.99, 499}, {0, 0}, {1234.5, 123450}};
    for (const auto& [price, amount] : cents)
        EXPECT_EQ(GAAnalyticsManager::Cents(price), amount) << price;

    Testing::LogCapture logs;
    auto sdk = std::make_shared<AnalyticsRecorder>("gameanalytics", "");
    GAAnalyticsManager ga(sdk);
    // The receipt is JSON text nested in JSON text: its Payload is a string that holds an object,
    // whose "json" entry is again a string. The sink has to unpack two levels to reach the
    // purchase data and the signature.
    nlohmann::json payload = {{"json", "{\"orderId\":\"GPA.1\"}"}, {"signature", "sig"}};
    GAProduct product{
        "gems_small", "EUR", 0.99,
        nlohmann::json{{"Store", "GooglePlay"}, {"TransactionID", "t1"}, {"Payload", payload.dump()}}.dump()};
    ga.LogPayment(product);
    ASSERT_EQ(sdk->Captured().size(), 1u);
    EXPECT_EQ(sdk->Captured()[0].Params.at("amount"), Platform::Analytics::Value(99));
    EXPECT_EQ(ToText(sdk->Captured()[0].Params.at("receipt")), "{\"orderId\":\"GPA.1\"}");
    EXPECT_EQ(ToText(sdk->Captured()[0].Params.at("signature")), "sig");

    // An unreadable receipt must be logged with the product's name and send nothing, so the
    // capture stays at the one event from before.
    product.Receipt = "not a receipt";
    ga.LogPayment(product);
    EXPECT_EQ(sdk->Captured().size(), 1u);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error,
                              "Fail to send GameAnalytics purchase analytics event. Product: gems_small"));
}

TEST(FirebaseUserPropertyManagerTest, ProfilesTakeTheLastThresholdReached) {
    // The counters read this object through a pointer, so a value changed here shows in the
    // manager's next answer.
    AnalyticsData data;
    ::Analytics counters(&data);
    Testing::TempFolder folder;
    Platform::Firebase::FirebaseSim platform{folder.Path()};
    ManualCoroutineRunner runner;
    FirebaseManager::Services services;
    services.runner = &runner;
    FirebaseManager hub(platform, std::move(services));
    FirebaseUserPropertyManager manager(hub, {}, [&] { return &counters; });
    // The values sit on both sides of the steps: 999 ads are still ad_kraken, and 1000 are the
    // first to give ad_cthulhu.
    const std::vector<std::pair<int, std::string>> ads = {{0, "ad_none"},     {1, "ad_minnow"},
                                                          {20, "ad_dolphin"}, {499, "ad_whale"},
                                                          {999, "ad_kraken"}, {1000, "ad_cthulhu"}};
    for (const auto& [watched, profile] : ads) {
        data.TotalAdsWatched = watched;
        EXPECT_EQ(manager.GetAdProfileType(), profile) << watched;
    }
    const std::vector<std::pair<int, std::string>> shop = {
        {0, "shop_none"}, {4, "shop_minnow"}, {5, "shop_dolphin"}, {50, "shop_kraken"}};
    for (const auto& [bought, profile] : shop) {
        data.ItemsBought = bought;
        EXPECT_EQ(manager.GetShopProfileType(), profile) << bought;
    }
    EXPECT_FALSE(manager.IsBuyer());
    data.IAPBought = 1;
    EXPECT_TRUE(manager.IsBuyer());
    // Started before the check, the properties are set once the check succeeds.
    std::vector<std::string> set;
    // The setter notes each property as name=value, which also fixes the order in which they are
    // set.
    FirebaseUserPropertyManager waiting(
        hub, [&](const std::string& n, const std::string& v) { set.push_back(n + "=" + v); },
        [&] { return &counters; });
    waiting.Initialize();
    EXPECT_TRUE(set.empty());
    // No delay is scripted here, and the properties are expected as soon as this call returns.
    // They reflect the last counters set above: 1000 ads, 50 items and one purchase.
    hub.InitializeFirebase();
    EXPECT_EQ(set, (std::vector<std::string>{"user_ad_profile=ad_cthulhu", "user_shop_profile=shop_kraken",
                                             "user_buyer=True"}));
    hub.Dispose();
}

}  // namespace
