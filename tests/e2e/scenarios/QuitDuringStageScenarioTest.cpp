// A session that ends at any moment of a played stage, or on the saga map after it, ends cleanly: with a
// cook at the stove, the waiter walking, a dish waiting to be taken, a group deciding, waiting or eating,
// the results coming or shown, and while the map plays its post-stage sequence or waits for the player.
// The stage is played here by the bot, and the session ends at each moment as a test in this process
// ends it; the executable replays the same taps and quits at each moment through its quit path.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/tests/TutorialsDoneSave.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/TestSupport.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/tables/ITableModel.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/kitchen/IWorkshopModel.h"
#include "service/kitchen/WorkerModel.h"
#include "service/waiter/IWaiterModel.h"
#include "tests/e2e/GameProcess.h"
#include "tests/e2e/bot/ScopedListener.h"
#include "tests/e2e/scenarios/ScenarioTest.h"
#include "tests/e2e/scenarios/TapEvents.h"

namespace {

// The player starts the first stage from its node and the pre-stage popup's Play.
constexpr const char* kFirstStageStartTaps = R"([{"type": "tap", "frame": 250, "target": "SagaStage_0"},
                                       {"type": "tap", "frame": 280, "target": "PlayButton"}])";

// The moments a session is ended at, roughly in the order the run reaches them.
const char* const kMoments[] = {
    "a group deciding",
    "the waiter walking",
    "a cook cooking",
    "a dish waiting at its stove",
    "a group waiting for its dish",
    "a group eating",
    "the stage over, its results coming",
    "the result popup",
    "the map's post-stage sequence",
    "the map waiting for the player",
};

/// Whether the output has the line of the frame that tells what happened in it, "frame 12, t=…: what…".
bool Printed(const std::string& out, int frame, const std::string& what) {
    const std::string head = "frame " + std::to_string(frame) + ", t=";
    for (std::size_t at = out.find(head); at != std::string::npos; at = out.find(head, at + 1)) {
        const std::string line = out.substr(at, out.find('\n', at) - at);
        if (line.find(what) != std::string::npos)
            return true;
    }
    return false;
}

/// A moment of the run and the first and last frames it was seen in.
struct Moment {
    std::string name;
    std::function<bool()> now;
    int first = 0;
    int last = 0;

    void Note(int frame) {
        if (!now())
            return;
        if (first == 0)
            first = frame;
        last = frame;
    }
    /// Its first frame, the one after, where what began in the first is under way, and its last.
    std::set<int> QuitFrames() const { return {first, first + 1, last}; }
};

class QuitDuringStageScenarioTest : public ScenarioTest {
protected:
    static ISagaMapManager& Saga() { return *GameSession::Current()->SagaManager(); }

    /// Starts the game, the stage by the scripted taps, and the bot.
    void StartTheStage() {
        StagePlayer::SetPlaying(false);
        start = Engine::ScriptedInput::Parse(kFirstStageStartTaps, "start");
        start->Attach();
        StartGame();
        IStageManagerModel& manager = StageManager();
        starts = std::make_unique<ScopedListener<>>(manager.OnStageStarted(), [this] { started = true; });
        stops = std::make_unique<ScopedListener<>>(manager.OnStageStopped(), [this] { stopped = true; });
        ASSERT_TRUE(Play([&] { return started; }, FramesPerSecond * 10)) << "the taps started no stage";
        startFrame = Engine::Time::frameCount();
        StartBot();
        finishes = std::make_unique<ScopedListener<>>(Saga().OnSagaMapAnimationsFinished(),
                                                      [this] { finished = true; });
        player = StagePlayer::Current();
        moments.clear();
        for (const char* name : kMoments)
            moments.push_back({name, Now(name)});
    }

