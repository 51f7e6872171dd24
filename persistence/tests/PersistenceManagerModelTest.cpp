/*
 * Checks when the autosave model flushes after a stage end or a purchase, and that disposing it
 * stops both. The fixture builds a real persistence on a temporary folder and puts fakes in place
 * of the stage, the store and the clock. Tests fire the fakes' events and then move time forward
 * frame by frame, while a handler on OnFlush records the force flag of each flush. The test thread
 * acts as the main thread and lets the worker threads finish before each frame.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/app/Runtime.h"
#include "engine/resources/PlayerPrefs.h"
#include "engine/scene/GameObject.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/threading/MainThread.h"
#include "foundation/threading/TaskRunner.h"
#include "persistence/Persistence.h"
#include "persistence/PersistenceFileManager.h"
#include "persistence/autosave/PersistenceManagerModel.h"
#include "persistence/migrations/VelmoraSaveMigration.h"

namespace {

using namespace std::chrono_literals;

// Exposes the event itself, so a test ends a stage by invoking it.
struct FakeStage final : IStageFinishedSource {
    Engine::Event<>& OnStageFinished() override { return finished; }
    Engine::Event<> finished;
};
struct FakeStore final : Quorvane::IAP::IPurchaseCompleteSource {
    Engine::Event<const std::string&>& OnPurchaseComplete() override { return complete; }
    Engine::Event<const std::string&> complete;
};
// Time stands still unless a test moves it. It starts 20,000 days after the clock's epoch, far
// from zero, so no default time point is mistaken for now.
struct FakeClock final : Quorvane::IDateTimeProvider {
    TimePoint UtcNow() const override { return now; }
    TimePoint Now() const override { return now; }
    TimePoint Today() const override { return now; }
    TimePoint now = TimePoint(std::chrono::hours(24 * 20000));
};
// Gives the coroutine runner a component type that can be attached to a game object, where the
// engine steps it.
class Host : public CoroutineRunnerBehaviour {};

class AutosaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        Quorvane::Threading::MainThread::ResetForTests();
        Quorvane::Threading::MainThread::Initialize();
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("velmora-autosave-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::PlayerPrefs::SetFilePath(folder / "prefs.json");
        Quorvane::Persistence::PersistenceFileManager::Initialize(folder);
        persistence = Quorvane::Persistence::Persistence<GameSaveData>::Builder()
                          .WithMigrations(std::make_unique<VelmoraSaveMigration>())
                          .WithCryptography()
                          .Build<::Persistence>();
        auto load = persistence->Load(SemanticVersion(1, 0, 0), false);
        // The load needs both workers and engine steps to complete, so it is pumped and not simply
        // waited for, which would block the thread it depends on.
        Pump([&] { return load.IsCompleted(); });
        ASSERT_TRUE(load.IsCompletedSuccessfully());
        // Added after the load, so the list holds flushes made from here on.
        persistence->OnFlush().Add([this](bool force) { flushes.push_back(force); });
        host = Engine::GameObject::Create("Host")->AddComponent<Host>();
        model = std::make_unique<PersistenceManagerModel>(*persistence, stage, store, clock, host,
                                                          Quorvane::Threading::TaskRunner::Instance());
    }
    void TearDown() override {
        // The model goes first because it was built on the persistence, the clock and the host.
        // The workers are then left to finish before the persistence itself is destroyed.
        model.reset();
        Quorvane::Threading::TaskRunner::Instance().WaitIdle();
        persistence.reset();
        Quorvane::Threading::MainThread::ResetForTests();
        Engine::Runtime::Reset();
        std::filesystem::remove_all(folder);
    }
    template <class P>
    void Pump(P&& done) {
        // The bound turns a task that never completes into a failed check instead of a test that
        // hangs.
        for (int i = 0; i < 2000 && !done(); ++i) {
            Quorvane::Threading::TaskRunner::Instance().WaitIdle();
            Engine::Runtime::Step();
        }
    }
    // Advances the wall clock and the game together, one 1/60 s frame at a time.
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest frame, so 4.9 seconds give 294 frames even if the
        // product falls just below that.
        for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) {
            clock.now += std::chrono::microseconds(16667);
            Quorvane::Threading::TaskRunner::Instance().WaitIdle();
            Engine::Runtime::Step();
        }
        // One more step without moving the clock, for work that the last frame handed to the
        // workers.
        Quorvane::Threading::TaskRunner::Instance().WaitIdle();
        Engine::Runtime::Step();
    }

    std::filesystem::path folder;
    std::unique_ptr<::Persistence> persistence;
    FakeStage stage;
    FakeStore store;
    FakeClock clock;
    Host* host = nullptr;
    std::unique_ptr<PersistenceManagerModel> model;
    std::vector<bool> flushes;
};

// Nothing may happen by 4.9 s, and exactly one flush must have happened by 6.1 s. The further ten
// seconds show that the wait does not start again by itself.
TEST_F(AutosaveTest, OneStageEndGivesOneForcedFlushFiveToSixSecondsLater) {
    stage.finished.Invoke();
    Seconds(4.9);
    EXPECT_TRUE(flushes.empty());
    Seconds(1.2);
    EXPECT_EQ(flushes, (std::vector<bool>{true}));
    Seconds(10);
    EXPECT_EQ(flushes.size(), 1u);
}

// The purchase comes 3 s into the wait. At 7.5 s, when the stage end alone would already have
// caused a flush, there is still none; it arrives by 9.1 s, which is 6.1 s after the purchase.
TEST_F(AutosaveTest, APurchaseDuringTheWaitMovesTheSaveWithoutASecondOne) {
    stage.finished.Invoke();
    Seconds(3);
    store.complete.Invoke("com.quorvane.velmora.hardcurrency.pack1");
    Seconds(4.5);
    EXPECT_TRUE(flushes.empty());
    Seconds(1.6);
    EXPECT_EQ(flushes.size(), 1u);
}

// The first wait shows that the pending save was cancelled, and the second that the model no
// longer reacts to the event.
TEST_F(AutosaveTest, DisposingDuringTheWaitSavesNothingAndStopsListening) {
    stage.finished.Invoke();
    model->Dispose();
    Seconds(7);
    stage.finished.Invoke();
    Seconds(7);
    EXPECT_TRUE(flushes.empty());
}

}  // namespace
