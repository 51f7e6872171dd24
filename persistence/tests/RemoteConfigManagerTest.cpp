/*
 * Drives a remote-config manager through its fetch routines and typed lookups against a simulated
 * service, then checks the log lines, counters and service journal they leave. The routines run on
 * a worker whose clock moves only when a test advances it, so retry delays are checked to the
 * millisecond. Fetch and Release return only once that worker is idle, and results are read after
 * that. Start events are counted on the spot, while applied events reach their handler only when
 * the test steps the engine. The lookup tests skip the routine and fill the service directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "persistence/tests/RemoteConfigTestSupport.h"

namespace {

using namespace std::chrono_literals;
using Engine::LogType;
using Platform::Firebase::FetchOutcome;
using RemoteConfigTesting::LogCapture;

constexpr const char* kApplied = "Remote config applied";
constexpr const char* kCanceled = "Error while loading RemoteConfig.";

class RemoteConfigManagerTest : public RemoteConfigTesting::RemoteConfigFixture {
protected:
    void SetUp() override {
        // The base SetUp creates the simulated service whose pointer MakeManager hands to the
        // manager, so it has to run first.
        RemoteConfigFixture::SetUp();
        MakeManager();
        manager->OnFetchStart().Add([this] { ++fetchStarts; });
        manager->OnFetchApplied().Add([this] {
            ++fetchApplied;
            appliedOnMainThread = Quorvane::Threading::MainThread::IsOnMainThread();
        });
    }

    /// Starts a routine and returns once it waits or has ended.
    void Fetch() {
        manager->FetchRemoteConfig();
        runner->WaitIdle();
    }

    /// Completes the held fetches from the runner's worker, where the routines run.
    void Release(FetchOutcome outcome) {
        runner->Post([this, outcome] { sim->ReleaseHeldFetches(outcome); });
        runner->WaitIdle();
    }

    // Atomic because the routine raises the start event from the worker; the applied count below
    // is a plain int since its handler runs inside the engine step on the test's own thread.
    std::atomic<int> fetchStarts{0};
    int fetchApplied = 0;
    bool appliedOnMainThread = false;
    LogCapture logs;
};

// Three failures and one success put the attempts at 0, 5, 10 and 15 seconds: four fetches and
// four start lines, but only three delays. These failures are retried without an error line,
// unlike the service errors further down.
TEST_F(RemoteConfigManagerTest, AFailingFetchIsRetriedEveryFiveSecondsUntilItSucceeds) {
    sim->FailNextFetches(3);
    Fetch();
    EXPECT_EQ(sim->FetchCount(), 1);

    for (int attempt = 2; attempt <= 4; ++attempt) {
        // Stopping one millisecond short and then adding it pins the delay at exactly 5000 ms; a
        // shorter or longer one fails one of the two checks.
        runner->Advance(4999ms);
        EXPECT_EQ(sim->FetchCount(), attempt - 1) << "no attempt before five seconds have passed";
        runner->Advance(1ms);
        EXPECT_EQ(sim->FetchCount(), attempt);
    }

    EXPECT_TRUE(manager->FetchSuccessfulDuringThisSession());
    EXPECT_EQ(runner->RequestedDelays(), (std::vector<std::chrono::milliseconds>{5000ms, 5000ms, 5000ms}));
    EXPECT_EQ(runner->PendingDelays(), 0);
    EXPECT_EQ(logs.Count(LogType::Log, "Fetching remote config..."), 4);
    EXPECT_EQ(logs.Count(LogType::Log, kApplied), 1);
    EXPECT_EQ(testGroupReports.load(), 1);
    EXPECT_EQ(logs.Count(LogType::Error), 0);
}

TEST_F(RemoteConfigManagerTest, ARoutineActivatesWhatTheServiceHoldsThenFetchesAndActivatesTheServersValues) {
    sim->SetServerValue("energySettings", R"({"maximumEnergy":40})");
    Fetch();

    EXPECT_EQ(sim->Journal(),
              (std::vector<std::string>{"ActivateAsync", "Activate:false", "SetDefaultsAsync(0)",
                                        "FetchAsync(0)", "Fetch:Success", "ActivateAsync", "Activate:true"}));
    // Two activations give two start events, even though the first one found nothing to activate
    // and answered false.
    EXPECT_EQ(fetchStarts.load(), 2);
    EXPECT_EQ(fetchApplied, 0) << "applied is announced on the main thread";
    Engine::Runtime::Step();
    EXPECT_EQ(fetchApplied, 2);
    EXPECT_TRUE(appliedOnMainThread);

    std::optional<std::string> value;
    EXPECT_TRUE(manager->TryGetValue<std::string>("energySettings", false, value));
    EXPECT_EQ(value, R"({"maximumEnergy":40})");
}

TEST_F(RemoteConfigManagerTest, AnUnavailableHubStopsTheRoutineWithOneErrorLine) {
    hub.SetAvailable(false);
    Fetch();
    EXPECT_EQ(logs.Messages(LogType::Error),
              (std::vector<std::string>{"Remote config disabled. Firebase unavailable."}));
    EXPECT_TRUE(sim->Journal().empty());
    EXPECT_EQ(testGroupReports.load(), 0);
}

struct ServiceErrorCase {
    const char* name;
    FetchOutcome outcome;
    const char* line;
    int exceptionLogs;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of its raw bytes.
void PrintTo(const ServiceErrorCase& value, std::ostream* out) {
    *out << value.name;
}

class RemoteConfigManagerErrorTest : public RemoteConfigManagerTest,
                                     public ::testing::WithParamInterface<ServiceErrorCase> {};

TEST_P(RemoteConfigManagerErrorTest, AServiceErrorWhileConnectedEndsTheRoutineWithoutRetry) {
    sim->ScriptFetches({GetParam().outcome});
    Fetch();
    // A minute would cover twelve five-second retries, so a count still at 1 shows that the
    // routine ended.
    runner->Advance(60s);

    EXPECT_EQ(sim->FetchCount(), 1);
    EXPECT_EQ(logs.Messages(LogType::Error), (std::vector<std::string>{GetParam().line}));
    EXPECT_EQ(logs.Count(LogType::Exception), GetParam().exceptionLogs);
    EXPECT_EQ(logs.Count(LogType::Log, kApplied), 0);
    EXPECT_EQ(testGroupReports.load(), 0);
    EXPECT_FALSE(manager->FetchSuccessfulDuringThisSession());
}

INSTANTIATE_TEST_SUITE_P(
    Errors, RemoteConfigManagerErrorTest,
    ::testing::Values(ServiceErrorCase{"Throttled", FetchOutcome::Throttled,
                                       "Firebase error while loading RemoteConfig. ErrorCode: Throttled", 0},
                      ServiceErrorCase{"Error", FetchOutcome::Error,
                                       "Firebase error while loading RemoteConfig. ErrorCode: Error", 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigManagerTest, ThrottlingWhileTheConnectionDropsIsSwallowedAndRetriedAfterFiveSeconds) {
    sim->ScriptFetches({FetchOutcome::Hold});
    Fetch();
    // The connection has to drop while the fetch is held: the same Throttled outcome ends the
    // routine when it arrives with the connection up.
    connected = false;
    Release(FetchOutcome::Throttled);
    EXPECT_EQ(logs.Count(LogType::Error), 0);

    connected = true;
    runner->Advance(5s);
    EXPECT_EQ(sim->FetchCount(), 2);
    EXPECT_TRUE(manager->FetchSuccessfulDuringThisSession());
    EXPECT_EQ(logs.Count(LogType::Log, kApplied), 1);
}

TEST_F(RemoteConfigManagerTest, WithoutAConnectionTheRoutineWaitsInFiveSecondStepsAndFetchesOnceItReturns) {
    connected = false;
    Fetch();
    for (int i = 0; i < 3; ++i)
        runner->Advance(5s);
    EXPECT_EQ(sim->FetchCount(), 0);
    // Fetch starts the first wait, and each of the three advances ends one and starts the next,
    // which makes four.
    EXPECT_EQ(runner->RequestedDelays().size(), 4u);

    connected = true;
    runner->Advance(5s);
    EXPECT_EQ(sim->FetchCount(), 1);
    EXPECT_TRUE(manager->FetchSuccessfulDuringThisSession());
}

TEST_F(RemoteConfigManagerTest, DisposeEndsAWaitingRoutineAtItsNextRound) {
    sim->FailNextFetches(1);
    Fetch();
    manager->Dispose();
    // The wait has to end before the routine can meet the cancellation; it then stops before a
    // second fetch and logs the canceled line.
    runner->Advance(5s);

    EXPECT_EQ(sim->FetchCount(), 1);
    EXPECT_EQ(logs.Count(LogType::Error, kCanceled), 1);
    EXPECT_EQ(logs.Count(LogType::Exception, "OperationCanceledException"), 1);
    EXPECT_EQ(testGroupReports.load(), 0);
    EXPECT_THROW(manager->FetchRemoteConfig(), Quorvane::ObjectDisposedException);
}

TEST_F(RemoteConfigManagerTest, AHubThatBecomesUnavailableLetsAWaitingRoutineFinishItsRound) {
    connected = false;
    Fetch();
    // With the hub unavailable by the time of Dispose, the waiting routine is not canceled: it
    // logs the applied line and reports test groups, where the test above expects the canceled
    // line.
    hub.SetAvailable(false);
    manager->Dispose();
    runner->Advance(5s);

    EXPECT_EQ(logs.Count(LogType::Error), 0);
    EXPECT_EQ(logs.Count(LogType::Log, kApplied), 1);
    EXPECT_EQ(testGroupReports.load(), 1);
}

TEST_F(RemoteConfigManagerTest, ADisposeDuringAFetchEndsTheRoutineRightAfterTheFetch) {
    sim->ScriptFetches({FetchOutcome::Hold});
    Fetch();
    manager->Dispose();
    // The fetch itself succeeds, but the cancellation is honoured before its values are activated,
    // so the session does not count as fetched.
    Release(FetchOutcome::Success);

    EXPECT_FALSE(manager->FetchSuccessfulDuringThisSession());
    EXPECT_EQ(logs.Count(LogType::Error, kCanceled), 1);
    EXPECT_EQ(sim->ActivationCount(), 1) << "only the activation of what the service already held";
}

TEST_F(RemoteConfigManagerTest, DestroyingTheManagerWhileARoutineWaitsLeavesTheRoutineHarmless) {
    connected = false;
    Fetch();
    // The provider returns a raw pointer to the manager, so it is cleared before the manager is
    // destroyed.
    Quorvane::RemoteConfig::RemoteConfigHub::SetProvider(nullptr);
    manager.reset();
    runner->Advance(5s);
    EXPECT_EQ(sim->FetchCount(), 0);
    EXPECT_EQ(testGroupReports.load(), 0);
}

TEST_F(RemoteConfigManagerTest, AFailedActivationRaisesNoEventAndIsLogged) {
    sim->FetchAsync(0s).Result();
    sim->FailNextActivation();
    // Failing the fetch as well keeps the routine from reaching its second activation, which would
    // raise the events that must stay at zero here.
    sim->FailNextFetches(1);
    Fetch();
    Engine::Runtime::Step();
    EXPECT_EQ(fetchStarts.load(), 0);
    EXPECT_EQ(fetchApplied, 0);
    EXPECT_EQ(logs.Count(LogType::Error, "Remote config activation failed."), 1);
}

TEST_F(RemoteConfigManagerTest, TwoRoutinesMayRunAtOnceAndEachActivates) {
    sim->ScriptFetches({FetchOutcome::Hold, FetchOutcome::Hold});
    Fetch();
    Fetch();
    Release(FetchOutcome::Success);
    EXPECT_EQ(logs.Count(LogType::Log, kApplied), 2);
    // Two routines with two activations each raise four start events.
    EXPECT_EQ(fetchStarts.load(), 4);
}

// --- Lookups ----------------------------------------------------------------------------------------------

class RemoteConfigLookupTest : public RemoteConfigManagerTest {
protected:
    void SetUp() override {
        RemoteConfigManagerTest::SetUp();
        sim->SetServerValue("count", " 42 ");
        sim->SetServerValue("flag", "True");
        sim->SetServerValue("ratio", "1.5");
        sim->SetServerValue("energy", R"({"maximumEnergy":40})");
        sim->SetServerValue("broken", R"({"maximumEnergy":"many"})");
        sim->SetServerValue("empty", "");
        sim->SetServerValue("null", "null");
        // Defaults go in separately from the server values so that a test can tell the two sources
        // apart.
        sim->SetDefaultsAsync({{"defaulted", "7"}}).Result();
        sim->FetchAsync(0s).Result();
        // The activation has to follow the fetch, which is what brings the server values in.
        sim->ActivateAsync().Result();
    }
};

TEST_F(RemoteConfigLookupTest, RemoteValuesReadAsPrimitivesAndRecords) {
    std::optional<int> count;
    std::optional<bool> flag;
    std::optional<float> ratio;
    std::optional<EnergySettings> energy;
    EXPECT_TRUE(manager->TryGetValue("count", false, count));
    EXPECT_TRUE(manager->TryGetValue("flag", false, flag));
    EXPECT_TRUE(manager->TryGetValue("ratio", false, ratio));
    EXPECT_TRUE(manager->TryGetValue("energy", false, energy));
    EXPECT_EQ(count, 42);
    EXPECT_EQ(flag, true);
    EXPECT_EQ(ratio, 1.5f);
    ASSERT_TRUE(energy);
    EXPECT_EQ(energy->MaxEnergy(), 40);
    EXPECT_EQ(logs.Count(LogType::Error), 0);
}

TEST_F(RemoteConfigLookupTest, AValueFromTheDefaultsCountsOnlyWhenAskedFor) {
    std::optional<int> value;
    EXPECT_FALSE(manager->TryGetValue("defaulted", false, value));
    EXPECT_FALSE(value);
    EXPECT_TRUE(manager->TryGetValue("defaulted", true, value));
    EXPECT_EQ(value, 7);
}

TEST_F(RemoteConfigLookupTest, EmptyAndAbsentValuesYieldNothingWithoutALogLine) {
    std::optional<EnergySettings> value;
    EXPECT_FALSE(manager->TryGetValue("empty", false, value));
    EXPECT_FALSE(manager->TryGetValue("missing", false, value));
    // A stored null counts as found, so the call returns true while the optional stays empty;
    // callers have to check both.
    EXPECT_TRUE(manager->TryGetValue("null", false, value));
    EXPECT_FALSE(value) << "the JSON text null is an absent value";
    hub.SetAvailable(false);
    // The key exists, so only the hub can make this lookup fail.
    EXPECT_FALSE(manager->TryGetValue("energy", false, value));
    EXPECT_EQ(logs.Count(LogType::Error), 0);
}

TEST_F(RemoteConfigLookupTest, AnUnreadableValueYieldsNothingWithTheParseErrorLine) {
    std::optional<EnergySettings> energy;
    std::optional<int> count;
    EXPECT_FALSE(manager->TryGetValue("broken", false, energy));
    // The text 1.5 is refused as an int rather than cut to 1.
    EXPECT_FALSE(manager->TryGetValue("ratio", false, count));
    EXPECT_FALSE(energy);
    EXPECT_EQ(logs.Count(LogType::Error,
                         "Failed to parse remote value. Key=broken Value={\"maximumEnergy\":\"many\"} "
                         "TargetType=EnergySettings"),
              1);
    EXPECT_EQ(logs.Count(LogType::Error, "Failed to parse remote value. Key=ratio Value=1.5 TargetType=int"),
              1);
    EXPECT_EQ(logs.Count(LogType::Exception), 2);
}

TEST_F(RemoteConfigLookupTest, AServiceThatFailsToAnswerYieldsNothingWithBothErrorLines) {
    sim->FailGetValue("energy");
    std::optional<EnergySettings> value;
    EXPECT_FALSE(manager->TryGetValue("energy", false, value));
    // Both lines appear in this order, and Value is blank because no text was ever obtained.
    EXPECT_EQ(logs.Messages(LogType::Error),
              (std::vector<std::string>{
                  "Firebase failed to get value! energy",
                  "Failed to get value from remote config. Key=energy Value= Exception=FirebaseException"}));
    EXPECT_EQ(logs.Count(LogType::Exception), 1);
}

}  // namespace