    /// Plays the stage to its end, leaves its results for the map and plays on until the map waits for
    /// the player, noting each moment's frames; stops early once `until` holds. Whether it got there.
    bool PlayThrough(const std::function<bool()>& until) {
        bool reached = false;
        // Plays until the phase's end or `until`; false when the frames ran out first.
        auto phase = [&](const std::function<bool()>& end, int maxFrames) {
            return Play(
                [&] {
                    for (Moment& moment : moments)
                        moment.Note(Engine::Time::frameCount());
                    reached = until();
                    return reached || end();
                },
                maxFrames);
        };
        const auto secondAfter = [](const Moment& moment) {
            return moment.first > 0 && Engine::Time::frameCount() >= moment.first + FramesPerSecond;
        };
        if (!phase([&] { return stopped; }, FramesPerSecond * 180) || reached)
            return reached;
        stopFrame = Engine::Time::frameCount();
        floorTaps = taps->PlayedTaps();
        bot.reset();
        if (!phase([&] { return secondAfter(Named("the result popup")); }, FramesPerSecond * 10) || reached)
            return reached;
        leaveFrame = Engine::Time::frameCount() + 1;
        leave = Engine::ScriptedInput::Parse("[" + TapEvents::On(leaveFrame, "MapButton") + "]", "leave");
        leave->Attach();
        return phase([&] { return secondAfter(Named("the map waiting for the player")); },
                     FramesPerSecond * 30);
    }

    /// Lets go of what this run holds of the session, before the session goes.
    void ForgetTheRun() {
        starts.reset();
        stops.reset();
        finishes.reset();
        start.reset();
        leave.reset();
        bot.reset();
        taps.reset();
    }
    void TearDown() override {
        ForgetTheRun();
        ScenarioTest::TearDown();
    }

    const Moment& Named(const std::string& name) const {
        return *std::find_if(moments.begin(), moments.end(), [&](const Moment& m) { return m.name == name; });
    }

    std::vector<Moment> moments;
    int startFrame = 0, stopFrame = 0, leaveFrame = 0;
    std::vector<ScreenTapper::Played> floorTaps;

private:
    std::function<bool()> Now(const std::string& name) {
        const auto cooks = [this](WorkerState state, bool cooking) {
            for (IWorkerModel* cook : model->Workshop().WorkerManager().Workers()) {
                const auto* worker = dynamic_cast<const WorkerModel*>(cook);
                if (cook->State() == state && (!cooking || (worker != nullptr && worker->Cooking())))
                    return true;
            }
            return false;
        };
        const auto tables = [this](TableState state) {
            const std::vector<ITableModel*>& all = model->CustomerCentral().Tables();
            return std::any_of(all.begin(), all.end(),
                               [&](ITableModel* table) { return table->State() == state; });
        };
        const auto onTheMap = [this] { return leaveFrame > 0 && Engine::Time::frameCount() >= leaveFrame; };
        const std::map<std::string, std::function<bool()>> all = {
            {"a group deciding", [=, this] { return !stopped && tables(TableState::Deciding); }},
            {"the waiter walking",
             [this] { return !stopped && model->Waiter().State() != WaiterState::Idle; }},
            {"a cook cooking", [=, this] { return !stopped && cooks(WorkerState::Working, true); }},
            {"a dish waiting at its stove",
             [=, this] { return !stopped && cooks(WorkerState::OrderReady, false); }},
            {"a group waiting for its dish",
             [=, this] { return !stopped && tables(TableState::WaitingOrder); }},
            {"a group eating", [=, this] { return !stopped && tables(TableState::Eating); }},
            {"the stage over, its results coming", [this] { return stopped && !player->ResultsReady(); }},
            {"the result popup", [=, this] { return player->ResultsReady() && !onTheMap(); }},
            {"the map's post-stage sequence", [=, this] { return onTheMap() && !finished; }},
            {"the map waiting for the player", [this] { return finished; }},
        };
        return all.at(name);
    }

    std::unique_ptr<Engine::ScriptedInput> start, leave;
    std::unique_ptr<ScopedListener<>> starts, stops, finishes;
    StagePlayer* player = nullptr;
    bool started = false, stopped = false, finished = false;
};

class QuitInProcessTest : public QuitDuringStageScenarioTest,
                          public ::testing::WithParamInterface<const char*> {
protected:
    // The session ends as every test in this process ends it, and logs no error on the way.
    void TearDown() override {
        std::vector<std::string> errors;
        const int listener = Engine::Debug::AddListener([&](const Engine::LogEntry& entry) {
            if (entry.type == Engine::LogType::Error || entry.type == Engine::LogType::Exception)
                errors.push_back(entry.message);
        });
        QuitDuringStageScenarioTest::TearDown();
        Engine::Debug::RemoveListener(listener);
        EXPECT_TRUE(errors.empty()) << errors.size() << " errors, the first: " << errors.front();
    }
};

