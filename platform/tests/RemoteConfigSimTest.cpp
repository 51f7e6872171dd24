/*
 * Exercises a simulated remote configuration service: server values are fetched, then activated,
 * and only then returned by lookups. Values, faults and delays come from JSON files in a folder or
 * from calls on the sim, and what was fetched and activated is cached there for the next start.
 * Files have to be in place before the sim is constructed or fetches. Tasks complete within the
 * call by default or on the sim's own thread, where completion follows either real time or a
 * simulated clock that moves in frames. A short last test covers the availability switch of the
 * manager.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <ostream>
#include <string>
#include <thread>

#include "engine/app/Runtime.h"
#include "engine/core/BackgroundWork.h"
#include "engine/core/WallClock.h"
#include "platform/remote_config/FirebaseException.h"
#include "platform/remote_config/FirebaseManagerSim.h"
#include "platform/remote_config/RemoteConfigSim.h"

namespace {

namespace fs = std::filesystem;
using namespace Platform::Firebase;
using namespace std::chrono_literals;

class RemoteConfigSimTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name together keep test processes running side by side out
        // of each other's folders.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder =
            fs::temp_directory_path() / ("velmora-rcsim-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        // The name of a parameterised test contains a slash, so the path can be several levels
        // deep.
        fs::create_directories(folder);
    }
    void TearDown() override {
        // With an error code a failed clean-up does not throw, so it cannot fail the test that
        // came before it.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    // The stream is a temporary, closed at the end of the statement, so the text is on disk when
    // the call returns.
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    /// Fetches and activates; the error of the fetch, if any, is rethrown.
    static void FetchAndActivate(RemoteConfigSim& sim) {
        sim.FetchAsync(0s).Result();
        sim.ActivateAsync().Result();
    }
    // Turns the end of a task into a number: the code of its FirebaseException, or -1 when it
    // completes without one. Another kind of exception passes through and fails the test.
    static int ErrorCodeOf(const Engine::Task<>& task) {
        try {
            task.Result();
        } catch (const FirebaseException& e) {
            return e.ErrorCode();
        }
        return -1;
    }

    fs::path folder;
};

TEST_F(RemoteConfigSimTest, ServerValuesComeFromTheValuesFileWithTheTestApiOnTop) {
    // The first value is a string that happens to hold JSON, the second a real object. Both are
    // read back as text: the string without its escapes, the object written out compactly.
    Write(RemoteConfigSim::ValuesFileName,
          R"({"energySettings":"{\"maximumEnergy\":40}","rateUsSettings":{"enabled":true},"a":"file"})");
    RemoteConfigSim sim(folder);
    sim.SetServerValue("a", "api");
    FetchAndActivate(sim);

    auto energy = sim.GetValue("energySettings");
    EXPECT_EQ(energy.StringValue, R"({"maximumEnergy":40})");
    EXPECT_EQ(energy.Source, ValueSource::RemoteValue);
    EXPECT_EQ(sim.GetValue("rateUsSettings").StringValue, R"({"enabled":true})");
    // A value set through the call wins over the file's value for the same key.
    EXPECT_EQ(sim.GetValue("a").StringValue, "api");
}

TEST_F(RemoteConfigSimTest, FetchedValuesShowOnlyAfterActivationAndActivateOnlyOnce) {
    RemoteConfigSim sim(folder);
    sim.SetServerValue("k", "1");
    sim.SetDefaultsAsync({{"k", "0"}, {"d", "default"}}).Result();
    sim.FetchAsync(0s).Result();
    // The fetch has brought "1" for this key, but until activation the lookup still answers from
    // the defaults.
    EXPECT_EQ(sim.GetValue("k").Source, ValueSource::DefaultValue);

    EXPECT_TRUE(sim.ActivateAsync().Result());
    // True means that newly fetched values came into force. Nothing was fetched since, so the
    // second call has nothing to do.
    EXPECT_FALSE(sim.ActivateAsync().Result());
    EXPECT_EQ(sim.GetValue("k").StringValue, "1");
    // The server has no value for this key, so the default stays in force after activation.
    EXPECT_EQ(sim.GetValue("d").Source, ValueSource::DefaultValue);
    auto missing = sim.GetValue("none");
    // A key known to neither the server nor the defaults gives an empty text marked as static, not
    // an exception.
    EXPECT_EQ(missing.Source, ValueSource::StaticValue);
    EXPECT_EQ(missing.StringValue, "");
}

// Pairs a scripted outcome with what the caller can see of it, the status and the error code.
struct OutcomeCase {
    FetchOutcome outcome;
    LastFetchStatus status;
    int errorCode;  // -1: completes without an error
};

// GoogleTest finds this by its name and uses it to print the case in messages instead of the bytes
// of the struct.
void PrintTo(const OutcomeCase& value, std::ostream* out) {
    *out << static_cast<int>(value.outcome);
}

class RemoteConfigSimOutcomeTest : public RemoteConfigSimTest,
                                   public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RemoteConfigSimOutcomeTest, AScriptedFetchEndsWithItsStatusAndErrorCode) {
    RemoteConfigSim sim(folder);
    sim.ScriptFetches({GetParam().outcome});
    // A task can complete without an error although the fetch failed or is still pending, so
    // callers have to look at the status as well.
    EXPECT_EQ(ErrorCodeOf(sim.FetchAsync(0s)), GetParam().errorCode);
    EXPECT_EQ(sim.Info().LastFetchStatus, GetParam().status);
}

// Throttled and Error both end in the status Failure; only their codes, 1 and 2, tell them apart.
// A plain Failure has the same status and no error at all.
INSTANTIATE_TEST_SUITE_P(Outcomes, RemoteConfigSimOutcomeTest,
                         ::testing::Values(OutcomeCase{FetchOutcome::Success, LastFetchStatus::Success, -1},
                                           OutcomeCase{FetchOutcome::Failure, LastFetchStatus::Failure, -1},
                                           OutcomeCase{FetchOutcome::Pending, LastFetchStatus::Pending, -1},
                                           OutcomeCase{FetchOutcome::Throttled, LastFetchStatus::Failure, 1},
                                           OutcomeCase{FetchOutcome::Error, LastFetchStatus::Failure, 2}));

TEST_F(RemoteConfigSimTest, FailuresInARowAreFollowedBySuccess) {
    RemoteConfigSim sim(folder);
    // The faults queue up: two failures, then one throttled fetch. The fourth finds the queue
    // empty and succeeds.
    sim.FailNextFetches(2);
    sim.ThrottleNextFetches(1);
    sim.FetchAsync(0s).Result();
    EXPECT_EQ(sim.Info().LastFetchStatus, LastFetchStatus::Failure);
    sim.FetchAsync(0s).Result();
    EXPECT_EQ(ErrorCodeOf(sim.FetchAsync(0s)), 1);
    sim.FetchAsync(0s).Result();
    EXPECT_EQ(sim.Info().LastFetchStatus, LastFetchStatus::Success);
    // Failed and throttled fetches are counted as well.
    EXPECT_EQ(sim.FetchCount(), 4);
}

TEST_F(RemoteConfigSimTest, OnItsOwnThreadTasksCompleteAfterTheLatencyOffTheCallersThread) {
    RemoteConfigSim sim(folder);
    sim.SetCompletionMode(CompletionMode::OwnThread);
    sim.SetLatency(30ms);
    // Taken before the fetch starts, so the measured time covers the whole latency.
    auto started = std::chrono::steady_clock::now();
    auto fetch = sim.FetchAsync(0s);
    EXPECT_FALSE(fetch.IsCompleted());
    // Wait returns once the task holds its result; its callbacks run on the completing thread after that.
    std::promise<std::thread::id> callbackThread;
    fetch.OnCompleted([&] { callbackThread.set_value(std::this_thread::get_id()); });
    fetch.Wait();
    EXPECT_GE(std::chrono::steady_clock::now() - started, 30ms);
    // Getting the future blocks until the callback has run, which may be shortly after Wait
    // returns.
    std::thread::id completedOn = callbackThread.get_future().get();
    EXPECT_NE(completedOn, std::this_thread::get_id());
    EXPECT_EQ(completedOn, sim.OwnThreadId());
}

TEST_F(RemoteConfigSimTest, FrameLockedTheThreadCompletesByTheSimulatedClockOnlyBetweenFrames) {
    // Runtime, clock and frame lock are process-wide. They are set before the sim exists and put
    // back after the inner block has destroyed it.
    Engine::Runtime::Reset();
    Engine::WallClock::Simulate(std::chrono::system_clock::time_point(std::chrono::hours(1000)));
    Engine::BackgroundWork::SetFrameLocked(true);
    {
        RemoteConfigSim sim(folder);
        sim.SetCompletionMode(CompletionMode::OwnThread);
        sim.SetLatency(50ms);
        auto fetch = sim.FetchAsync(0s);
        std::thread::id completedOn;
        fetch.OnCompleted([&] { completedOn = std::this_thread::get_id(); });
        // However long the machine waits, nothing completes before the simulated latency has passed.
        std::this_thread::sleep_for(80ms);
        Engine::BackgroundWork::Settle();
        EXPECT_FALSE(fetch.IsCompleted());
        int frames = 0;
        // Two frames come to 33.3 ms and three reach the 50 ms of latency. The limit of ten keeps
        // a task that never completes from hanging the test.
        while (!fetch.IsCompleted() && frames < 10) {
            Engine::Runtime::Step();
            Engine::BackgroundWork::Settle();
            ++frames;
        }
        EXPECT_TRUE(fetch.IsCompleted());
        EXPECT_EQ(frames, 3);  // 50 ms is the third frame of 1/60 s
        EXPECT_EQ(completedOn, sim.OwnThreadId());
    }
    Engine::BackgroundWork::SetFrameLocked(false);
    Engine::WallClock::UseSystemClock();
    Engine::Runtime::Reset();
}

TEST_F(RemoteConfigSimTest, AHeldFetchCompletesOnlyWhenReleased) {
    RemoteConfigSim sim(folder);
    // A held fetch has no outcome of its own; the one given at release decides how it ends, here
    // as throttled with code 1.
    sim.ScriptFetches({FetchOutcome::Hold});
    auto fetch = sim.FetchAsync(0s);
    EXPECT_FALSE(fetch.IsCompleted());
    EXPECT_EQ(sim.HeldFetchCount(), 1);
    sim.ReleaseHeldFetches(FetchOutcome::Throttled);
    EXPECT_EQ(ErrorCodeOf(fetch), 1);
}

TEST_F(RemoteConfigSimTest, AFetchAndItsActivationWriteTheCacheOnce) {
    const auto cache = folder / RemoteConfigSim::CacheFileName;
    RemoteConfigSim sim(folder);
    sim.SetServerValue("k", "first");
    sim.FetchAsync(0s).Result();
    // A fetch alone writes nothing yet; the file appears with the activation, which spares a write
    // when both follow each other.
    EXPECT_FALSE(std::filesystem::exists(cache));
    EXPECT_TRUE(sim.ActivateAsync().Result());
    EXPECT_TRUE(std::filesystem::exists(cache));
    // With the file deleted, another write would show as a new file. The second activation changes
    // nothing and must not write.
    std::filesystem::remove(cache);
    EXPECT_FALSE(sim.ActivateAsync().Result());
    EXPECT_FALSE(std::filesystem::exists(cache));
}

TEST_F(RemoteConfigSimTest, ARestartFindsTheActiveAndTheFetchedValues) {
    {
        RemoteConfigSim sim(folder);
        sim.SetServerValue("k", "first");
        FetchAndActivate(sim);
        // "second" is fetched but not activated when the sim goes away, so two sets of values have
        // to survive the restart.
        sim.SetServerValue("k", "second");
        sim.FetchAsync(0s).Result();
    }
    RemoteConfigSim restarted(folder);
    EXPECT_EQ(restarted.GetValue("k").StringValue, "first");
    // There has been no fetch since the restart: the values waiting for activation come from the
    // cache.
    EXPECT_TRUE(restarted.ActivateAsync().Result());
    EXPECT_EQ(restarted.GetValue("k").StringValue, "second");
}

TEST_F(RemoteConfigSimTest, TheScriptFileSetsOutcomesAndCompletion) {
    Write(RemoteConfigSim::ScriptFileName,
          R"({"fetchOutcomes":["failure","throttled"],"completion":"thread"})");
    RemoteConfigSim sim(folder);
    auto first = sim.FetchAsync(0s);
    // The script moves completion to the sim's thread, so the status is not settled until the wait
    // is over.
    first.Wait();
    EXPECT_EQ(sim.Info().LastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(ErrorCodeOf(sim.FetchAsync(0s)), 1);
    // The two scripted outcomes are used up, in order, and a fetch beyond the list succeeds.
    sim.FetchAsync(0s).Wait();
    EXPECT_EQ(sim.Info().LastFetchStatus, LastFetchStatus::Success);
}

TEST_F(RemoteConfigSimTest, AValuesFileThatIsNotAnObjectFailsTheFetchAsAnError) {
    // The array is cut short, so the fetch ends with error code 2 instead of going on without
    // server values.
    Write(RemoteConfigSim::ValuesFileName, "[1, 2");
    RemoteConfigSim sim(folder);
    EXPECT_EQ(ErrorCodeOf(sim.FetchAsync(0s)), 2);
    EXPECT_EQ(sim.Info().LastFetchStatus, LastFetchStatus::Failure);
}

TEST_F(RemoteConfigSimTest, FilesNestedTooDeepAreRefusedLikeMalformedOnes) {
    // One hundred thousand levels of brackets, well formed but far deeper than the 256 levels
    // named in the error. Nesting like this can exhaust the stack of a parser that recurses.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    Write(RemoteConfigSim::ValuesFileName, R"({"a":)" + deep + R"(,"b":"1"})");
    // The rest of the cache is plausible, so only the depth can be the reason for ignoring it.
    Write(RemoteConfigSim::CacheFileName, R"({"active":{"a":)" + deep + R"(},"lastFetchStatus":1})");
    RemoteConfigSim sim(folder);
    EXPECT_TRUE(sim.ActiveValues().empty()) << "the cache is ignored";
    auto fetch = sim.FetchAsync(0s);
    EXPECT_EQ(ErrorCodeOf(fetch), 2);
    // The task keeps its error and throws it again on a second call, so the message can be read
    // after the code was checked.
    try {
        fetch.Result();
    } catch (const FirebaseException& e) {
        EXPECT_NE(std::string(e.what()).find("deeper than 256"), std::string::npos) << e.what();
    }
}

TEST_F(RemoteConfigSimTest, TemporaryFilesOfKilledCacheWritesAreRemovedAtStart) {
    // Both endings are six characters long, so length alone cannot separate them: the leftover
    // temporary file goes, while the copy marked ".broken" has to stay.
    Write(std::string(RemoteConfigSim::CacheFileName) + ".aB3xY9", "{");
    Write(std::string(RemoteConfigSim::CacheFileName) + ".broken", "{");
    RemoteConfigSim sim(folder);
    EXPECT_FALSE(fs::exists(folder / (std::string(RemoteConfigSim::CacheFileName) + ".aB3xY9")));
    EXPECT_TRUE(fs::exists(folder / (std::string(RemoteConfigSim::CacheFileName) + ".broken")));
}

// The latency is kept as text so that it can be pasted into the script even where it is too large
// for a signed 64-bit number.
struct LatencyCase {
    const char* name;
    const char* latencyMs;
    bool completesSoon;
};

void PrintTo(const LatencyCase& c, std::ostream* os) {
    *os << c.name;
}

class RemoteConfigSimLatencyTest : public RemoteConfigSimTest,
                                   public ::testing::WithParamInterface<LatencyCase> {};

TEST_P(RemoteConfigSimLatencyTest, AScriptedLatencyIsCutToWhatTheClockHolds) {
    Write(RemoteConfigSim::ScriptFileName,
          std::string(R"({"completion":"thread","latencyMs":)") + GetParam().latencyMs + "}");
    RemoteConfigSim sim(folder);
    auto fetch = sim.FetchAsync(0s);
    // Cases that should not complete use up the full two seconds, and their fetch is still pending
    // when the sim is destroyed.
    const auto until = std::chrono::steady_clock::now() + 2s;
    while (!fetch.IsCompleted() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(fetch.IsCompleted(), GetParam().completesSoon);
}

// A negative latency counts as none. The two huge ones must not overflow when turned into clock
// units: 18446744073709551615 read as a signed 64-bit number would be -1, and the fetch would
// complete at once.
INSTANTIATE_TEST_SUITE_P(Scripts, RemoteConfigSimLatencyTest,
                         ::testing::Values(LatencyCase{"Negative", "-5", true},
                                           LatencyCase{"Short", "10", true},
                                           LatencyCase{"TwoToThe63", "9223372036854775807", false},
                                           LatencyCase{"LargestUnsigned", "18446744073709551615", false}),
                         [](const auto& info) { return info.param.name; });

TEST_F(RemoteConfigSimTest, ScriptedFaultsOfActivationAndLookup) {
    RemoteConfigSim sim(folder);
    sim.FetchAsync(0s).Result();
    sim.FailNextActivation();
    EXPECT_THROW(sim.ActivateAsync().Result(), FirebaseException);
    // The failed activation did not use up the fetched values, and the fault held for one call, so
    // trying again succeeds.
    EXPECT_TRUE(sim.ActivateAsync().Result());

    sim.FailGetValue("k");
    EXPECT_THROW(sim.GetValue("k"), FirebaseException);
    // Passing false lifts the fault for this key.
    sim.FailGetValue("k", false);
    EXPECT_NO_THROW(sim.GetValue("k"));
}

TEST_F(RemoteConfigSimTest, TheJournalListsCallsAndCompletionsInOrder) {
    RemoteConfigSim sim(folder);
    // The journal shows the number of defaults in brackets, here 1. Completions get lines of their
    // own after the call, so the fetch is noted twice, and in this mode it has completed before
    // the activation begins.
    sim.SetDefaultsAsync({{"a", "1"}});
    FetchAndActivate(sim);
    EXPECT_EQ(sim.Journal(), (std::vector<std::string>{"SetDefaultsAsync(1)", "FetchAsync(0)",
                                                       "Fetch:Success", "ActivateAsync", "Activate:true"}));
}

TEST(FirebaseManagerSimTest, AvailabilityIsSetByHand) {
    // The manager starts out available; a test that needs the other state has to switch it off.
    FirebaseManagerSim hub;
    EXPECT_TRUE(hub.Available());
    hub.SetAvailable(false);
    EXPECT_FALSE(hub.Available());
}

}  // namespace
