#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Runtime.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/WallClock.h"
#include "engine/testing/TestSupport.h"
#include "platform/crash/CrashlyticsSim.h"
#include "platform/firebase/FirebaseSim.h"
#include "platform/firebase/FunctionsHost.h"
#include "platform/remote_config/FirebaseException.h"
#include "platform/social/FacebookSim.h"

using namespace Platform::Firebase;

namespace {

TEST(FirebaseSimTest, TheScriptFileSetsTheStatusTheDelayAndAThrow) {
    Testing::TempFolder folder;
    // A row pairs a script file's text with the answer a check must give. An empty script means
    // that no file is written, and answerAt is the clock time, counted from zero, at which the
    // answer falls due.
    struct Case {
        std::string script;
        double answerAt;
        bool throws;
        DependencyStatus status;
    };
    // Status names are matched by exact spelling: UnavilableMissing is a status here, while
    // UnavailableMissing is not and leaves the check at Available. A file that does not parse
    // gives the same result as no file.
    const std::vector<Case> cases = {
        {"", 0, false, DependencyStatus::Available},
        {R"({"dependencyStatus": "UnavilableMissing", "delaySeconds": 0.5})", 0.5, false,
         DependencyStatus::UnavilableMissing},
        {R"({"dependencyStatus": "UnavailableUpdating"})", 0, false, DependencyStatus::UnavailableUpdating},
        {R"({"throws": true, "delaySeconds": 2})", 2, true, DependencyStatus::Available},
        {R"({"dependencyStatus": "UnavailableMissing"})", 0, false,
         DependencyStatus::Available},  // not a status
        {"{broken", 0, false, DependencyStatus::Available},
    };
    for (const auto& c : cases) {
        // The rows share one folder, so the previous row's file has to go first; a row with an
        // empty script would otherwise read its predecessor's.
        std::filesystem::remove(folder.Path() / FirebaseSim::ScriptFileName);
        if (!c.script.empty())
            Testing::WriteFile(folder.Path() / FirebaseSim::ScriptFileName, c.script);
        FirebaseSim sim(folder.Path());
        auto check = sim.CheckAndFixDependenciesAsync();
        // A delay of 0.5 must leave the check open at 0.49 and finish it at 0.5. Rows without a
        // delay skip this block, as their check has to be complete already when the call returns,
        // with no move of the clock.
        if (c.answerAt > 0) {
            sim.SetNow(c.answerAt - 0.01);
            EXPECT_FALSE(check.IsCompleted()) << c.script;
            sim.SetNow(c.answerAt);
        }
        ASSERT_TRUE(check.IsCompleted()) << c.script;
        EXPECT_EQ(check.IsFaulted(), c.throws) << c.script;
        // A faulted task has no status to compare, so the status in the row that throws is only a
        // filler.
        if (!c.throws) {
            EXPECT_EQ(check.Result(), c.status) << c.script;
        }
    }
    EXPECT_STREQ(DependencyStatusName(DependencyStatus::UnavilableMissing), "UnavilableMissing");
}

TEST(FirebaseSimTest, TheCloudScriptNamesTheRootAndFaultsAndOneThatCannotBeReadIsIgnoredWithAWarning) {
    Testing::TempFolder folder;
    const auto shared = (folder.Path() / "shared").string();
    const auto own = folder.Path() / "cloud" / "objects";
    struct Case {
        std::string script;  // empty: no file
        std::filesystem::path objects;
        // One number for each fault that was kept, in file order. A fault without a call number
        // reads as 0, which is why the empty object in the table yields the 0 of {2, 0}, and 2.5
        // is cut down to 2.
        std::vector<int> calls;  // of the faults read
        bool warned;
    };
    // The objects folder sits beneath the root, so a root of shared gives shared/objects, and
    // without a usable root it is cloud/objects in the data folder. The oversized call numbers are
    // picked for what wrapping to 32 bits would make of them: 4294967298 is 2^32 + 2 and would
    // turn into a plausible 2, and -2147483649 would turn into 2147483647.
    const std::vector<Case> cases = {
        {"", own, {}, false},
        {R"({"root": ")" + shared + R"("})", folder.Path() / "shared" / "objects", {}, false},
        // An empty root names no folder: the objects never land in the working folder.
        {R"({"root": ""})", own, {}, false},
        {R"({"root": 5})", own, {}, true},
        {R"({"faults": [{"operation": "get", "call": 2, "errorCode": -13000, "latencyMs": 250}, {}]})",
         own,
         {2, 0},
         false},
        {R"({"faults": [{"call": 2.5}]})", own, {2}, false},
        // Numbers no int holds are refused, not wrapped into another call number or delay.
        {R"({"faults": [{"call": 4294967298}]})", own, {}, true},
        {R"({"faults": [{"call": -2147483649}]})", own, {}, true},
        {R"({"faults": [{"errorCode": 1e300}]})", own, {}, true},
        {R"({"faults": [{"latencyMs": -1.3e36}]})", own, {}, true},
        {R"({"faults": [{"call": "2"}]})", own, {}, true},
        {R"({"faults": [3]})", own, {}, true},
        {"{broken", own, {}, true},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(folder.Path() / FirebaseSim::CloudScriptFileName);
        if (!c.script.empty())
            folder.Write(FirebaseSim::CloudScriptFileName, c.script);
        // The capture has to exist before the script is read, and it is checked before the sim is
        // built below, so the warning it finds comes from ReadCloudScript itself.
        Testing::LogCapture logs;
        const auto read = FirebaseSim::ReadCloudScript(folder.Path());
        std::vector<int> calls;
        for (const auto& fault : read.faults)
            calls.push_back(fault.call);
        EXPECT_EQ(calls, c.calls) << c.script;
        EXPECT_EQ(logs.Contains(Engine::LogType::Warning, FirebaseSim::CloudScriptFileName), c.warned)
            << c.script;
        FirebaseSim sim(folder.Path());
        EXPECT_EQ(sim.Storage().Root(), c.objects) << c.script;
    }
    // The table compares only call numbers; this fault checks that the remaining fields arrive
    // too, with latencyMs 250 becoming a duration of 250 ms.
    folder.Write(FirebaseSim::CloudScriptFileName, R"({"faults": [{"operation": "get", "call": 2,
        "errorCode": -13000, "latencyMs": 250, "message": "Unexpected JSON token"}]})");
    const auto fault = FirebaseSim::ReadCloudScript(folder.Path()).faults.at(0);
    EXPECT_EQ(fault.operation, "get");
    EXPECT_EQ(fault.errorCode, -13000);
    EXPECT_EQ(fault.latency, std::chrono::milliseconds(250));
    EXPECT_EQ(fault.message, "Unexpected JSON token");
}

