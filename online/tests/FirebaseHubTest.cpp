/*
 * Drives the Firebase hub through its dependency check and looks at what reaches the analytics
 * journal, the crash reporter, the log and the callable functions. A test scripts the check's
 * answer on the simulated platform, builds the hub, starts the check and then moves the platform's
 * clock to the moment the answer is due. Events go from the facade to the sink, which asks for the
 * current hub and writes to the journal the tests read. The script has to be set before
 * InitializeFirebase, and the hub built before anything is asked of it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/TestSupport.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/threading/TaskRunner.h"
#include "online/analytics/Analytics.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/analytics/FirebaseAnalyticsManager.h"
#include "online/cloud/FirebaseManager.h"
#include "online/tests/FakePersistence.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/firebase/FirebaseSim.h"

using Platform::Analytics::AnalyticsRecorder;
using Platform::Firebase::FirebaseSim;

namespace {

/// The hub over the local platform, with the real facade and Firebase sink in front of an in-memory
/// journal; routines are stepped by hand and main-thread work runs at once.
class FirebaseHubTest : public ::testing::Test {
protected:
    // The facade can be built before the hub because the sink looks the hub up through a lambda.
    // Until MakeHub runs, that lookup gives null.
    FirebaseHubTest() {
        AnalyticsManager::Services facadeServices;
        facadeServices.sinks.Firebase = sink;
        facadeServices.version = SemanticVersion("1.0.0");
        facade = std::make_unique<AnalyticsManager>(&persistence, std::move(facadeServices));
    }
    // Runs before any member is destroyed. Waiting for the workers after the disposal keeps a
    // fetch still in progress from using the platform or the log capture once they are gone.
    ~FirebaseHubTest() override {
        if (hub)
            hub->Dispose();
        Quorvane::Threading::TaskRunner::Instance().WaitIdle();
    }

    // Separate from the constructor so that a test can set the check script or choose other
    // services first. No schedule service is given, so the answer is handled directly.
    void MakeHub() {
        FirebaseManager::Services services;
        services.analytics = facade.get();
        // Records each pair for the test and passes it on to the crash reporter. The lambda reads
        // hub when it is called, so nothing may call it until the assignment below is done.
        services.setCrashMetadata = [this](const std::string& key, const std::string& value) {
            metadata.emplace_back(key, value);
            hub->Crashlytics().OnMetadataSet(key, value);
        };
        services.runner = &runner;
        hub = std::make_unique<FirebaseManager>(platform, std::move(services));
    }
    std::vector<std::string> Sent() const { return journal->CapturedNames(); }
    /// Lets the fetch routines started on workers finish.
    static void Settle() { Quorvane::Threading::TaskRunner::Instance().WaitIdle(); }

    Testing::TempFolder folder;
    Testing::LogCapture logs;
    // Declared after folder, whose path it takes, so the folder exists first and is removed last.
    FirebaseSim platform{folder.Path()};
    std::shared_ptr<AnalyticsRecorder> journal = std::make_shared<AnalyticsRecorder>("firebase", "");
    std::unique_ptr<FirebaseManager> hub;
    std::shared_ptr<FirebaseAnalyticsManager> sink =
        std::make_shared<FirebaseAnalyticsManager>([this] { return hub.get(); }, journal);
    Testing::FakePersistence persistence;
    std::unique_ptr<AnalyticsManager> facade;
    ManualCoroutineRunner runner;
    std::vector<std::pair<std::string, std::string>> metadata;
};

TEST_F(FirebaseHubTest, EventsHeldDuringASuccessfulCheckAreLoggedAfterItInOrder) {
    // The answer falls due at 0.5 on the platform's clock, so SetNow(0.4) leaves the check running
    // and SetNow(0.5) ends it.
    platform.SetCheckScript({.status = DependencyStatus::Available, .delaySeconds = 0.5});
    MakeHub();
    std::vector<DependencyStatus> results;
    hub->OnFirebaseDependenciesResult().Add([&](DependencyStatus s) { results.push_back(s); });
    hub->Crashlytics().OnMetadataSet("before_check", "kept");
    facade->Login();  // before the check: nothing can take it yet
    hub->InitializeFirebase();
    EXPECT_TRUE(hub->IsCheckingDependencies());
    // These two come while the check runs, so they are held and must appear in the journal in this
    // order once it succeeds.
    facade->Login();
    facade->OpenScreen("shop", "map");
    platform.SetNow(0.4);
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(hub->Available());
    platform.SetNow(0.5);
    facade->OpenScreen("upgrades", "map");

    // Two Login calls were made but one is expected: the call before InitializeFirebase was lost,
    // the one during the check was kept. The last screen came after the answer and follows the
    // held events.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"Login", "screen_shop", "screen_upgrades"}));
    EXPECT_EQ(results, (std::vector<DependencyStatus>{DependencyStatus::Available}));
    EXPECT_TRUE(hub->Available());
    EXPECT_FALSE(hub->IsCheckingDependencies());
    // The key before_check is missing here because the test gave it straight to Crashlytics, past
    // the lambda that fills this list.
    EXPECT_EQ(metadata, (std::vector<std::pair<std::string, std::string>>{{"firebase_status", "Available"}}));
    // The key set before the check reached the crash reporter once the hub was available.
    auto keys = platform.Crashlytics().CustomKeys();
    EXPECT_EQ(keys["before_check"], "kept");
    EXPECT_EQ(keys["firebase_status"], "Available");
    EXPECT_TRUE(platform.AnalyticsCollectionEnabled());
    EXPECT_EQ(platform.SessionTimeoutDuration(), std::chrono::seconds(1800));
}

TEST_F(FirebaseHubTest, AFailedCheckDropsEveryEventAndStillFetchesNowAndHourly) {
    platform.SetCheckScript({.status = DependencyStatus::UnavilableMissing, .delaySeconds = 0.5});
    MakeHub();
    hub->InitializeFirebase();
    facade->Login();
    platform.SetNow(1.0);
    // The first Login was held during the check and this one comes after its failure; the empty
    // journal shows that both are dropped.
    facade->Login();
    Settle();
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(hub->GetDependencyStatus(), DependencyStatus::UnavilableMissing);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error,
                              "Failed to fix firebase dependencies. Status=UnavilableMissing"));
    EXPECT_FALSE(platform.AnalyticsCollectionEnabled());
    EXPECT_EQ(metadata.at(0), (std::pair<std::string, std::string>{"firebase_status", "UnavilableMissing"}));
    // The fetch asked now finds the hub unavailable; so does each hourly one.
    const std::string refused = "Remote config disabled. Firebase unavailable.";
    EXPECT_EQ(logs.Count(Engine::LogType::Error, refused), 1);
    ASSERT_TRUE(runner.IsRunning());
    runner.MoveNext();  // the routine's first step only starts its wait
    Settle();
    EXPECT_EQ(logs.Count(Engine::LogType::Error, refused), 1);
    // Current is read before MoveNext, as it describes the wait that MoveNext then ends. Each step
    // starts one more fetch, so the refusals count 2 after the first hour and 3 after the second.
    for (int hour = 1; hour <= 2; ++hour) {
        EXPECT_EQ(runner.Current().GetKind(), Engine::YieldInstruction::Kind::SecondsRealtime);
        EXPECT_EQ(runner.Current().Seconds(), FirebaseManager::SECONDS_TO_UPDATE);
        runner.MoveNext();
        Settle();
        EXPECT_EQ(logs.Count(Engine::LogType::Error, refused), 1 + hour);
    }
}

TEST_F(FirebaseHubTest, ACheckThatThrowsCountsAsOtherRaisesTheResultAndDropsTheHeldEvents) {
    // No status is scripted, since the check throws when the clock reaches 0.2. The hub must still
    // finish: it raises one result, stops checking and logs both the failure and the exception.
    platform.SetCheckScript({.delaySeconds = 0.2, .throws = true});
    MakeHub();
    std::vector<DependencyStatus> results;
    hub->OnFirebaseDependenciesResult().Add([&](DependencyStatus s) { results.push_back(s); });
    hub->InitializeFirebase();
    facade->Login();
    platform.SetNow(0.2);
    facade->Login();
    Settle();
    EXPECT_EQ(results, (std::vector<DependencyStatus>{DependencyStatus::UnavailableOther}));
    EXPECT_FALSE(hub->IsCheckingDependencies());
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error,
                              "Failed to fix firebase dependencies. Status=UnavailableOther"));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Exception, "The dependency check failed to run."));
}

TEST_F(FirebaseHubTest, AnAnswerOnThePlatformsThreadIsHandledWhereTheHubSchedulesIt) {
    // The answer falls due once the hub listens for it, so it comes on the platform's thread.
    platform.SetCheckScript({.delaySeconds = 1, .ownThread = true});
    std::mutex queueLock;
    std::condition_variable queuedChanged;
    std::vector<std::function<void()>> queued;
    std::thread::id answeredOn;
    // The hub is built by hand here because MakeHub sets no schedule service. It gets neither a
    // facade nor a metadata callback.
    FirebaseManager::Services services;
    // Called on the platform's thread, so the queue and the thread id are written under the lock.
    // The action is only stored; the test runs it later on its own thread.
    services.schedule = [&](std::function<void()> action) {
        {
            std::lock_guard lock(queueLock);
            answeredOn = std::this_thread::get_id();
            queued.push_back(std::move(action));
        }
        queuedChanged.notify_one();
    };
    services.runner = &runner;
    hub = std::make_unique<FirebaseManager>(platform, std::move(services));
    hub->InitializeFirebase();
    platform.SetNow(1);
    std::vector<std::function<void()>> ready;
    {
        std::unique_lock lock(queueLock);
        // The predicate covers an answer that was queued before the wait began. The 30 seconds
        // only bound a failing run.
        ASSERT_TRUE(queuedChanged.wait_for(lock, std::chrono::seconds(30), [&] { return !queued.empty(); }));
        EXPECT_NE(answeredOn, std::this_thread::get_id());
        // The actions are taken out under the lock and run after its release; an action that
        // scheduled more work while the lock was held would block on it.
        ready.swap(queued);
    }
    EXPECT_TRUE(hub->IsCheckingDependencies()) << "nothing is handled before the scheduled work runs";
    for (auto& action : ready)
        action();
    EXPECT_FALSE(hub->IsCheckingDependencies());
    EXPECT_TRUE(hub->Available());
}

TEST_F(FirebaseHubTest, DisposalMakesTheHubUnavailableOnce) {
    MakeHub();
    // A hub that has not checked yet already reports a status, and it is UnavailableOther.
    // Disposal changes it to UnavailableDisabled, and a second Dispose leaves that as it is.
    EXPECT_EQ(hub->GetDependencyStatus(), DependencyStatus::UnavailableOther);
    hub->InitializeFirebase();
    EXPECT_TRUE(hub->Available());
    hub->Dispose();
    hub->Dispose();
    EXPECT_EQ(hub->GetDependencyStatus(), DependencyStatus::UnavailableDisabled);
    EXPECT_FALSE(hub->Available());
}

TEST_F(FirebaseHubTest, CallablesAnswerNoneWhenTheyCannotBeUsedOrNothingServesThem) {
    MakeHub();
    // Asked before the check, the call is refused at once: the task is already complete, holds
    // none and leaves exactly one error in the log.
    auto early = hub->Functions().ValidateReceipt(std::string("receipt"));
    ASSERT_TRUE(early.IsCompleted());
    EXPECT_EQ(early.Result(), std::nullopt);
    EXPECT_EQ(logs.Messages(Engine::LogType::Error),
              (std::vector<std::string>{
                  "Failed to execute ValidateReceipt. Dependency Status=UnavailableOtherFunc status: "}));

    hub->InitializeFirebase();
    // Nothing serves the custom token: the call fails and the client answers none.
    auto token = hub->Functions().GetCustomAuthenticationLoginToken("uid-1");
    EXPECT_EQ(token.Result(), std::nullopt);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "Failed to get login token"));
    // One recorded call proves that the refused receipt never reached the platform, while the
    // unserved token request did.
    ASSERT_EQ(platform.Functions().Calls().size(), 1u);
    EXPECT_EQ(platform.Functions().Calls()[0].Data, nlohmann::json("uid-1"));
}

TEST_F(FirebaseHubTest, ATokenReplyIsReadOnlyWhenItIsText) {
    MakeHub();
    hub->InitializeFirebase();
    struct Case {
        nlohmann::json reply;
        std::optional<std::string> token;
        bool logged;
    };
    // A token of the wrong type, such as 42, gives none without an error. A reply that lacks the
    // key, or is an array and not an object, gives none and logs one.
    const std::vector<Case> cases = {
        {{{"token", "abc"}}, "abc", false},
        {{{"token", 42}}, std::nullopt, false},
        {{{"other", "abc"}}, std::nullopt, true},
        {nlohmann::json::array({1, 2}), std::nullopt, true},
    };
    for (const auto& c : cases) {
        // Registered again for each case so that the function answers with that case's reply. The
        // handler refers to c, so the call has to finish within the same round.
        platform.Functions().Register("getCustomAuthToken", [&](const nlohmann::json&) { return c.reply; });
        // The capture keeps the errors of earlier cases, so only a rise in the count tells whether
        // this case logged.
        int before = logs.Count(Engine::LogType::Error, "Failed to get login token");
        EXPECT_EQ(hub->Functions().GetCustomAuthenticationLoginToken("u").Result(), c.token)
            << c.reply.dump();
        EXPECT_EQ(logs.Count(Engine::LogType::Error, "Failed to get login token") > before, c.logged)
            << c.reply.dump();
    }
}

TEST_F(FirebaseHubTest, AReceiptReplyIsLoggedWithItsTokenMasked) {
    MakeHub();
    hub->InitializeFirebase();
    platform.Functions().SetLatency(std::chrono::milliseconds(20));
    // The content is JSON dumped into a string inside the JSON reply, so the token to be masked
    // sits within text and is not a field of the outer object.
    platform.Functions().Register("validateIAPReceipt", [](const nlohmann::json& data) {
        return nlohmann::json{
            {"status", 0},
            {"content", nlohmann::json{{"purchaseToken", "secret-token"}, {"echo", data}}.dump()}};
    });
    auto reply = hub->Functions().ValidateReceipt(std::string("the-receipt")).Result();
    ASSERT_TRUE(reply.has_value());
    EXPECT_EQ((*reply)["status"], 0);
    // Masking concerns the log alone: the caller still receives the full token.
    EXPECT_NE((*reply)["content"].get<std::string>().find("secret-token"), std::string::npos);
    EXPECT_FALSE(logs.Mentions("secret-token"));
    EXPECT_TRUE(logs.Mentions("Validate receipt reply: "));
}

}  // namespace
