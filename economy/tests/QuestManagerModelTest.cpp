#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/quests/EarnSoftCurrencyTracker.h"
#include "economy/quests/QuestManagerModel.h"
#include "economy/quests/QuestManagerModelFactory.h"
#include "economy/quests/QuestTrackerFactory.h"
#include "economy/quests/ServeSpecificOrderProductTracker.h"
#include "economy/wallets/SoftCurrencyWalletModel.h"
#include "floor/CustomerCentralModel.h"
#include "floor/CustomerGroupModelFactory.h"
#include "floor/TableModelFactory.h"
#include "floor/tests/CustomerManagerDouble.h"
#include "foundation/json/Json.h"
#include "service/tests/KitchenTestSupport.h"

namespace {

using namespace KitchenTesting;

class QuestSettings final : public IQuestManagerSettings {
public:
    Engine::Event<>& OnUpdate() override { return update; }
    SettingsRef<std::vector<QuestMapCollectionSettings>> Maps() const override { return maps; }
    void Set(std::vector<QuestMapSettings> quests) {
        maps = std::make_shared<const std::vector<QuestMapCollectionSettings>>(
            std::vector<QuestMapCollectionSettings>{{MapId::Restaurant1, std::move(quests)}});
    }
    Engine::Event<> update;
    SettingsRef<std::vector<QuestMapCollectionSettings>> maps;
};

class RecordingRewards final : public IRewardManagerModel {
public:
    Engine::Event<>& OnRewardGranted() override { return granted; }
    Engine::Event<>& OnRewardsGranted() override { return allGranted; }
    void GrantReward(const GenericRewardSettings& reward, std::optional<Engine::Vector3>) override {
        paid.push_back(reward);
    }
    void GrantRewards(const std::vector<GenericRewardSettings>& rewards) override {
        GrantRewards(rewards, std::nullopt);
    }
    void GrantRewards(const std::vector<GenericRewardSettings>& rewards,
                      std::optional<Engine::Vector3> position) override {
        for (const auto& reward : rewards)
            GrantReward(reward, position);
    }
    std::vector<GenericRewardSettings> paid;
    Engine::Event<> granted;
    Engine::Event<> allGranted;
};

class QuestAnalytics final : public Testing::AnalyticsManagerDouble {
public:
    void QuestCompleted(MapId, const std::string& id, QuestCategoryId, double, int total) override {
        sent.push_back("quest_completed " + id + " " + std::to_string(total));
    }
    void QuestClaimed(MapId, const std::string& id, QuestCategoryId, double, int total) override {
        sent.push_back("quest_claimed " + id + " " + std::to_string(total));
    }
    std::vector<std::string> sent;
};

class Clock final : public Quorvane::IDateTimeProvider {
public:
    TimePoint UtcNow() const override { return now; }
    TimePoint Now() const override { return now; }
    TimePoint Today() const override { return now; }
    TimePoint now = TimePoint{} + std::chrono::hours(24 * 365 * 50);
};

QuestMapSettings Quest(int id, QuestCategoryId category, float goal,
                       std::optional<std::vector<RequirementSettings>> requirements = std::nullopt) {
    return QuestMapSettings(id, category, goal, std::move(requirements), {GenericRewardSettings()});
}

std::vector<RequirementSettings> After(int quest) {
    return {
        RequirementSettings(RequirementId::MissionCompleted, Quorvane::Number(static_cast<double>(quest)))};
}

/// A map's quests over a real kitchen (three cooks at level 1), tables, coin wallet and dishes
/// (Product0 and Product4), with the guests' reactions raised by hand.
class QuestTest : public KitchenTest {
protected:
    QuestTest() { products.AddDish(Dish(OrderProductId::Product4, 1, {0, 7})); }
    void SetUp() override {
        KitchenTest::SetUp();
        for (int i = 0; i < 3; ++i)
            AddCook(1);
        Open();
        central =
            std::make_unique<CustomerCentralModel>(gameSpeed, std::make_unique<CustomerCentralSettings>(),
                                                   std::make_unique<TableModelFactory>(), combo);
        central->Initialize();
        CustomerGroupModelFactory groupFactory(groupSettings, balance, fastService, *host, *orders, guests,
                                               analyticsManager, analytics);
        group = groupFactory.Create(MatchColor::Neutral, 0);
    }
    void TearDown() override {
        model.reset();
        group.reset();
        central.reset();
        KitchenTest::TearDown();
    }
    QuestManagerModel& Make(std::vector<QuestMapSettings> quests) {
        settings.Set(std::move(quests));
        model = QuestManagerModelFactory::Create(MapId::Restaurant1, data, rewards, questAnalytics, *central,
                                                 customers, *workshop, products, data, wallet, nullptr,
                                                 settings, clock);
        return *model;
    }
    QuestManagerModel& Started(std::vector<QuestMapSettings> quests) {
        Make(std::move(quests)).Initialize();
        return *model;
    }
    void React(CustomerReaction reaction, int times = 1) {
        for (int i = 0; i < times; ++i)
            customers.reaction.Invoke(*group, reaction);
    }
    static std::vector<int> Ids(const IQuestManagerModel::Quests& quests) {
        std::vector<int> ids;
        for (const IActiveQuestModel* quest : quests)
            ids.push_back(quest->Id());
        return ids;
    }
    IActiveQuestModel& Tracked(int id) const {
        for (IActiveQuestModel* quest : model->TrackedQuests())
            if (quest->Id() == id)
                return *quest;
        throw std::logic_error("quest not tracked");
    }

