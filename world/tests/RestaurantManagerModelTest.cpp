/*
 * Tests how a pool of stars pays for restaurants along a path of stages, first over a scripted
 * stage manager and then over the real one. Doubles and listeners append strings to a shared log,
 * so one comparison checks both what was reported and in which order. Each fixture's Start sets
 * the saved state, builds the model, attaches listeners and then initializes it. The pool is the
 * star total minus the last goal of each unlocked restaurant, and the next locked restaurant holds
 * what the pool contains.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "economy/tests/UpgradeManagerDouble.h"
#include "engine/testing/TestSupport.h"
#include "online/tests/AnalyticsManagerDouble.h"
#include "service/stage/StageModelFactory.h"
#include "service/tests/StageManagerFixture.h"
#include "service/tests/StageManagerModelDouble.h"
#include "ui/tests/BottomBarTestSupport.h"
#include "world/restaurants/RestaurantManagerModel.h"
#include "world/restaurants/RestaurantModel.h"
#include "world/restaurants/RestaurantModelFactory.h"
#include "world/tests/TutorialModelDouble.h"

namespace {

using Log = std::vector<std::string>;

/// The stage manager as the restaurants see it: real stage models, a star total and its two events.
class StageManagerDouble final : public Testing::StageManagerModelDouble {
public:
    // The data vector gets its full size here and does not grow later, so references to its
    // elements stay valid. One settings object with a single goal serves all the stages, because
    // these tests award stars through Acquire instead of playing a stage.
    explicit StageManagerDouble(int stageCount) : data(static_cast<std::size_t>(stageCount)) {
        auto settings = std::make_shared<StageSettings>(
            0, StageGoalSettings(StageGoalType::ServeCustomer, {1}), StageConstraintSettings(0, 5), 0, 1, 0,
            std::vector<TableStageSettings>{});
        for (int i = 0; i < stageCount; ++i) {
            data[static_cast<std::size_t>(i)] = StageData(i);
            owned.push_back(StageModelFactory().Create(data[static_cast<std::size_t>(i)], settings));
            // The list that the model reads holds plain pointers, while owned keeps the stage
            // models alive. Both are filled in id order, so Stages()[6] is stage 6.
            stages.push_back(owned.back().get());
        }
    }

    /// A stage beat its stored stars by `gain`.
    void Acquire(int gain) {
        // The total is raised before the event, so a listener that reads it during the call
        // already sees the gain.
        currentStars += gain;
        starsAcquired.Invoke(gain);
    }

private:
    // Declared before owned, so the stage models are destroyed before the data they were created
    // from.
    std::vector<StageData> data;
    std::vector<std::unique_ptr<IStageModel>> owned;
};

class Analytics final : public Testing::AnalyticsManagerDouble {
public:
    explicit Analytics(Log& log) : log(log) {}
    void RestaurantUpgraded(int restaurantId, int level) override {
        // The restaurant id comes first and the level reached second, so restaurant_upgrade_2_2
        // means restaurant 2 at level 2.
        log.push_back("restaurant_upgrade_" + std::to_string(restaurantId) + "_" + std::to_string(level));
    }
    void UnlockRestaurantButton() override { log.emplace_back("popup_unlock_restaurant level_button"); }
    void UnlockRestaurantProgressBar() override { log.emplace_back("popup_unlock_restaurant level_bar"); }

private:
    Log& log;
};

using Tutorial = Testing::TutorialModelDouble;

class Toast final : public IToastModel {
public:
    explicit Toast(Log& log) : log(log) {}
    Engine::Event<const Engine::Vector3&, const std::string&>& OnShowLocalizedMessage() override {
        return shown;
    }
    // The position is dropped and the shown event is not raised, so a toast leaves just its term
    // in the log.
    void ShowLocalizedMessage(const Engine::Vector3&, const std::string& term) override {
        log.push_back("toast " + term);
    }

private:
    Log& log;
    Engine::Event<const Engine::Vector3&, const std::string&> shown;
};

class Click final : public IButtonClickSoundEffect {
public:
    explicit Click(Log& log) : log(log) {}
    bool PlayButtonClick() override {
        log.emplace_back("click");
        return true;
    }

private:
    Log& log;
};

std::string Name(const IRestaurantModel* restaurant) {
    return std::to_string(restaurant->RestaurantId());
}

/// Writes what stage `s` is told about its restaurant's lock into the log.
void FollowStage(Log& log, IStageModel& stage, std::size_t s) {
    stage.OnLockedRestaurantProgress().Add([&log, s](int current, int objective) {
        log.push_back("stage " + std::to_string(s) + " told " + std::to_string(current) + " of " +
                      std::to_string(objective));
    });
    stage.OnRestaurantUnlocked().Add(
        [&log, s] { log.push_back("stage " + std::to_string(s) + " unlocked"); });
}

std::vector<int> StarsHeld(const IRestaurantManagerModel& manager) {
    std::vector<int> held;
    for (IRestaurantModel* r : manager.Restaurants())
        held.push_back(r->Stars());
    return held;
}

std::vector<int> Levels(const IRestaurantManagerModel& manager) {
    std::vector<int> levels;
    for (IRestaurantModel* r : manager.Restaurants())
        levels.push_back(r->Level());
    return levels;
}

/// Three restaurants starting at stages 0, 3 and 6, with goals [5], [4, 8, 12, 16] and [10, 20, 30, 40].
class RestaurantManagerModelTest : public ::testing::Test {
protected:
    // The star total and the saved highest restaurant must be set before the model is built and
    // initialized, since the pool and levels are worked out from them.
    RestaurantManagerModel& Start(int stars, int highestUnlocked) {
        stageManager.currentStars = stars;
        data.HighestUnlockedRestaurant = highestUnlocked;
        manager = std::make_unique<RestaurantManagerModel>(data, stageManager, settings,
                                                           std::make_unique<RestaurantModelFactory>(),
                                                           analytics, tutorial, toast, click);
        // Restaurants are reported while Initialize runs, so listeners attached after that call
        // would miss the three "added" entries.
        manager->OnRestaurantAdded().Add([this](IRestaurantModel* r) { log.push_back("added " + Name(r)); });
        manager->OnLockedRestaurantSelected().Add(
            [this](IRestaurantModel* r) { log.push_back("selected " + Name(r)); });
        manager->OnStarsAcquired().Add([this] { log.emplace_back("stars acquired"); });
        manager->OnHighestUnlockedRestaurantIncreased().Add(
            [this] { log.emplace_back("highest increased"); });
        manager->OnRestaurantUnlocked().Add([this] { log.emplace_back("restaurant unlocked"); });
        manager->OnLockUpdate().Add(
            [this](bool lock) { log.push_back(std::string("lock ") + (lock ? "on" : "off")); });
        for (std::size_t s = 0; s < stageManager.Stages().size(); ++s)
            FollowStage(log, *stageManager.Stages()[s], s);
        manager->Initialize();
        return *manager;
    }
    // Usable between Start and Dispose, because disposing empties the restaurant list.
    IRestaurantModel& Restaurant(int i) { return *manager->Restaurants()[static_cast<std::size_t>(i)]; }
    // The leading colons are needed because this member hides the free function of the same name.
    std::vector<int> StarsHeld() const { return ::StarsHeld(*manager); }
    std::vector<int> Levels() const { return ::Levels(*manager); }

    // Declared ahead of the doubles that keep a reference to it, so it is built before them and
    // destroyed after them.
    Log log;
    StageManagerDouble stageManager{9};
    // The arguments are the id, the starting stage, the cloud offset and the star goals. A
    // restaurant's last goal is also its price, so these cost 5, 16 and 40 stars.
    StageTesting::RestaurantList settings{{RestaurantSettings(0, 0, 2, {5}),
                                           RestaurantSettings(1, 3, 2, {4, 8, 12, 16}),
                                           RestaurantSettings(2, 6, 2, {10, 20, 30, 40})}};
    RestaurantManagerData data;
    Analytics analytics{log};
    Tutorial tutorial;
    Toast toast{log};
    Click click{log};
    // Declared last so that it is destroyed first, while the data, stage manager and doubles it
    // was given still exist.
    std::unique_ptr<RestaurantManagerModel> manager;
};

TEST_F(RestaurantManagerModelTest, StarsPayForUnlocksInPathOrderAndTheNextRestaurantFollowsThePool) {
    RestaurantManagerModel& model = Start(21, 0);
    EXPECT_EQ(log, (Log{"added 0", "added 1", "added 2"}))
        << "levels reached while initializing are not reported";
    // Restaurant 0 is unlocked from the start and takes its 5 stars, which leaves 21 - 5 = 16.
    // Restaurant 1 holds those 16, reaches all four goals and is at its maximum level while still
    // locked.
    EXPECT_EQ(model.RemainingStars(), 16);
    EXPECT_EQ(StarsHeld(), (std::vector<int>{5, 16, 0}));
    EXPECT_EQ(Levels(), (std::vector<int>{1, 4, 0}));
    EXPECT_FALSE(Restaurant(0).Locked());
    EXPECT_TRUE(Restaurant(1).Locked());
    EXPECT_TRUE(Restaurant(1).MaxLevel());
    EXPECT_TRUE(Restaurant(2).Locked());
    EXPECT_EQ(model.GetNextRestaurantIndex(), 1);

    log.clear();
    model.UpdateNextRestaurant();
    // Updating repeats the current progress to the first stage of the next restaurant, here stage
    // 3, and changes no stars.
    EXPECT_EQ(log, (Log{"stage 3 told 16 of 16"}));

    log.clear();
    model.UnlockNextRestaurant();
    // The order matters to listeners: the saved highest index rises first, then the opened stage
    // hears of it, then the following restaurant's stage gets its progress, and the general event
    // closes the sequence.
    EXPECT_EQ(log,
              (Log{"highest increased", "stage 3 unlocked", "stage 6 told 0 of 40", "restaurant unlocked"}));
    EXPECT_EQ(data.HighestUnlockedRestaurant, 1);
    // Restaurant 1 costs its last goal, so 16 - 16 leaves nothing for restaurant 2 to hold.
    EXPECT_EQ(model.RemainingStars(), 0);
    EXPECT_FALSE(Restaurant(1).Locked());
    EXPECT_EQ(Levels(), (std::vector<int>{1, 4, 0}));

    log.clear();
    stageManager.Acquire(25);
    // A gain of 25 passes the goals 10 and 20 at once, yet one upgrade is reported, with the final
    // level 2. The stage hears its progress before the model's own event is raised.
    EXPECT_EQ(log, (Log{"restaurant_upgrade_2_2", "stage 6 told 25 of 40", "stars acquired"}));
    EXPECT_EQ(Restaurant(2).Level(), 2);
    EXPECT_EQ(model.RemainingStars(), 25);
}

TEST_F(RestaurantManagerModelTest, TheModelUnlocksTheNextRestaurantEvenWhenThePoolFallsShortOfItsPrice) {
    RestaurantManagerModel& model = Start(20, 0);
    ASSERT_EQ(model.RemainingStars(), 15);
    log.clear();
    model.UnlockNextRestaurant();
    EXPECT_EQ(data.HighestUnlockedRestaurant, 1) << "the popup is the gate, not the model";
    // With 20 stars the pool is 20 - 5 = 15, and paying 16 takes it to -1. Callers that need the
    // full price must check it before they call UnlockNextRestaurant.
    EXPECT_EQ(model.RemainingStars(), -1);
    EXPECT_FALSE(Restaurant(1).Locked());
}

// One saved state and what it must give after Initialize; the test then adds five stars to the
// same state.
struct StarStateCase {
    const char* name;
    int stars;
    // The saved index before Start, which may be negative; highestAfter is the value the model
    // leaves in the data.
    int highestSaved;
    int pool;
    std::vector<int> held;
    std::vector<int> levels;
    // Index of the restaurant that follows the pool, or -1 when all are unlocked.
    int next;
    int highestAfter;
};

class RestaurantStarStateTest : public RestaurantManagerModelTest,
                                public ::testing::WithParamInterface<StarStateCase> {};

TEST_P(RestaurantStarStateTest, UnlockedRestaurantsPayBeforeTheNextOneHoldsThePool) {
    const StarStateCase& c = GetParam();
    RestaurantManagerModel& model = Start(c.stars, c.highestSaved);
    EXPECT_EQ(model.RemainingStars(), c.pool);
    EXPECT_EQ(StarsHeld(), c.held);
    EXPECT_EQ(Levels(), c.levels);
    EXPECT_EQ(model.GetNextRestaurantIndex(), c.next);
    EXPECT_EQ(data.HighestUnlockedRestaurant, c.highestAfter);

    stageManager.Acquire(5);
    // No case lets these five stars unlock a restaurant, so the whole gain goes to the pool.
    EXPECT_EQ(model.RemainingStars(), c.pool + 5);
    std::vector<int> held = c.held;
    // With no next restaurant there is no entry to change, and -1 must not be used as an index. In
    // the case TwoUnlocked the third entry goes from 9 to 14.
    if (c.next != -1)
        held[static_cast<std::size_t>(c.next)] = c.pool + 5;
    EXPECT_EQ(StarsHeld(), held) << "only the next restaurant follows the pool";
}

// The pools follow from the prices 5, 16 and 40: 0 - 5 = -5, 30 - 5 - 16 = 9, and 70 - 5 - 16 - 40
// = 9. A saved highest of -3 is raised to 0, so 21 stars again give 16. A negative pool is passed
// on unchanged, which is why the next restaurant can hold -5 at level 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, RestaurantStarStateTest,
    ::testing::Values(StarStateCase{"FreshSaveStartsBelowZero", 0, 0, -5, {5, -5, 0}, {1, 0, 0}, 1, 0},
                      StarStateCase{"TwoUnlocked", 30, 1, 9, {5, 16, 9}, {1, 4, 0}, 2, 1},
                      StarStateCase{"AllUnlocked", 70, 2, 9, {5, 16, 40}, {1, 4, 4}, -1, 2},
                      StarStateCase{
                          "NegativeSavedHighestIsTheFirst", 21, -3, 16, {5, 16, 0}, {1, 4, 0}, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RestaurantManagerModelTest, ThePlayerAsksToUnlockByTappingALockedStageOrTheProgressWidget) {
    RestaurantManagerModel& model = Start(21, 0);
    log.clear();
    // Stage 6 belongs to restaurant 2 although restaurant 1 is next, so a tap selects the tapped
    // stage's restaurant. It also plays the click, which the widget path below does not.
    stageManager.Stages()[6]->Select();
    EXPECT_EQ(log, (Log{"selected 2", "click", "popup_unlock_restaurant level_button"}))
        << "also when not next";

    log.clear();
    model.DisplayNextUnlockableRestaurant();
    EXPECT_EQ(log, (Log{"selected 1", "popup_unlock_restaurant level_bar"}));

    // The first unlock brings the pool to 0, the 40 new stars match restaurant 2's price, and the
    // second unlock leaves no next restaurant. The three calls that follow must then do nothing.
    model.UnlockNextRestaurant();
    stageManager.Acquire(40);
    model.UnlockNextRestaurant();
    ASSERT_EQ(model.GetNextRestaurantIndex(), -1);
    log.clear();
    model.DisplayNextUnlockableRestaurant();
    model.UnlockNextRestaurant();
    model.UpdateNextRestaurant();
    EXPECT_TRUE(log.empty()) << "no next restaurant";
    EXPECT_EQ(data.HighestUnlockedRestaurant, 2);
}

TEST_F(RestaurantManagerModelTest, TheSagaMapAndTheUpgradeButtonsReachTheirListeners) {
    RestaurantManagerModel& model = Start(21, 0);
    log.clear();
    // The lock state is read from the tutorial each time the saga map opens, so changing the flag
    // between two openings gives two different events.
    tutorial.lockUpgrades = true;
    stageManager.openSagaMap.Invoke();
    tutorial.lockUpgrades = false;
    stageManager.openSagaMap.Invoke();
    EXPECT_EQ(log, (Log{"lock on", "lock off"}));
    tutorial.hideProgression = true;
    EXPECT_TRUE(model.ShouldHideProgression());

    log.clear();
    Restaurant(0).RequestOpen();
    // Before an upgrade manager is handed over, a request to open is dropped quietly and is not
    // kept for later.
    EXPECT_TRUE(log.empty()) << "no upgrade menu yet";
    Testing::UpgradeManagerDouble menu([this](int restaurantId, BottomBarRequestSource source) {
        log.push_back("open upgrades " + std::to_string(restaurantId) + " from " +
                      std::to_string(static_cast<int>(source)));
    });
    model.UpdateActiveUpgradeManager(menu);
    // Restaurant 1 is still locked here, and the request reaches the menu all the same. The
    // trailing 1 in the expected entry is the numeric value of the request source.
    Restaurant(1).RequestOpen();
    Restaurant(1).ShowUpgradeButtonLockedFeedback(Engine::Vector3{});
    EXPECT_EQ(log, (Log{"open upgrades 1 from 1", "toast Main/feedback_not_unlocked_yet"}));

    log.clear();
    Restaurant(2).OnSetMaxUpgrades().Add([this] { log.emplace_back("max upgrades"); });
    model.SetMaxUpgradesRestaurant(2);
    // The capture starts before the call with an unknown id, whose only expected effect is an
    // error message: it does not throw and raises no event.
    Testing::LogCapture logs;
    model.SetMaxUpgradesRestaurant(3);
    EXPECT_EQ(log, (Log{"max upgrades"}));
    EXPECT_TRUE(Restaurant(2).MaxUpgrades());
    EXPECT_FALSE(Restaurant(1).MaxUpgrades());
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error, "no restaurant 3"));
}

TEST_F(RestaurantManagerModelTest, MapIdsAndSettingsAreReadByPosition) {
    RestaurantManagerModel& model = Start(0, 0);
    struct Case {
        int mapId;
        bool valid;
    };
    // Three restaurants make 0 to 2 the valid ids, so the values on both sides of each bound are
    // tried.
    for (const Case c : {Case{-1, false}, Case{0, true}, Case{2, true}, Case{3, false}, Case{5, false}})
        EXPECT_EQ(model.IsValidMapId(static_cast<MapId>(c.mapId)), c.valid) << c.mapId;

    // Replacing the list after Start separates the two sources: settings lookups see the new
    // single entry and throw for index 1, while the built restaurants keep their goals, so
    // restaurant 2 still costs 40.
    settings.restaurants = std::make_shared<std::vector<RestaurantSettings>>(
        std::vector<RestaurantSettings>{RestaurantSettings(0, 0, 7, {0})});
    EXPECT_EQ(model.GetRestaurantSettings(0)->CloudOffset(), 7) << "the current list, read at the call";
    EXPECT_THROW(model.GetRestaurantSettings(1), Quorvane::ArgumentOutOfRangeException);
    EXPECT_EQ(model.Restaurants().size(), 3u) << "the restaurants stay as built";
    EXPECT_EQ(Restaurant(2).StarsToUnlock(), 40);
}

TEST_F(RestaurantManagerModelTest, AStartingStageOffThePathIsAClearError) {
    // The path has nine stages, 0 to 8, so a restaurant starting at stage 9 has no stage to attach
    // to. The entry is added before Start because the restaurants are built from the list there.
    settings.restaurants->push_back(RestaurantSettings(3, 9, 2, {1}));
    EXPECT_THROW(Start(0, 0), Quorvane::InvalidOperationException);
}

TEST_F(RestaurantManagerModelTest, DisposedItFollowsNeitherTheStagesNorTheRestaurants) {
    RestaurantManagerModel& model = Start(21, 0);
    // The stage belongs to the stage manager double, so this reference stays valid after the model
    // is disposed and can show that the stage's tap is no longer followed.
    IStageModel& lockedStage = *stageManager.Stages()[6];
    model.Dispose();
    EXPECT_TRUE(model.Restaurants().empty());
    log.clear();
    stageManager.Acquire(10);
    stageManager.openSagaMap.Invoke();
    lockedStage.Select();
    EXPECT_TRUE(log.empty());
    // Without a subscription the ten new stars do not count, and the pool keeps its last value of
    // 21 - 5.
    EXPECT_EQ(model.RemainingStars(), 16);
}

// The same restaurants over the real stage manager, whose star total comes from the saved stages: seven
// stages before restaurant 1's first (stage 7) hold the stars, and stage 7 collects coins toward 25
// thresholds, so one win there can gain 25 stars at once.
std::vector<StageSettings> ExamplePath() {
    std::vector<int> thresholds;
    for (int coins = 1; coins <= 25; ++coins)
        thresholds.push_back(coins);
    std::vector<StageSettings> path;
    // Ids equal positions on the path, so the restaurants' starting stages 7 and 9 can be used
    // directly as indexes.
    for (int id = 0; id < 10; ++id)
        path.push_back(id == 7 ? StageTesting::Stage(id, StageGoalType::CollectMoney, thresholds, 0, 3)
                               : StageTesting::Stage(id, StageGoalType::ServeCustomer, {1, 2, 3}, 0, 3));
    return path;
}

class RestaurantsOverStagesTest : public StageTesting::StageManagerFixture {
protected:
    RestaurantsOverStagesTest()
        : StageManagerFixture(ExamplePath(),
                              {RestaurantSettings(0, 0, 2, {5}), RestaurantSettings(1, 7, 2, {4, 8, 12, 16}),
                               RestaurantSettings(2, 9, 2, {10, 20, 30, 40})}) {}
    // The restaurants go before the stages they were built over. The check covers a test that ends
    // before Start has made them.
    void TearDown() override {
        if (progression)
            progression->Dispose();
        progression.reset();
        StageManagerFixture::TearDown();
    }

    /// Stages 0 to 6 won with `stars` between them (three each while they last), stage 7 reached, and
    /// the restaurants initialised over them with the first one unlocked.
    RestaurantManagerModel& Start(int stars) {
        std::vector<StageData> saved;
        // Each stage takes up to three stars from what is left. With 20 stars, stages 0 to 5 get
        // three each and stage 6 gets clamp(20 - 18, 0, 3) = 2.
        for (int id = 0; id < 7; ++id)
            saved.emplace_back(id, StageProgress::Completed, 1, std::clamp(stars - 3 * id, 0, 3));
        saved.emplace_back(7, StageProgress::Unlocked, 0, 0);
        data = StageManagerData(saved, 7);
        IStageManagerModel& stages = Make();
        // Seven stages hold at most 21 stars, so a larger or negative request fails here instead
        // of giving misleading totals later.
        EXPECT_EQ(stages.CurrentStars(), stars);
        progression = std::make_unique<RestaurantManagerModel>(restaurantData, stages, restaurants,
                                                               std::make_unique<RestaurantModelFactory>(),
                                                               restaurantAnalytics, tutorial, toast, click);
        // These are the first stages of restaurants 1 and 2, the two that begin locked.
        for (std::size_t s : {std::size_t{7}, std::size_t{9}})
            FollowStage(log, *stages.Stages()[s], s);
        progression->Initialize();
        return *progression;
    }
    std::vector<int> StarsHeld() const { return ::StarsHeld(*progression); }
    std::vector<int> Levels() const { return ::Levels(*progression); }
    bool StageLocked(int stage) const {
        return manager->Stages()[static_cast<std::size_t>(stage)]->RestaurantLocked();
    }

    RestaurantManagerData restaurantData;
    Analytics restaurantAnalytics{log};
    Tutorial tutorial;
    Toast toast{log};
    Click click{log};
    std::unique_ptr<RestaurantManagerModel> progression;
};

TEST_F(RestaurantsOverStagesTest,
       WonStagesPayForTheNextRestaurantAndOneWinOfTwentyFiveStarsLiftsTheOneAfter) {
    RestaurantManagerModel& model = Start(21);
    // The same sums as over the double, 21 - 5 = 16, but here the total is added up from saved
    // stages.
    EXPECT_EQ(model.RemainingStars(), 16);
    EXPECT_EQ(StarsHeld(), (std::vector<int>{5, 16, 0}));
    EXPECT_EQ(Levels(), (std::vector<int>{1, 4, 0}));
    EXPECT_TRUE(model.Restaurants()[1]->MaxLevel());
    EXPECT_TRUE(StageLocked(7));
    EXPECT_TRUE(StageLocked(9));
    EXPECT_FALSE(StageLocked(0));

    log.clear();
    model.UpdateNextRestaurant();
    EXPECT_EQ(Take(), (Log{"stage 7 told 16 of 16"}));

    model.UnlockNextRestaurant();
    // Take empties the log as it returns it, so this holds just what the unlock caused. The
    // fixture listens to the two stages and not to the model's own events.
    EXPECT_EQ(Take(), (Log{"stage 7 unlocked", "stage 9 told 0 of 40"}));
    EXPECT_EQ(restaurantData.HighestUnlockedRestaurant, 1);
    EXPECT_EQ(model.RemainingStars(), 0);
    EXPECT_FALSE(StageLocked(7));
    EXPECT_TRUE(StageLocked(9));

    // Restaurant 1's first stage won with all of its 25 thresholds.
    manager->SetNextStageIndex(7);
    manager->StartStage();
    Frames(125);
    Enter(3);
    Pay(25);
    Empty();
    manager->FinishStage();
    // A played stage logs much more than stars, so only the entries about the gain, the upgrade
    // and stage 9 are kept, in their original order.
    Log seen;
    for (const std::string& entry : Take())
        if (entry.rfind("OnStarsAcquired", 0) == 0 || entry.rfind("restaurant_", 0) == 0 ||
            entry.rfind("stage 9", 0) == 0)
            seen.push_back(entry);
    EXPECT_EQ(seen, (Log{"OnStarsAcquired 25", "restaurant_upgrade_2_2", "stage 9 told 25 of 40"}));
    // The total becomes 21 + 25 = 46, and after the prices 5 and 16 the pool is 25, which reaches
    // restaurant 2's goals 10 and 20 but not 30.
    EXPECT_EQ(manager->CurrentStars(), 46);
    EXPECT_EQ(model.RemainingStars(), 25);
    EXPECT_EQ(Levels(), (std::vector<int>{1, 4, 2}));
    EXPECT_EQ(restaurantData.HighestUnlockedRestaurant, 1);
}

TEST_F(RestaurantsOverStagesTest, AnUnlockThePoolFallsShortOfIsNotRefusedByTheModel) {
    RestaurantManagerModel& model = Start(20);
    // The saved stages give 20 - 5 = 15, one short of the price of 16, so the unlock ends at -1
    // and still opens stage 7.
    ASSERT_EQ(model.RemainingStars(), 15);
    model.UnlockNextRestaurant();
    EXPECT_EQ(restaurantData.HighestUnlockedRestaurant, 1);
    EXPECT_EQ(model.RemainingStars(), -1);
    EXPECT_FALSE(StageLocked(7));
}

}  // namespace
