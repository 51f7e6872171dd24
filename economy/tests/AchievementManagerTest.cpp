/*
 * Tests how achievements are tracked, reported and saved, using the real manager with hand-driven
 * trackers, a recording reporter and a sign-in double. A test fills the settings and the session,
 * builds the manager, then changes the sign-in state or completes a tracker and looks at the
 * tracked ids. The last test covers the saved JSON of the completed ids on its own.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/achievements/ActiveAchievementFactory.h"
#include "economy/achievements/ActiveAchievementModel.h"
#include "economy/achievements/BaseAchievementTracker.h"
#include "foundation/core/Exceptions.h"
#include "foundation/json/Json.h"
#include "online/auth/AchievementManager.h"
#include "online/tests/SocialAuthProviderDouble.h"

namespace {

class AchievementList final : public IAchievementSettings {
public:
    Engine::Event<>& OnUpdate() override { return update; }
    SettingsRef<std::vector<AchievementData>> Achievements() const override {
        // Hands out a copy, so a later edit of `list` shows in the next call and not in a list
        // already taken.
        return std::make_shared<const std::vector<AchievementData>>(list);
    }
    std::vector<AchievementData> list;
    Engine::Event<> update;
};

/// A tracker the test completes by hand.
class HandTracker final : public Kettlerun::Achievements::Trackers::BaseAchievementTracker {
public:
    bool IsComplete() const override { return complete; }
    void Complete() {
        // Set before the evaluation, which has to find the tracker complete.
        complete = true;
        EvaluateProgress();
    }
    bool complete = false;

protected:
    // Nothing to listen to, since progress comes from Complete alone.
    void AddListeners() override {}
    void RemoveListeners() override {}
};

class HandTrackerFactory final : public IAchievementTrackerFactory {
public:
    std::unique_ptr<IAchievementTracker> Create(const AchievementData& data) override {
        auto tracker = std::make_unique<HandTracker>();
        // A plain pointer beside the owner's unique_ptr: it is valid while the active achievement
        // keeps its tracker, and a later tracker for the same id replaces it.
        made[data.Id()] = tracker.get();
        return tracker;
    }
    std::map<int, HandTracker*> made;
};

/// Active achievements whose trackers the test completes; `made` holds the latest tracker of each id.
class HandTrackers final : public IActiveAchievementFactory {
public:
    std::unique_ptr<IActiveAchievementModel> Create(const AchievementData& data) override {
        return std::make_unique<ActiveAchievementModel>(data, factory);
    }
    HandTrackerFactory factory;
    // Another name for the factory's map, so it follows each tracker made there.
    std::map<int, HandTracker*>& made = factory.made;
};

class Reporter final : public IAchievementReporter {
public:
    // The callback is dropped without being called, so what the tests see saved did not wait for
    // an answer.
    void ReportAchievementComplete(const std::string& id, std::function<void(bool)>) override {
        reported.push_back(id);
    }
    std::vector<std::string> reported;
};

AchievementData Achievement(int id) {
    // Id 3 gets the Google id "google_3", the one the tests expect in the report; the Apple id is
    // the same for all.
    return AchievementData(id, "google_" + std::to_string(id), "apple", AchievementCategoryId{}, {});
}

std::vector<int> Ids(const std::vector<IActiveAchievementModel*>& models) {
    std::vector<int> ids;
    for (const auto* model : models)
        ids.push_back(model->Id());
    return ids;
}

class AchievementTest : public ::testing::Test {
protected:
    // Built on request, so a test can fill the settings, session and sign-in state first. A second
    // call destroys the earlier manager and the reference to it.
    AchievementManager& Manager() {
        manager = std::make_unique<AchievementManager>(session, signIn, settings, trackers, reporter);
        return *manager;
    }
    GameSessionData session;
    Testing::SocialAuthProviderDouble signIn;
    AchievementList settings;
    HandTrackers trackers;
    Reporter reporter;
    // Declared last and so destroyed first, before the objects it was given.
    std::unique_ptr<AchievementManager> manager;
};

TEST_F(AchievementTest, ACompletedAchievementIsReportedSavedAndNeverTrackedAgain) {
    settings.list = {Achievement(1), Achievement(2), Achievement(3)};
    session.AchievementData->CompletedAchievementIds = {2};
    signIn.state = AuthState::Connected;
    AchievementManager& achievements = Manager();
    achievements.Initialize();
    // Id 2 is already saved as completed, so it gets no tracker.
    EXPECT_EQ(Ids(achievements.Model().TrackedAchievements()), (std::vector<int>{1, 3}));

    trackers.made.at(3)->Complete();
    EXPECT_EQ(reporter.reported, (std::vector<std::string>{"google_3"}));
    EXPECT_EQ(session.AchievementData->CompletedAchievementIds, (std::set<int>{2, 3}));
    settings.update.Invoke();  // a remote change evaluates the list again
    EXPECT_EQ(Ids(achievements.Model().TrackedAchievements()), (std::vector<int>{1}));
}

TEST_F(AchievementTest, SignedOutTheFirstConnectionEvaluatesAndLaterOnesDoNot) {
    settings.list = {Achievement(1)};
    AchievementManager& achievements = Manager();
    achievements.Initialize();
    EXPECT_TRUE(achievements.Model().TrackedAchievements().empty());
    // Connecting is not enough; tracking starts at Connected.
    signIn.Set(AuthState::Connecting);
    EXPECT_TRUE(achievements.Model().TrackedAchievements().empty());
    signIn.Set(AuthState::Connected);
    ASSERT_EQ(Ids(achievements.Model().TrackedAchievements()), (std::vector<int>{1}));
    // A new tracker for id 1 would replace this entry in `made`, so comparing the pointers after
    // the reconnect shows whether the models were rebuilt.
    HandTracker* first = trackers.made.at(1);
    signIn.Set(AuthState::Disconnected);
    signIn.Set(AuthState::Connected);
    EXPECT_EQ(trackers.made.at(1), first) << "a second connection made new models";
}

TEST_F(AchievementTest, TheGameKnowsNoCategoryYet) {
    AchievementList empty;
    // Uses the real factory: an empty list initializes without creating anything, while a single
    // achievement of category 4 makes Initialize throw.
    AchievementManagerModel none(*session.AchievementData, empty, ActiveAchievementFactory::Instance(),
                                 reporter);
    none.Initialize();
    EXPECT_TRUE(none.TrackedAchievements().empty());
    EXPECT_TRUE(reporter.reported.empty());

    settings.list = {AchievementData(1, "g", "a", static_cast<AchievementCategoryId>(4), {})};
    AchievementManagerModel one(*session.AchievementData, settings, ActiveAchievementFactory::Instance(),
                                reporter);
    try {
        one.Initialize();
        // Reached only when Initialize does not throw.
        FAIL();
    } catch (const Quorvane::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Invalid achievement category id. CategoryId: 4");
    }
}

TEST(AchievementProgressDataTest, TheCompletedIdsAreWrittenUnderTheirKeyAndReadFromTheEarlierOne) {
    EXPECT_EQ(Quorvane::Json::Serialize(AchievementProgressData{}), R"({"completedAchievementIds":[]})");
    // The earlier key counts only when the current one is absent: 7 alone is read as 7, 7 beside 8
    // gives 8, and neither key gives an empty set.
    const struct {
        const char* text;
        std::set<int> ids;
    } cases[] = {
        {R"({"completedAchievements":[7]})", {7}},
        {R"({"completedAchievements":[7],"completedAchievementIds":[8]})", {8}},
        {R"({})", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Quorvane::Json::Deserialize<AchievementProgressData>(c.text).CompletedAchievementIds, c.ids)
            << c.text;
}

}  // namespace
