/*
 * Runs FacebookManager against a simulated SDK whose clock the tests move by hand, with a pause
 * event they raise themselves. The SDK's journal shows which calls were made and in what order,
 * and its event recorder shows what was sent. Nothing here waits for real time or steps a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/TestSupport.h"
#include "online/analytics/FacebookManager.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/social/FacebookSim.h"

namespace {

class FacebookManagerTest : public ::testing::Test {
protected:
    Testing::LogCapture logs;
    Platform::Social::FacebookSim sdk;
    Engine::Event<bool> onPause;
    // Declared after sdk and onPause, which its constructor takes: members are built in this order
    // and destroyed in reverse.
    FacebookManager manager{sdk, onPause};
    int ready = 0;
};

TEST_F(FacebookManagerTest, ALateSdkIsReadyOnceItInitialisesAndLogsNoEventsByItself) {
    sdk.SetInitScript({.delaySeconds = 2});
    manager.OnInitialize().Add([this] { ++ready; });
    manager.Initialize();
    // Just short of the two-second delay; the next step lands exactly on it, which must already
    // count as ready.
    sdk.SetNow(1.9);
    EXPECT_FALSE(manager.Initialized());
    EXPECT_EQ(ready, 0);
    sdk.SetNow(2.0);
    EXPECT_TRUE(manager.Initialized());
    EXPECT_EQ(ready, 1);
    EXPECT_FALSE(sdk.AutoLogAppEventsEnabled());
    manager.Initialize();  // ready already: the app is activated at once
    EXPECT_EQ(ready, 2);
    // Each return from the background activates the app again, once however often Initialize ran;
    // going to the background does nothing.
    onPause.Invoke(true);
    onPause.Invoke(false);
    EXPECT_EQ(ready, 3);
    // One Init although Initialize ran twice, and three ActivateApp entries to match the three
    // ready calls. The second ActivateApp has no switch-off of automatic logging after it.
    EXPECT_EQ(sdk.Journal(),
              (std::vector<std::string>{"Init", "ActivateApp", "SetAutoLogAppEventsEnabled False",
                                        "ActivateApp", "ActivateApp", "SetAutoLogAppEventsEnabled False"}));
}

TEST_F(FacebookManagerTest, AnSdkThatNeverInitialisesIsAskedAgainAtEveryResume) {
    sdk.SetInitScript({.never = true});
    manager.Initialize();
    // A resume before the SDK is ready asks for Init again instead of activating the app, so the
    // journal holds no ActivateApp.
    onPause.Invoke(false);
    sdk.SetNow(100);
    EXPECT_FALSE(manager.Initialized());
    EXPECT_EQ(sdk.Journal(), (std::vector<std::string>{"Init", "Init"}));
}

TEST_F(FacebookManagerTest, AppEventsAndPurchasesReachTheSdkAsSent) {
    // Initialize is not called in this test; the events must reach the SDK all the same.
    manager.Record("iap_shop_open", {{"user_id", std::string("u1")}});
    manager.LogSpentCredits("RandomReward", 5);
    manager.LogPurchase(0.99, "EUR", {{"product_id", std::string("gems")}});
    auto events = sdk.Events().Captured();
    // Has to hold before events is indexed below, hence the assertion that ends the test.
    ASSERT_EQ(sdk.Events().CapturedNames(),
              (std::vector<std::string>{"iap_shop_open", "fb_mobile_spent_credits", "fb_mobile_purchase"}));
    EXPECT_EQ(events[1].Params.at("fb_content_id"), Platform::Analytics::Value(std::string("RandomReward")));
    // The whole number 5 arrives as the floating-point value 5.0.
    EXPECT_EQ(events[1].Params.at("_valueToSum"), Platform::Analytics::Value(5.0));
    EXPECT_EQ(events[2].Params.at("_amount"), Platform::Analytics::Value(0.99));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Log, "Sending Facebook analytics event!"));
}

}  // namespace