// With ownThread set, moving the clock past the due time only releases the answer; the
// continuation then runs on another thread, whose id travels back through the promise.
TEST(FirebaseSimTest, AnAnswerOnItsOwnThreadComesOffTheCallersThread) {
    // Declared before the sim, whose destruction joins the answering thread that sets it.
    std::promise<std::thread::id> answeredOn;
    FirebaseSim sim("");
    // The answer falls due only once the continuation is in place, so it cannot run inline here.
    sim.SetCheckScript(
        {.status = DependencyStatus::UnavailablePermission, .delaySeconds = 1, .ownThread = true});
    auto check = sim.CheckAndFixDependenciesAsync();
    check.OnCompleted([&] { answeredOn.set_value(std::this_thread::get_id()); });
    EXPECT_FALSE(check.IsCompleted());
    sim.SetNow(1);
    // Waiting on the future is what makes the next checks sound: SetNow may return before the
    // other thread has answered, while get() blocks until the continuation has run.
    EXPECT_NE(answeredOn.get_future().get(), std::this_thread::get_id());
    ASSERT_TRUE(check.IsCompleted());
    EXPECT_EQ(check.Result(), DependencyStatus::UnavailablePermission);
}

// A check fixes its due time when it is asked, from the clock and the script of that moment. The
// second check is therefore answered before the first, and changing the script does not touch a
// check already waiting.
TEST(FirebaseSimTest, EachCheckIsAnsweredWhenTheClockReachesItsOwnDelay) {
    FirebaseSim sim("");
    sim.SetNow(5);
    sim.SetCheckScript({.delaySeconds = 2});
    auto first = sim.CheckAndFixDependenciesAsync();  // due at 7
    // A clock moved back keeps its time: the next check's delay counts from 5 too.
    sim.SetNow(1);
    sim.SetCheckScript({.delaySeconds = 0.5});
    auto second = sim.CheckAndFixDependenciesAsync();  // due at 5.5
    sim.SetNow(5.4);
    EXPECT_FALSE(second.IsCompleted());
    sim.SetNow(5.5);
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_FALSE(first.IsCompleted());
    sim.SetNow(6.9);
    EXPECT_FALSE(first.IsCompleted());
    sim.SetNow(7);
    EXPECT_TRUE(first.IsCompleted());
    // Once nothing waits, a later check still falls due by its delay.
    sim.SetNow(100);
    sim.SetCheckScript({.delaySeconds = 1});
    auto third = sim.CheckAndFixDependenciesAsync();
    sim.SetNow(100.5);
    EXPECT_FALSE(third.IsCompleted());
    sim.SetNow(101);
    EXPECT_TRUE(third.IsCompleted());
}

