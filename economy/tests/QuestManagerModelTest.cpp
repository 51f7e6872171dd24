/*
 * Runs the quest manager through the events a game would raise: guests' reactions, coins earned
 * and dishes served move the trackers, a met goal completes a quest, and a claim pays its reward
 * and makes room for the next. Progress, completed and claimed ids live in the fixture's save
 * data, which tests fill before the model starts or change under it to reach a given state.
 * Listeners that must hear the start are added between Make and Initialize; the other tests use
 * Started, which does both.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "economy/quests/trackers/QuestTrackerFactory.h"
#include "economy/tests/QuestTestSupport.h"
#include "foundation/json/Json.h"

namespace {

using namespace QuestTesting;

TEST_F(QuestTest, ThreeQuestsOfDistinctCategoriesAreTrackedAndAClaimDrawsTheFirstFreeCategory) {
    // A1, B1, C1, D1, A2 as ids 1..5; A1 asks for one satisfied group.
    auto& quests =
        Started({Quest(1, A, 1), Quest(2, B, 100), Quest(3, C, 50), Quest(4, D, 50), Quest(5, A, 1)});
    EXPECT_EQ(Ids(quests.TrackedQuests()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(quests.VisibleQuests()), (std::vector<int>{1, 2, 3}));

    React(CustomerReaction::Positive);
    ASSERT_TRUE(quests.IsQuestComplete(1));
    // The claim frees category A, so quests 4 and 5 could both take the third place; the lower id
    // wins.
    quests.GrantReward(1);
    EXPECT_EQ(Ids(quests.TrackedQuests()), (std::vector<int>{2, 3, 4})) << "D1 stands before A2";
    EXPECT_EQ(rewards.paid.size(), 1u);
    EXPECT_EQ(questAnalytics.sent, (std::vector<std::string>{"quest_completed 1 1", "quest_claimed 1 1"}));
}

TEST_F(QuestTest, TheLowestIdOfACategoryIsTrackedWhateverTheListOrder) {
    // Quest 9 stands first in the list but shares its category with 4 and loses by its higher id.
    // With two categories configured, two quests are tracked.
    auto& quests = Started({Quest(9, A, 5), Quest(4, A, 5), Quest(7, B, 5)});
    EXPECT_EQ(Ids(quests.TrackedQuests()), (std::vector<int>{4, 7}));
}

TEST_F(QuestTest, AQuestCompleteWhenItStartsIsCompletedDuringInitializeBeforeItJoinsTheList) {
    // The fixture has three cooks, so a goal of 3 is met before any event. Make is used instead of
    // Started because the listeners have to be in place before Initialize raises the completion.
    auto& quests = Make({Quest(1, QuestCategoryId::BuyChefs, 3)});
    std::vector<std::size_t> trackedWhenCompleted;
    int notifications = 0;
    quests.OnQuestProgressCompleted().Add(
        [&](int) { trackedWhenCompleted.push_back(quests.TrackedQuests().size()); });
    quests.AddOnNotificationAvailable([&] { ++notifications; });
    quests.Initialize();
    // The size was read inside the handler, so 0 means that a listener can't yet find the
    // completed quest among the tracked ones.
    EXPECT_EQ(trackedWhenCompleted, (std::vector<std::size_t>{0}));
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(questAnalytics.sent, (std::vector<std::string>{"quest_completed 1 1"}));
    EXPECT_TRUE(Tracked(1).IsRewardAvailable());
}

TEST_F(QuestTest, RefusedClaimsNameTheirReasonAndChangeNothing) {
    // Being completed in the save is not enough for a claim: the quest must also be tracked.
    data.CompletedQuestsIds.insert(99);  // completed once, no longer configured
    auto& quests = Started({Quest(1, A, 1), Quest(2, C, 5), Quest(3, B, 100)});
    React(CustomerReaction::Positive);
    quests.GrantReward(1);
    React(CustomerReaction::Positive, 5);
    ASSERT_TRUE(quests.IsQuestComplete(2));
    // A claim needs the goal to be met at that moment, so quest 2 is refused below although
    // IsQuestComplete still answers true for it.
    React(CustomerReaction::Angry);  // the streak falls back to 0

    // A copy, so the comparison after the loop is with the ids as they were before the refused
    // claims.
    const std::set<int> claimedBefore = quests.ClaimedQuests();
    const struct {
        int id;
        const char* message;
    } cases[] = {
        {1, "Quest has already been claimed. Id: 1"},
        {3, "Quest is not complete. Id: 3"},
        {99, "Quest is not being tracked. Id: 99"},
        {2, "Quest is not complete. Id: 2"},
    };
    for (const auto& c : cases) {
        try {
            quests.GrantReward(c.id);
            // Not fatal, so the remaining ids are still tried when one claim goes through.
            ADD_FAILURE() << "claimed " << c.id;
        } catch (const Quorvane::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(quests.ClaimedQuests(), claimedBefore);
    EXPECT_EQ(rewards.paid.size(), 1u);
    EXPECT_EQ(Tracked(2).CurrentProgress(), 0);
    EXPECT_TRUE(quests.IsQuestComplete(2)) << "a quest stays completed once it was";
}

TEST_F(QuestTest, TheNotificationIsRaisedOnceWhileACompletedQuestIsUnclaimed) {
    auto& quests = Started({Quest(1, A, 1)});
    int notifications = 0;
    quests.AddOnNotificationAvailable([&] { ++notifications; });
    // Neither id is configured, so the answer comes from the two saved sets alone: 7 is completed
    // and unclaimed, until the second call finds both claimed.
    data.CompletedQuestsIds = {4, 7};
    data.ClaimedQuestsIds = {4};
    quests.EvaluateNotification();
    EXPECT_EQ(notifications, 1);
    data.ClaimedQuestsIds = {4, 7};
    quests.EvaluateNotification();
    EXPECT_EQ(notifications, 1);
}

TEST_F(QuestTest, CountingTrackersHearOnlyWhatTheirQuestCounts) {
    auto& quests = Started({Quest(1, B, 100), Quest(2, QuestCategoryId::ServeDish1, 10), Quest(3, A, 10)});
    wallet.Earn(30, CurrencyEarnSource::Table);
    // Silent earnings are not counted, which leaves the tracker at 30 and not 50.
    wallet.EarnSilent(20, CurrencyEarnSource::Table);
    EXPECT_EQ(Tracked(1).CurrentProgress(), 30);

    int dishReports = 0;
    quests.OnQuestProgress().Add([&](int id) { dishReports += id == 2 ? 1 : 0; });
    ITableModel& table = *central->Tables().front();
    auto first = orderFactory->CreateRandom(2);   // Product0
    auto second = orderFactory->CreateRandom(2);  // Product4
    // The counts below depend on which dishes the factory draws, so the test stops here if the
    // draw ever changes.
    ASSERT_EQ(second->Product().Id(), OrderProductId::Product4);
    table.OnOrderReceived().Invoke(*first);
    table.OnOrderReceived().Invoke(*second);
    // Only the Product4 order counts towards this quest, yet both orders raise OnQuestProgress: a
    // report doesn't mean that the progress changed.
    EXPECT_EQ(Tracked(2).CurrentProgress(), 1);
    EXPECT_EQ(dishReports, 2) << "every served dish reports progress";
    EXPECT_EQ(Tracked(2).Description(), "Serve Product4 10 times");

    React(CustomerReaction::Angry);
    React(CustomerReaction::Positive);
    EXPECT_EQ(Tracked(3).CurrentProgress(), 1);
    EXPECT_EQ(Tracked(3).Description(), "Serve 10 customers");
    EXPECT_EQ(Tracked(3).Title(), "");
}

TEST_F(QuestTest, AForcedCompletionAndCountedProgressSurviveASaveRoundTrip) {
    Started({Quest(1, A, 10)});
    React(CustomerReaction::Positive, 2);
    QuestTrackerFactory trackers(*central, customers, Cooks(), products, data, wallet, nullptr, nullptr,
                                 clock);
    // This tracker is made outside the manager but over the same save data, so its forced
    // completion has to reach the save by itself.
    auto tracker = trackers.Create(Quest(6, B, 50));
    tracker->ForceComplete();
    // The old model works on the data replaced below, so it goes first.
    model.reset();

    QuestProgressData read = Quorvane::Json::Deserialize<QuestProgressData>(Quorvane::Json::Serialize(data));
    data = read;
    auto& quests = Started({Quest(1, A, 10)});
    EXPECT_EQ(Tracked(1).CurrentProgress(), 2);
    QuestTrackerFactory again(*central, customers, Cooks(), products, data, wallet, nullptr, nullptr, clock);
    EXPECT_TRUE(again.Create(Quest(6, B, 50))->IsComplete());
    // Saved progress alone doesn't bring a quest back: 6 is in the save but not in the settings,
    // so only quest 1 is tracked.
    EXPECT_EQ(quests.TrackedQuests().size(), 1u);
}

TEST_F(QuestTest, AQuestWaitsUnseenAndUncountedUntilItsRequiredQuestIsClaimed) {
    auto& quests = Started({Quest(7, A, 1), Quest(12, C, 10, After(7))});
    EXPECT_EQ(Ids(quests.VisibleQuests()), (std::vector<int>{7}));
    EXPECT_TRUE(quests.HasRemainingRequirements());
    React(CustomerReaction::Positive);
    // Tracked would throw if quest 12 were missing from the tracked list, so a waiting quest is
    // tracked already and merely hidden and not counting.
    EXPECT_EQ(Tracked(12).CurrentProgress(), 0) << "a complete, unclaimed quest 7 does not release 12";
    quests.GrantReward(7);
    EXPECT_EQ(Ids(quests.VisibleQuests()), (std::vector<int>{12}));
    React(CustomerReaction::Positive);
    EXPECT_EQ(Tracked(12).CurrentProgress(), 1);
}

TEST_F(QuestTest, AQuestWithSeveralRequirementsCountsEachEventOnce) {
    std::vector<RequirementSettings> both = After(7);
    both.push_back(After(8).front());
    auto& quests = Started({Quest(7, A, 1), Quest(8, B, 10), Quest(12, C, 10, both)});
    React(CustomerReaction::Positive);
    wallet.Earn(10, CurrencyEarnSource::Table);
    quests.GrantReward(7);
    quests.GrantReward(8);
    // The two requirements were met by two separate claims. If each of them started the counting,
    // this one reaction would add 2.
    React(CustomerReaction::Positive);
    EXPECT_EQ(Tracked(12).CurrentProgress(), 1);
}

TEST_F(QuestTest, ALevelRequirementCannotBeTracked) {
    // Make accepts the level requirement; the exception comes from Initialize, so only that call
    // stands inside the try.
    auto& quests = Make(
        {Quest(1, A, 1, std::vector<RequirementSettings>{{RequirementId::Level, Quorvane::Number(3.0)}})});
    try {
        quests.Initialize();
        FAIL();
    } catch (const Quorvane::InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Invalid Requirement Id. Id: Level");
    }
}

TEST_F(QuestTest, ASavedVisibleIdNoLongerTrackedIsDroppedAndTheListEvaluatedAgain) {
    // No quest 40 is configured, so it must go. Quest 2 is missing from the saved list, and its
    // arrival shows that the list was worked out again and written back.
    data.VisibleQuestIds = {1, 40};
    auto& quests = Started({Quest(1, A, 1), Quest(2, B, 10)});
    EXPECT_EQ(Ids(quests.VisibleQuests()), (std::vector<int>{1, 2}));
    EXPECT_EQ(data.VisibleQuestIds, (std::set<int>{1, 2}));
}

// The former key, completedQuestIds, is one letter short of today's completedQuestsIds and means
// something else. It is read as the claimed ids only when claimedQuestsIds is absent, so the
// second case gives 5 and not 1 and 2.
TEST(QuestProgressDataTest, OlderSavesKeepTheClaimedQuestsUnderTheirFormerKey) {
    const struct {
        const char* text;
        std::set<int> claimed;
    } cases[] = {
        {R"({"completedQuestIds":[1,2]})", {1, 2}},
        {R"({"completedQuestIds":[1,2],"claimedQuestsIds":[5]})", {5}},
        {R"({"claimedQuestsIds":[3],"completedQuestsIds":[3,4]})", {3}},
    };
    for (const auto& c : cases) {
        auto data = Quorvane::Json::Deserialize<QuestProgressData>(c.text);
        EXPECT_EQ(data.ClaimedQuestsIds, c.claimed) << c.text;
    }
    // The former key is read but not written: an empty save has just the four present ones.
    auto written = Quorvane::Json::Serialize(QuestProgressData{});
    EXPECT_EQ(written,
              R"({"claimedQuestsIds":[],"visibleQuestIds":[],"completedQuestsIds":[],"trackersData":[]})");
}

}  // namespace