    TestComboListener combo;
    TestCustomerManager customers;
    TestCustomerFactory guests;
    TestFastServiceSettings fastService;
    TestAnalytics analytics;
    CustomerGroupSettings groupSettings{0.5f, 10.0f, 0.3f};
    GeneralBalanceSettings balance{5, 0.5f};
    std::unique_ptr<CustomerCentralModel> central;
    std::unique_ptr<ICustomerGroupModel> group;
    CurrencyData<int> coins;
    SoftCurrencyWalletModel wallet{coins, analyticsManager};
    QuestSettings settings;
    RecordingRewards rewards;
    QuestAnalytics questAnalytics;
    Clock clock;
    QuestProgressData data;
    std::unique_ptr<QuestManagerModel> model;
};

constexpr auto A = QuestCategoryId::ServeCustomers;
constexpr auto B = QuestCategoryId::EarnSoftCurrency;
constexpr auto C = QuestCategoryId::ServeDishStreak;
constexpr auto D = QuestCategoryId::UpgradeDishes;

TEST_F(QuestTest, ThreeQuestsOfDistinctCategoriesAreTrackedAndAClaimDrawsTheFirstFreeCategory) {
    // A1, B1, C1, D1, A2 as ids 1..5; A1 asks for one satisfied group.
    auto& quests =
        Started({Quest(1, A, 1), Quest(2, B, 100), Quest(3, C, 50), Quest(4, D, 50), Quest(5, A, 1)});
    EXPECT_EQ(Ids(quests.TrackedQuests()), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Ids(quests.VisibleQuests()), (std::vector<int>{1, 2, 3}));

    React(CustomerReaction::Positive);
    ASSERT_TRUE(quests.IsQuestComplete(1));
    quests.GrantReward(1);
    EXPECT_EQ(Ids(quests.TrackedQuests()), (std::vector<int>{2, 3, 4})) << "D1 stands before A2";
    EXPECT_EQ(rewards.paid.size(), 1u);
    EXPECT_EQ(questAnalytics.sent, (std::vector<std::string>{"quest_completed 1 1", "quest_claimed 1 1"}));
}

TEST_F(QuestTest, TheLowestIdOfACategoryIsTrackedWhateverTheListOrder) {
    auto& quests = Started({Quest(9, A, 5), Quest(4, A, 5), Quest(7, B, 5)});
    EXPECT_EQ(Ids(quests.TrackedQuests()), (std::vector<int>{4, 7}));
}

TEST_F(QuestTest, AQuestCompleteWhenItStartsIsCompletedDuringInitializeBeforeItJoinsTheList) {
    auto& quests = Make({Quest(1, QuestCategoryId::BuyChefs, 3)});
    std::vector<std::size_t> trackedWhenCompleted;
    int notifications = 0;
    quests.OnQuestProgressCompleted().Add(
        [&](int) { trackedWhenCompleted.push_back(quests.TrackedQuests().size()); });
    quests.AddOnNotificationAvailable([&] { ++notifications; });
    quests.Initialize();
    EXPECT_EQ(trackedWhenCompleted, (std::vector<std::size_t>{0}));
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(questAnalytics.sent, (std::vector<std::string>{"quest_completed 1 1"}));
    EXPECT_TRUE(Tracked(1).IsRewardAvailable());
}

TEST_F(QuestTest, RefusedClaimsNameTheirReasonAndChangeNothing) {
    data.CompletedQuestsIds.insert(99);  // completed once, no longer configured
    auto& quests = Started({Quest(1, A, 1), Quest(2, C, 5), Quest(3, B, 100)});
    React(CustomerReaction::Positive);
    quests.GrantReward(1);
    React(CustomerReaction::Positive, 5);
    ASSERT_TRUE(quests.IsQuestComplete(2));
    React(CustomerReaction::Angry);  // the streak falls back to 0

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
    wallet.EarnSilent(20, CurrencyEarnSource::Table);
    EXPECT_EQ(Tracked(1).CurrentProgress(), 30);

    int dishReports = 0;
    quests.OnQuestProgress().Add([&](int id) { dishReports += id == 2 ? 1 : 0; });
    ITableModel& table = *central->Tables().front();
    auto first = orderFactory->CreateRandom(2);   // Product0
    auto second = orderFactory->CreateRandom(2);  // Product4
    ASSERT_EQ(second->Product().Id(), OrderProductId::Product4);
    table.OnOrderReceived().Invoke(*first);
    table.OnOrderReceived().Invoke(*second);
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
    QuestTrackerFactory trackers(*central, customers, *workshop, products, data, wallet, nullptr, nullptr,
                                 clock);
    auto tracker = trackers.Create(Quest(6, B, 50));
    tracker->ForceComplete();
    model.reset();

    QuestProgressData read = Quorvane::Json::Deserialize<QuestProgressData>(Quorvane::Json::Serialize(data));
    data = read;
    auto& quests = Started({Quest(1, A, 10)});
    EXPECT_EQ(Tracked(1).CurrentProgress(), 2);
    QuestTrackerFactory again(*central, customers, *workshop, products, data, wallet, nullptr, nullptr,
                              clock);
    EXPECT_TRUE(again.Create(Quest(6, B, 50))->IsComplete());
    EXPECT_EQ(quests.TrackedQuests().size(), 1u);
}

TEST_F(QuestTest, AQuestWaitsUnseenAndUncountedUntilItsRequiredQuestIsClaimed) {
    auto& quests = Started({Quest(7, A, 1), Quest(12, C, 10, After(7))});
    EXPECT_EQ(Ids(quests.VisibleQuests()), (std::vector<int>{7}));
    EXPECT_TRUE(quests.HasRemainingRequirements());
    React(CustomerReaction::Positive);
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
    React(CustomerReaction::Positive);
    EXPECT_EQ(Tracked(12).CurrentProgress(), 1);
}

TEST_F(QuestTest, ALevelRequirementCannotBeTracked) {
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
    data.VisibleQuestIds = {1, 40};
    auto& quests = Started({Quest(1, A, 1), Quest(2, B, 10)});
    EXPECT_EQ(Ids(quests.VisibleQuests()), (std::vector<int>{1, 2}));
    EXPECT_EQ(data.VisibleQuestIds, (std::set<int>{1, 2}));
}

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
    auto written = Quorvane::Json::Serialize(QuestProgressData{});
    EXPECT_EQ(written,
              R"({"claimedQuestsIds":[],"visibleQuestIds":[],"completedQuestsIds":[],"trackersData":[]})");
}

}  // namespace