TEST_P(QuitInProcessTest, ASessionEndedAtTheMomentEndsCleanly) {
    ASSERT_NO_FATAL_FAILURE(StartTheStage());
    const Moment& moment = Named(GetParam());
    // A frame into the moment: the tap that began it, if one did, has been released, as a player's is.
    ASSERT_TRUE(PlayThrough([&] { return moment.first > 0 && Engine::Time::frameCount() > moment.first; }))
        << "the run ended first";
    ASSERT_GT(moment.first, 0) << "the moment was never seen";
}

INSTANTIATE_TEST_SUITE_P(Moments, QuitInProcessTest, ::testing::ValuesIn(kMoments), [](const auto& info) {
    std::string name;
    bool upper = true;
    for (const char c : std::string(info.param)) {
        if (c == '\'')
            continue;
        if (std::isalpha(static_cast<unsigned char>(c)))
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = !std::isalpha(static_cast<unsigned char>(c));
    }
    return name;
});

TEST_F(QuitDuringStageScenarioTest, TheExecutableQuittingAtEachMomentExitsCleanly) {
    // In this process: the frames of each moment, and the bot's taps, which the executable replays.
    ASSERT_NO_FATAL_FAILURE(StartTheStage());
    ASSERT_TRUE(PlayThrough([] { return false; })) << "the run did not reach the map waiting for the player";
    std::map<int, std::string> quits;  // frame, moment
    for (const Moment& moment : moments) {
        ASSERT_GT(moment.first, 0) << moment.name << " was never seen";
        for (int frame : moment.QuitFrames())
            quits.emplace(frame, moment.name);
    }
    std::string events = std::string(kFirstStageStartTaps);
    events.pop_back();
    for (const ScreenTapper::Played& tap : floorTaps)
        events += ", " + TapEvents::At(tap.frame, tap.point);
    events += ", " + TapEvents::On(leaveFrame, "MapButton") + "]";
    const std::filesystem::path input = dataDir / "taps.json";
    Testing::WriteFile(input, events);

    const std::vector<std::pair<int, std::string>> jobs(quits.begin(), quits.end());
    std::atomic<std::size_t> next = 0;
    std::mutex mutex;
    std::vector<std::string> failures;
    auto worker = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const auto& [frame, moment] = jobs[i];
            const std::filesystem::path folder = dataDir / ("quit-" + std::to_string(frame));
            Testing::PlantTutorialsDoneSave(folder);
            E2e::RunOptions options;
            options.timeout = std::chrono::seconds(120);
            const E2e::GameRun run = E2e::RunHeadless(
                folder, {"--frames", std::to_string(frame), "--input", input.string()}, options);
            // The replay follows this process's run, or the moment it quits at is not the one noted.
            std::string wrong = E2e::ErrorLines(run);
            if (!Printed(run.out, startFrame, "stage 0 started"))
                wrong += "    the stage did not start in frame " + std::to_string(startFrame) + "\n";
            if (frame >= stopFrame ? !Printed(run.out, stopFrame, "stage 0 ended")
                                   : run.out.find("stage 0 ended") != std::string::npos)
                wrong += "    the stage did not end in frame " + std::to_string(stopFrame) + "\n";
            if (run.timedOut || run.exitCode != 0 || !wrong.empty()) {
                std::lock_guard lock(mutex);
                failures.push_back("frame " + std::to_string(frame) + " (" + moment + "): exit " +
                                   std::to_string(run.exitCode) + (run.timedOut ? " (timed out)" : "") +
                                   "\n" + wrong);
            }
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
    };
    // Three runs at a time: each is a whole process, and the other suites run beside this one.
    std::thread second(worker), third(worker);
    worker();
    second.join();
    third.join();

    std::string report;
    for (const std::string& failure : failures)
        report += failure;
    EXPECT_TRUE(failures.empty()) << failures.size() << " of " << jobs.size() << " quits went wrong:\n"
                                  << report;
}

}  // namespace