// One thread asks for 200 checks while this one keeps moving the clock, so adding a waiting check
// and answering due ones overlap. No check may be lost between the two.
TEST(FirebaseSimTest, ChecksAskedFromAnotherThreadWhileFramesMoveTheClockAreAllAnswered) {
    FirebaseSim sim("");
    sim.SetCheckScript({.delaySeconds = 0.001});
    constexpr int kChecks = 200;
    // Only the asking thread touches this vector until it is joined, so it needs no lock; read it
    // after the join and not before.
    std::vector<Engine::Task<DependencyStatus>> checks;
    std::atomic<bool> asked = false;
    std::thread asker([&] {
        for (int i = 0; i < kChecks; ++i)
            checks.push_back(sim.CheckAndFixDependenciesAsync());
        asked = true;
    });
    double now = 0;
    // Steps of 0.0001 against a delay of 0.001 let a check fall due about ten steps after it was
    // asked, so answers are given while others are still being added.
    while (!asked)
        sim.SetNow(now += 0.0001);
    asker.join();
    // The last check was asked at a clock no later than now and is due at most 0.001 after it, so
    // one further second covers every check still waiting.
    sim.SetNow(now + 1);
    for (const auto& check : checks)
        EXPECT_TRUE(check.IsCompleted());
}

// Callbacks given before the delay has passed are held and run by SetNow, once each. After that
// Init runs its callback before returning, unless the script says never.
TEST(FacebookSimTest, InitCallbacksRunOnceTheClockPassesTheDelayAndLaterOnesAtOnce) {
    Platform::Social::FacebookSim sim;
    sim.SetInitScript({.delaySeconds = 1});
    std::vector<std::string> ran;
    sim.Init([&] { ran.push_back("first"); });
    sim.SetNow(0.5);
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(sim.IsInitialized());
    sim.SetNow(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(sim.IsInitialized());
    // Moving the clock again must not run a callback that has already been run.
    sim.SetNow(2);
    EXPECT_EQ(ran.size(), 1u);
    sim.Init([&] { ran.push_back("second"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    // A script that never initialises leaves the callbacks of an SDK already initialised waiting for
    // the next move of the clock only.
    sim.SetInitScript({.never = true});
    sim.Init([&] { ran.push_back("third"); });
    EXPECT_EQ(ran.size(), 2u);
    sim.SetNow(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
}

// Scripted faults for a name are used up one per call, in the order they were added: the first
// echo call is held for 30 ms, the second throws and the third finds none left and succeeds. The
// fourth call names a function nobody registered and fails with NOT_FOUND.
TEST(FunctionsHostTest, CallsAreJournalledAndAnsweredOnTheHostsThreadAsScripted) {
    FunctionsHost host;
    host.Register("echo", [](const nlohmann::json& data) { return nlohmann::json{{"data", data}}; });
    host.ScriptFault("echo", {.latency = std::chrono::milliseconds(30)});
    host.ScriptFault("echo", {.throwMessage = "Max retry count reached"});
    auto start = std::chrono::steady_clock::now();
    auto first = host.GetHttpsCallable("echo").CallAsync("a");
    auto second = host.GetHttpsCallable("echo").CallAsync("b");
    auto third = host.GetHttpsCallable("echo").CallAsync("c");
    auto missing = host.GetHttpsCallable("getCustomAuthToken").CallAsync("uid");
    EXPECT_EQ(first.Result().Data, (nlohmann::json{{"data", "a"}}));
    // Result() waits for the answer, so the time since start, taken before the call was made,
    // includes the whole scripted latency. Only a lower bound is checked, because a busy machine
    // may take longer.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
    struct Failure {
        Engine::Task<HttpsCallableResult> task;
        std::string code;
        std::string message;
    };
    for (const auto& f :
         std::vector<Failure>{{second, "INTERNAL", "Max retry count reached"},
                              {missing, "NOT_FOUND", "No function is named getCustomAuthToken."}}) {
        // Wait returns normally for a task that failed; it is Result that rethrows the failure,
        // which is why only Result stands inside the try.
        f.task.Wait();
        try {
            f.task.Result();
            // Reached only if Result returned a value where a failure was expected.
            ADD_FAILURE() << f.code;
        } catch (const FunctionsException& e) {
            EXPECT_EQ(e.Code(), f.code);
            EXPECT_EQ(std::string(e.what()), f.message);
        }
    }
    EXPECT_EQ(third.Result().Data, (nlohmann::json{{"data", "c"}}));
    // The journal keeps calls in the order they were made, whatever became of them: index 1 is the
    // call that threw and index 3 the one to the unregistered name.
    auto calls = host.Calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[3].Name, "getCustomAuthToken");
    EXPECT_EQ(calls[1].Data, "b");
}

// Destroying the host must fail a waiting call at once, not sit out its latency of an hour. The
// task is declared outside the block so that it can be inspected after the host has gone.
TEST(FunctionsHostTest, AHostThatStopsFailsTheCallsStillWaiting) {
    Engine::Task<HttpsCallableResult> waiting;
    {
        FunctionsHost host;
        host.Register("slow", [](const nlohmann::json&) { return nlohmann::json(1); });
        host.SetLatency(std::chrono::hours(1));
        waiting = host.GetHttpsCallable("slow").CallAsync({});
    }
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_TRUE(waiting.IsFaulted());
}

// In frame-locked mode the host goes by the simulated clock and answers only while the test lets
// background work settle. The clock and the lock are set before the host is created, and the inner
// block destroys the host before they are put back.
TEST(FunctionsHostTest, FrameLockedCallsAreAnsweredByTheSimulatedClockOnlyBetweenFrames) {
    Engine::Runtime::Reset();
    Engine::WallClock::Simulate(std::chrono::system_clock::time_point(std::chrono::hours(1000)));
    Engine::BackgroundWork::SetFrameLocked(true);
    {
        FunctionsHost host;
        host.Register("echo", [](const nlohmann::json& data) { return data; });
        host.ScriptFault("echo", {.latency = std::chrono::milliseconds(50)});
        auto slow = host.GetHttpsCallable("echo").CallAsync("slow");
        auto next = host.GetHttpsCallable("echo").CallAsync("next");
        std::thread::id answeredOn;
        slow.OnCompleted([&] { answeredOn = std::this_thread::get_id(); });
        // However long the machine waits, nothing is answered before the simulated latency has passed,
        // and a later call waits behind the first.
        std::this_thread::sleep_for(std::chrono::milliseconds(80));
        // Settle lets whatever is due be answered. The simulated clock has not moved, so nothing
        // is, although 80 real milliseconds exceed the scripted 50.
        Engine::BackgroundWork::Settle();
        EXPECT_FALSE(slow.IsCompleted());
        EXPECT_FALSE(next.IsCompleted());
        int frames = 0;
        // Two frames bring the clock to about 33.3 ms, short of the latency, and the third brings
        // it to 50 ms. The limit of ten keeps a call that is never answered from hanging the test.
        while (!slow.IsCompleted() && frames < 10) {
            Engine::Runtime::Step();
            Engine::BackgroundWork::Settle();
            ++frames;
        }
        EXPECT_EQ(frames, 3);  // 50 ms is the third frame of 1/60 s
        EXPECT_NE(answeredOn, std::this_thread::get_id());
        ASSERT_TRUE(next.IsCompleted()) << "a call due at once is answered in the same settle";
        EXPECT_EQ(next.Result().Data, "next");

        // The scripted latency was used up by the first call, so this one is due at once and only
        // the lack of a settle holds it back; WaitIdle then lets it through.
        auto later = host.GetHttpsCallable("echo").CallAsync("later");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(later.IsCompleted()) << "answered during a frame";
        host.WaitIdle();
        EXPECT_EQ(later.Result().Data, "later");
    }
    // These settings are shared by the whole process, so they are put back for the tests that run
    // afterwards.
    Engine::BackgroundWork::SetFrameLocked(false);
    Engine::WallClock::UseSystemClock();
    Engine::Runtime::Reset();
}

TEST(CrashlyticsSimTest, RecordsGoToTheCrashJournal) {
    Testing::TempFolder folder;
    Platform::Crash::CrashlyticsSim sim(folder.Path());
    sim.SetCustomKey("firebase_status", "Available");
    sim.Log("Warning: low memory");
    // Flush comes before the file is read, so the checks do not depend on when records would
    // otherwise reach the disk.
    sim.Flush();
    EXPECT_EQ(sim.File(), folder.Path() / "crash" / "crashlytics.jsonl");
    auto text = Testing::ReadFile(sim.File());
    EXPECT_NE(text.find("\"name\":\"SetCustomKey\""), std::string::npos);
    EXPECT_NE(text.find("Warning: low memory"), std::string::npos);
}

}  // namespace
