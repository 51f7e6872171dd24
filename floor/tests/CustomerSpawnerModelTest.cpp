/*
 * Checks when the spawner brings groups, what holds or hurries it, and which wave entries the
 * selector hands it. The fixture builds a spawner over one pool of waves, opens the wave and
 * records each group with the engine time of its spawn, so tests can compare moments as well as
 * counts. Tests of the spawner move time on in seconds or frames, while those of the selector need
 * no time and call it directly. Random choices come from a script in both, so the expected order
 * of waves is fixed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "floor/spawning/CustomerSpawnerModel.h"
#include "floor/spawning/SpawnSelectorModel.h"
#include "floor/tests/LineTestSupport.h"
#include "foundation/providers/TimeProvider.h"

namespace {

using namespace FloorTesting;

/// A random provider that answers each int draw from a script, then 0.
class ScriptedRandom final : public Quorvane::IRandomProvider {
public:
    explicit ScriptedRandom(std::vector<int> draws) : draws(std::move(draws)) {}
    float Value() override { return 0; }
    // Maps the scripted number into the half-open range from a to b: a draw of 5 for 0 to 4 gives
    // 0 + 5 % 4 = 1. An empty range returns a without dividing by zero, though it still uses up a
    // draw. Scripted numbers must not be negative, since the remainder would then fall below a.
    int Range(int a, int b) override {
        // Kept so that a test can check how many choices were offered, whatever was drawn.
        ranges.push_back(b);
        const int draw = next < draws.size() ? draws[next++] : 0;
        return b <= a ? a : a + draw % (b - a);
    }
    float Range(float a, float) override { return a; }
    Engine::Vector3 Range(const Engine::Vector3& a, const Engine::Vector3&) override { return a; }
    std::vector<int> ranges;

private:
    std::vector<int> draws;
    size_t next = 0;
};

GroupSpawnEntrySettings Entry(float delay, int size = 1, MatchColor color = MatchColor::Neutral) {
    return GroupSpawnEntrySettings(delay, size, 1, 0, color);
}

WaveEntrySettings Wave(int id, std::vector<GroupSpawnEntrySettings> groups) {
    return WaveEntrySettings(id, std::move(groups));
}

// Only the difficulty varies. Each call makes a new object, so a test that compares stages by
// address has to keep the pointer.
SettingsRef<IStageSettings> Stage(int difficulty) {
    return std::make_shared<StageSettings>(0, StageGoalSettings{}, StageConstraintSettings{}, difficulty, 1,
                                           0, std::vector<TableStageSettings>{});
}

class SpawnerTest : public GroupTest {
protected:
    void TearDown() override {
        // The spawner uses the selector's settings and random provider, which are members here, so
        // it is released while they still exist.
        spawner.reset();
        spawned.clear();
        GroupTest::TearDown();
    }
    /// A spawner over one pool holding these waves, the stage of difficulty 0 loaded and the wave open.
    void Build(std::vector<WaveEntrySettings> waves, std::vector<int> draws = {}) {
        // Stored in a member because the selector is built on it and goes on being asked after
        // this function has returned.
        waveSettings = MapWaveSettings(MapId::Restaurant1, {WavePoolEntrySettings(0, std::move(waves))});
        selectorRandom = std::make_unique<ScriptedRandom>(std::move(draws));
        spawner = std::make_unique<CustomerSpawnerModel>(
            *groupFactory, *central, Quorvane::TimeProvider::Instance(), *host,
            std::make_unique<SpawnSelectorModel>(waveSettings, *selectorRandom));
        spawner->OnCustomerSpawn().Add([this](std::shared_ptr<ICustomerGroupModel> group) {
            spawned.push_back({Engine::Time::time(), group});
        });
        spawner->LoadStage(Stage(0));
        spawner->StartWave();
    }
    /// Seconds from `since` to the spawn of group `index`.
    float SpawnedAfter(size_t index, float since) const { return spawned.at(index).time - since; }

    // The engine time is read in the spawn event itself, so it is the moment of the spawn and not
    // that of the check.
    struct Spawn {
        float time;
        std::shared_ptr<ICustomerGroupModel> group;
    };
    MapWaveSettings waveSettings;
    std::unique_ptr<ScriptedRandom> selectorRandom;
    std::unique_ptr<CustomerSpawnerModel> spawner;
    std::vector<Spawn> spawned;
};

// Delays are added up from spawn to spawn: the groups come at about 2 s and 5 s, both within the
// 5.2 s run, and the third would come only at 65 s. The margin of one and a half frames allows for
// time that moves in whole frames.
TEST_F(SpawnerTest, EachGroupComesItsDelayAfterThePreviousOneStartingOneFrameAfterPlay) {
    Build({Wave(1, {Entry(2), Entry(3), Entry(60)})});
    const float play = Engine::Time::time();
    spawner->StartSpawn();
    Seconds(5.2f);
    ASSERT_EQ(spawned.size(), 2u);
    const float frame = 1.0f / 60.0f;
    EXPECT_NEAR(SpawnedAfter(0, play), frame + 2, 1.5f * frame);
    EXPECT_NEAR(spawned[1].time - spawned[0].time, 3, 1.5f * frame);
    EXPECT_EQ(spawner->CustomersSpawned(), 2);
    EXPECT_EQ(spawned[0].group->SpawnedOrder(), 0);
    EXPECT_EQ(spawned[1].group->SpawnedOrder(), 1);
}

// The time already run is kept during the hold. Halfway through, 1.5 s of the 3 s remain, so the
// group must come between 1.45 s and 2.05 s after the release. Starting again from zero would take
// 3 s, and running on during the hold would bring it at once.
TEST_F(SpawnerTest, ADelayHeldByAFullLineOrAFreezeRunsOnlyWhileSpawningIsAllowed) {
    struct Case {
        const char* name;
        float runBeforeHold;  // seconds of the 3 s delay that run before the hold
        bool freeze;
    };
    const std::vector<Case> cases = {
        {"a full line from the start", 0, false},
        {"a full line halfway", 1.5f, false},
        {"a tutorial's freeze halfway", 1.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spawned.clear();
        Build({Wave(1, {Entry(3), Entry(60)})});
        // In the first case Stop is called here and again after the run of 0 s, yet a single
        // Continue releases the spawner, so stops do not add up.
        if (c.runBeforeHold == 0)
            spawner->Stop();
        spawner->StartSpawn();
        Seconds(c.runBeforeHold);
        if (c.freeze)
            spawner->FreezeAutoSpawn();
        else
            spawner->Stop();
        // Much longer than the whole delay, so a delay that ran on in secret would have produced a
        // group.
        Seconds(10);
        EXPECT_TRUE(spawned.empty());
        const float released = Engine::Time::time();
        if (c.freeze)
            spawner->UnfreezeAutoSpawn();
        else
            spawner->Continue();
        Seconds(4);
        ASSERT_EQ(spawned.size(), 1u);
        const float remaining = 3 - c.runBeforeHold;
        EXPECT_GE(SpawnedAfter(0, released), remaining - 0.05f);
        EXPECT_LE(SpawnedAfter(0, released), remaining + 0.55f);
    }
}

// The wave is finished 1 s into a delay of 2 s, which drops the pending group. StartSpawn alone
// then has no effect. After StartWave a full delay runs again, and 2.5 s is enough for one group
// but not for the second at 4 s.
TEST_F(SpawnerTest, FinishingTheWaveStopsTheRoutineAndOnlyANewWaveLetsItStartAgain) {
    Build({Wave(1, {Entry(2), Entry(2)})});
    spawner->StartSpawn();
    Seconds(1);
    spawner->FinishWave();
    Seconds(3);
    EXPECT_TRUE(spawned.empty());
    spawner->StartSpawn();
    Seconds(3);
    EXPECT_TRUE(spawned.empty()) << "StartSpawn after FinishWave without StartWave";
    spawner->StartWave();
    spawner->StartSpawn();
    Seconds(2.5f);
    EXPECT_EQ(spawned.size(), 1u);
}

// The forced group comes although 29 s of its delay remain and the spawner is stopped. The next
// entry has a delay of 0 and follows in the same frame, while the third waits its own 30 s.
TEST_F(SpawnerTest, ForceSpawnEndsTheRunningDelayAndADelayOfZeroSpawnsWithThePreviousGroup) {
    Build({Wave(1, {Entry(30), Entry(0), Entry(30)})});
    spawner->StartSpawn();
    Seconds(1);
    spawner->Stop();
    spawner->ForceSpawn();
    Frames(2);
    ASSERT_EQ(spawned.size(), 2u) << "the forced group and the one of delay 0 after it";
    EXPECT_EQ(spawned[0].time, spawned[1].time);
}

// The routine turns a size of 6 into 4 and a size of 0 into 1. A direct call keeps the 6, so its
// caller must pick a size that fits a table.
TEST_F(SpawnerTest, GroupSizesAreClampedToTheLargestTableOnlyWhenTheRoutineSpawns) {
    Build({Wave(1, {Entry(0, 6), Entry(0, 0, MatchColor::Red), Entry(60)})});
    spawner->StartSpawn();
    Frames(2);
    ASSERT_EQ(spawned.size(), 2u);
    EXPECT_EQ(spawned[0].group->GroupSize(), 4);
    EXPECT_EQ(spawned[1].group->GroupSize(), 1);
    EXPECT_EQ(spawned[1].group->Color(), MatchColor::Red);

    spawned.clear();
    auto direct = spawner->SpawnCustomer(6, 2, 1, MatchColor::Blue, nullptr);
    EXPECT_EQ(direct->GroupSize(), 6);
    EXPECT_EQ(direct->Color(), MatchColor::Blue);
    GeneralBalanceSettings tutorial(5, 9);
    auto simple = spawner->SpawnCustomer(2, &tutorial);
    EXPECT_EQ(simple->GroupSize(), 2);
    EXPECT_EQ(simple->Color(), MatchColor::Neutral);
    ASSERT_EQ(spawned.size(), 2u);
    // The event carries the same object the call returns, so a listener and the caller share one
    // group.
    EXPECT_EQ(spawned[0].group, direct);
    EXPECT_EQ(spawned[1].group, simple);
}

// Two of the four entries are used up before the wave ends. The continue goes back to the first
// entry, so the sizes are 1, 2, 3 and not 3, 4, and the count of spawned groups starts over as
// well, giving 3 and not 5.
TEST_F(SpawnerTest, AContinueSpawnsItsGroupsFromTheWavesStartWithTheWaveFinishedAndIgnoresAFreeze) {
    Build({Wave(1, {Entry(0.5f, 1), Entry(0.5f, 2), Entry(0.5f, 3), Entry(0.5f, 4)})});
    spawner->StartSpawn();
    Seconds(1.2f);
    ASSERT_EQ(spawned.size(), 2u);
    spawner->FinishWave();
    spawner->FreezeAutoSpawn();
    // A stop given before the continue does not hold it, whereas one given after it does, as the
    // next test shows.
    spawner->Stop();
    spawned.clear();
    spawner->ContinueSpawn(3);
    EXPECT_TRUE(spawner->WaveFinished());
    Seconds(5);
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_EQ(spawned[0].group->GroupSize(), 1);
    EXPECT_EQ(spawned[1].group->GroupSize(), 2);
    EXPECT_EQ(spawned[2].group->GroupSize(), 3);
    EXPECT_EQ(spawner->CustomersSpawned(), 3);
}

// After 3 s without room the group still needs its full 1 s once there is room, so the delay had
// not begun during the wait.
TEST_F(SpawnerTest, AContinueWaitsForRoomInTheLineBeforeEachDelay) {
    Build({Wave(1, {Entry(1), Entry(1)})});
    spawner->ContinueSpawn(1);
    spawner->Stop();
    Seconds(3);
    EXPECT_TRUE(spawned.empty());
    const float room = Engine::Time::time();
    spawner->Continue();
    Seconds(2);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_NEAR(SpawnedAfter(0, room), 1, 0.05f);
}

// One draw is used for each wave opened, not for each group, so `draws` is usually shorter than
// `expectedSizes`.
struct Selection {
    const char* name;
    int difficulty;
    std::vector<int> draws;
    std::vector<int> expectedSizes;  // the sizes of the entries GetNext returns, in order
};

TEST(SpawnSelectorTest, StagesDrawWavesOfTheirDifficultysPoolAndANewWaveAfterTheLastGroup) {
    // Pools of difficulty 3 and 5; the sizes name the entries: wave w of pool p has sizes 10p + w.
    const auto wave = [](int size, int groups) {
        return WaveEntrySettings(
            size, std::vector<GroupSpawnEntrySettings>(static_cast<size_t>(groups),
                                                       GroupSpawnEntrySettings(1, size, 1, 0, {})));
    };
    const MapWaveSettings settings(MapId::Restaurant1,
                                   {WavePoolEntrySettings(3, {wave(0, 2), wave(1, 1)}),
                                    WavePoolEntrySettings(5, {wave(10, 1), wave(11, 2)})});
    // In the first case draw 0 opens wave 0 with its two groups, draw 1 opens wave 1 with one, and
    // draw 0 opens wave 0 again: 0, 0, 1, 0. Difficulty 9 matches no pool and falls back to the
    // first in the list, whose waves have sizes 0 and 1.
    const std::vector<Selection> cases = {
        {"the first wave of the difficulty's pool, then a random one", 3, {0, 1, 0}, {0, 0, 1, 0}},
        {"the second pool", 5, {1, 0, 1}, {11, 11, 10, 11}},
        {"an unknown difficulty uses pool 0", 9, {1, 0}, {1, 0, 0}},
        {"the same wave may be drawn again", 5, {0, 0}, {10, 10}},
    };
    for (const Selection& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom random(c.draws);
        SpawnSelectorModel selector(settings, random);
        EXPECT_EQ(selector.ActiveStage(), nullptr);
        auto stage = Stage(c.difficulty);
        selector.LoadStage(stage);
        EXPECT_EQ(selector.ActiveStage(), stage.get());
        std::vector<int> sizes;
        for (size_t i = 0; i < c.expectedSizes.size(); ++i)
            sizes.push_back(selector.GetNext().GroupSize());
        EXPECT_EQ(sizes, c.expectedSizes);
        // Both pools hold two waves, so an upper bound of 2 each time shows that the choice covers
        // the whole pool, including the wave just finished.
        for (int range : random.ranges)
            EXPECT_EQ(range, 2) << "each draw is over the pool's two waves";
    }
}

// After two of three entries, Reset makes the next one size 1 again instead of 3. Missing data is
// reported at different moments: without pools LoadStage throws, while a wave without groups loads
// and throws only when a group is asked for.
TEST(SpawnSelectorTest, ResetStartsTheWaveAgainAndEmptyDataIsAnErrorNotARead) {
    const MapWaveSettings settings(
        MapId::Restaurant1,
        {WavePoolEntrySettings(0, {WaveEntrySettings(1, {Entry(1, 1), Entry(1, 2), Entry(1, 3)})})});
    ScriptedRandom random({});
    SpawnSelectorModel selector(settings, random);
    selector.LoadStage(Stage(0));
    selector.GetNext();
    selector.GetNext();
    selector.Reset();
    EXPECT_EQ(selector.GetNext().GroupSize(), 1);

    const MapWaveSettings noPools(MapId::Restaurant1, {});
    SpawnSelectorModel empty(noPools, random);
    EXPECT_THROW(empty.LoadStage(Stage(0)), Quorvane::InvalidOperationException);
    const MapWaveSettings noGroups(MapId::Restaurant1,
                                   {WavePoolEntrySettings(0, {WaveEntrySettings(1, {})})});
    SpawnSelectorModel hollow(noGroups, random);
    hollow.LoadStage(Stage(0));
    EXPECT_THROW(hollow.GetNext(), Quorvane::InvalidOperationException);
}

}  // namespace
