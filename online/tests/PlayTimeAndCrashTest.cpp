/*
 * Covers two chains that end in the same analytics facade: counting play time and reporting
 * crashes. For play time, a hand-stepped coroutine runner moves the session clock, which raises
 * the counters, reports milestones and flushes the save. For crashes, messages sent through the
 * engine's log reach a handler that reports each distinct stack trace, and a Crashlytics bridge
 * that passes lines, keys and the user id to a recorder once the hub is available. The tests read
 * the outcome from the doubles, so no real time passes and no real service is called.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/testing/TestSupport.h"
#include "foundation/routines/CoroutineRunner.h"
#include "online/analytics/Analytics.h"
#include "online/analytics/AnalyticsCrashHandler.h"
#include "online/analytics/CrashlyticsManager.h"
#include "online/analytics/SessionTimeModel.h"
#include "online/analytics/TimePlayedAnalytics.h"
#include "online/firebase/FirebaseCrashlytics.h"
#include "online/tests/AnalyticsManagerDouble.h"
#include "online/tests/FakePersistence.h"
#include "platform/crash/CrashlyticsSim.h"
#include "platform/remote_config/FirebaseManagerSim.h"

namespace {

/// Keeps the milestones and exceptions it is given; safe from any thread.
class Facade final : public Testing::AnalyticsManagerDouble {
public:
    void PlayTimeMilestone(std::int64_t timePlayed, int interval) override {
        std::lock_guard lock(mutex);
        milestones.emplace_back(timePlayed, interval);
    }
    void LogException(const std::string& message, const std::string& stackTrace,
                      const std::string* description) override {
        std::lock_guard lock(mutex);
        exceptions.push_back({message, stackTrace, description != nullptr ? *description : "<none>"});
    }
    struct Reported {
        std::string message, stackTrace, description;
    };
    // Returns a copy made while the lock is held, so the caller can go through it without holding
    // the mutex.
    std::vector<Reported> Exceptions() {
        std::lock_guard lock(mutex);
        return exceptions;
    }
    std::mutex mutex;
    std::vector<std::pair<std::int64_t, int>> milestones;
    std::vector<Reported> exceptions;
};

// The bounds are 300, 600, 3600 and 18000. A total equal to a bound still has the interval before
// it: 300 gives 10 and 301 gives 30.
TEST(TimePlayedAnalyticsTest, TheIntervalIsThatOfTheLastBoundStrictlyBelowTheTotal) {
    const std::vector<std::pair<std::int64_t, int>> cases = {{1, 10},     {300, 10},    {301, 30},
                                                             {600, 30},   {601, 60},    {3600, 60},
                                                             {3601, 600}, {18000, 600}, {18001, 3600}};
    for (const auto& [total, interval] : cases)
        EXPECT_EQ(TimePlayedAnalytics::IntervalAt(total), interval) << total;
    Facade facade;
    TimePlayedAnalytics milestones(facade);
    // Totals that are multiples of their interval come through. 15 leaves 5 over from 10 and 310
    // leaves 10 over from 30, so both are missing below, while 4200 is 7 times 600 and is
    // reported.
    for (std::int64_t total : {10, 15, 300, 310, 330, 600, 3600, 4200, 21600})
        milestones.Evaluate(total);
    EXPECT_EQ(facade.milestones,
              (std::vector<std::pair<std::int64_t, int>>{
                  {10, 10}, {300, 10}, {330, 30}, {600, 30}, {3600, 60}, {4200, 600}, {21600, 3600}}));
}

class SessionTimeModelTest : public ::testing::Test {
protected:
    // Notes the session second at which each flush happens, so a test can check when the save was
    // written as well as how often.
    SessionTimeModelTest() {
        persistence.OnFlush().Add([this](bool) { flushedAt.push_back(counters.SessionTimePlayed()); });
    }
    /// One second of the clock.
    void Tick(int seconds) {
        for (int i = 0; i < seconds; ++i)
            runner.MoveNext();
    }

    // Declared before the counters, which keep a pointer to it. Tests seed a loaded save by
    // writing here before the clock is initialized.
    AnalyticsData data;
    ::Analytics counters{&data};
    Facade facade;
    Testing::FakePersistence persistence;
    ManualCoroutineRunner runner;
    std::vector<std::int64_t> flushedAt;
};

TEST_F(SessionTimeModelTest, ASaveAt295SecondsReportsTheMilestonesAt300And330) {
    // The stored total is carried on, while the 40 seconds of the previous session are discarded
    // at the first step.
    data.TotalTimePlayed = 295;
    data.SessionTimePlayed = 40;
    auto clock = SessionTimeModelFactory(facade).Create(counters, &runner, persistence);
    clock->Initialize();
    runner.MoveNext();  // the first step starts the session afresh and waits
    EXPECT_EQ(counters.SessionTimePlayed(), 0);
    Tick(35);
    EXPECT_EQ(counters.TotalTimePlayed(), 330);
    // 295 plus 35 seconds is 330. From 301 on the interval is 30, so 310 and 320 pass without a
    // report.
    EXPECT_EQ(facade.milestones, (std::vector<std::pair<std::int64_t, int>>{{300, 10}, {330, 30}}));
}

TEST_F(SessionTimeModelTest, TheSaveIsFlushedEvery300SecondsOfTheSessionAndTheSessionRestartsFromZero) {
    auto clock = SessionTimeModelFactory(facade).Create(counters, &runner, persistence);
    clock->Initialize();
    runner.MoveNext();
    Tick(299);
    // One second short of 300 nothing has been flushed; the next tick brings the first flush.
    EXPECT_TRUE(flushedAt.empty());
    Tick(1);
    Tick(600);
    EXPECT_EQ(flushedAt, (std::vector<std::int64_t>{300, 600, 900}));
    // A new session (a reload) counts its seconds from zero; the total goes on.
    clock->Initialize();
    runner.MoveNext();
    Tick(299);
    EXPECT_EQ(flushedAt.size(), 3u);
    // 900 seconds from the first session plus 299 from the second. A first loop still running
    // beside the new one would have pushed the total higher.
    EXPECT_EQ(counters.TotalTimePlayed(), 1199);
}

class CrashReportingTest : public ::testing::Test {
protected:
    // Disposing in the destructor body detaches the bridge while the hub and the recorder, which
    // it refers to, still exist; members are destroyed after the body.
    ~CrashReportingTest() override { crashlytics.Dispose(); }
    Testing::LogCapture logs;
    // Starts unavailable, so each test chooses when the hub comes up.
    Platform::Firebase::FirebaseManagerSim hub{false};
    Platform::Crash::CrashlyticsSim recorder{""};
    FirebaseCrashlytics crashlytics{hub, recorder};
    Facade facade;

    // Keeps the records named "Log" in the order they arrived and skips the other kinds.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& record : recorder.Records())
            if (record.Name == "Log")
                lines.push_back(Platform::Analytics::ToText(record.Params.at("message")));
        return lines;
    }
};

// Nothing is actually thrown: the exception object goes straight to the engine's log. Calls from
// one loop share a stack trace, which the duplicate checks rely on.
void Throw(const std::string& text) {
    Engine::Debug::LogException(Engine::InvalidOperationException(text));
}

TEST_F(CrashReportingTest, TheSameStackTraceIsReportedOnceAndAnotherOneAgain) {
    AnalyticsCrashHandler handler(facade, {});
    for (int i = 0; i < 2; ++i)
        Throw("same place");
    // Logged from the test body and not through Throw, which gives it a different stack trace.
    Engine::Debug::LogException(Engine::InvalidOperationException("another place"));
    Engine::Debug::LogError("an error is no exception");
    auto reported = facade.Exceptions();
    // Two calls from one place count once, the other place counts once, and the plain error adds
    // nothing.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_EQ(reported[0].message, "InvalidOperationException: same place");
    EXPECT_EQ(reported[0].description, AnalyticsCrashHandler::Description);
    EXPECT_FALSE(reported[0].stackTrace.empty());
    EXPECT_NE(reported[0].stackTrace, reported[1].stackTrace);
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "LogException Type: LogException"));
}

TEST_F(CrashReportingTest, ExceptionsFromSeveralThreadsAtOnceAreEachReportedOnce) {
    std::vector<std::string> recorded;
    std::mutex recordedLock;
    // The callback can run on any of the worker threads, so the list it fills needs a lock of its
    // own.
    AnalyticsCrashHandler handler(facade, {}, [&](const AnalyticsCrashHandler::LogException& e) {
        std::lock_guard lock(recordedLock);
        recorded.push_back(e.StackTrace());
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 50; ++i)
                Throw("from a worker");
        });
    for (auto& thread : threads)
        thread.join();
    // 4 threads with 50 calls each make 200 exceptions with one stack trace, and one report
    // remains. Joining first means that no worker is still writing when the lists are read.
    EXPECT_EQ(facade.Exceptions().size(), 1u);
    EXPECT_EQ(recorded.size(), 1u);
}

TEST_F(CrashReportingTest, KeysWaitForTheHubWhileLogLinesBeforeItAreLost) {
    // Set before the hub is available, the key and the user id are held back and delivered later,
    // whereas the warning that follows is not kept.
    crashlytics.OnMetadataSet("game_version", "1.0.0");
    crashlytics.OnUserIdSet("player-7");
    Engine::Debug::LogWarning("before the hub");
    EXPECT_TRUE(recorder.Records().empty());
    hub.SetAvailable(true);
    crashlytics.Initialize();
    crashlytics.OnMetadataSet("firebase_status", "Available");
    EXPECT_EQ(recorder.CustomKeys(), (std::map<std::string, std::string>{{"game_version", "1.0.0"},
                                                                         {"firebase_status", "Available"}}));
    crashlytics.Initialize();  // a second call follows the log once still
    Engine::Debug::LogWarning("after the hub");
    // Exceptions are not forwarded as log lines, so the warning stays the sole entry.
    Throw("not a line");
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Warning: after the hub"}));
    EXPECT_EQ(recorder.UserId(), "player-7");
}

TEST_F(CrashReportingTest, ForwardedLinesCarryNoUserIdTokenReceiptOrDisplayName) {
    hub.SetAvailable(true);
    crashlytics.OnUserIdSet("uid-secret-42");
    crashlytics.Initialize();
    // The first row is masked because it contains the user id set above, the next ones because a
    // value follows a sensitive name. Masking stops at the end of the value, so the status after
    // the purchase token survives. The last row mentions a token without giving a value and passes
    // unchanged.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Signed in as uid-secret-42", "Log: Signed in as ***"},
        {"token=abc.def.ghi", "Log: token=***"},
        {"Reply {\"purchaseToken\": \"tok-1\", \"status\": 0}",
         "Log: Reply {\"purchaseToken\": ***, \"status\": 0}"},
        {"receipt: MIIBase64== accepted", "Log: receipt: *** accepted"},
        {"DisplayName = Alice", "Log: DisplayName = ***"},
        {"user id: 12345", "Log: user id: ***"},
        {"Failed to get login token", "Log: Failed to get login token"},
    };
    for (const auto& [line, forwarded] : cases) {
        Engine::Debug::Log(line);
        // Calling back() on an empty vector is undefined, so the test has to stop here if nothing
        // was forwarded.
        ASSERT_FALSE(Lines().empty());
        EXPECT_EQ(Lines().back(), forwarded) << line;
    }
}

TEST(CrashlyticsManagerTest, PairsGoToTheEngineReporterAndToTheHubsReporter) {
    Platform::Firebase::FirebaseManagerSim hub{true};
    Platform::Crash::CrashlyticsSim recorder{""};
    FirebaseCrashlytics crashlytics{hub, recorder};
    // The manager is given a callable that returns the bridge, which lets it be built before a
    // bridge exists.
    CrashlyticsManager manager([&] { return &crashlytics; });
    manager.SetMetadata("game_version", "2.0.0");
    manager.SetUserId("fb-1");
    // The user id is kept among the manager's own pairs as firebase_id, and reaches the recorder
    // as its user id.
    EXPECT_EQ(manager.Metadata(),
              (std::map<std::string, std::string>{{"game_version", "2.0.0"}, {"firebase_id", "fb-1"}}));
    EXPECT_EQ(recorder.CustomKeys().at("game_version"), "2.0.0");
    EXPECT_EQ(recorder.UserId(), "fb-1");
    // With no bridge to pass it to, the pair is still stored in the manager's own metadata.
    CrashlyticsManager early([] { return nullptr; });
    early.SetMetadata("k", "v");
    EXPECT_EQ(early.Metadata().at("k"), "v");
}

}  // namespace
