/*
 * Builds the surroundings a quest manager needs and gives tests short ways to drive and read it.
 * SetUp opens the kitchen and makes the tables and one guest group; a test then calls Make or
 * Started with its quests, raises events through React, the wallet or a table, and reads the
 * result from the model, the save data and the recorders. The manager and its trackers work on the
 * fixture's own members, so a test can change the save or the clock under a running model. Rewards
 * and analytics are only recorded.
 */
#pragma once

// A map's quests over a real kitchen, tables, coin wallet and dishes, for the tests of the quests and the
// screens that show them.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/quests/model/QuestManagerModel.h"
#include "economy/quests/model/QuestManagerModelFactory.h"
#include "economy/quests/trackers/DishServingsTracker.h"
#include "economy/quests/trackers/EarnSoftCurrencyTracker.h"
#include "economy/quests/trackers/QuestTrackerFactory.h"
#include "economy/wallets/SoftCurrencyWalletModel.h"
#include "floor/central/CustomerCentralModel.h"
#include "floor/groups/CustomerGroupModelFactory.h"
#include "floor/tables/TableModelFactory.h"
#include "floor/tests/CustomerManagerDouble.h"
#include "foundation/json/Json.h"
#include "service/tests/KitchenTestSupport.h"

namespace QuestTesting {

using namespace KitchenTesting;

class QuestSettings final : public IQuestManagerSettings {
public:
    Engine::Event<>& OnUpdate() override { return update; }
    SettingsRef<std::vector<QuestMapCollectionSettings>> Maps() const override { return maps; }
    // Puts a new constant collection in place instead of editing the old one. It doesn't raise the
    // update event, so a test that changes the quests under a running model has to raise it.
    void Set(std::vector<QuestMapSettings> quests) {
        maps = std::make_shared<const std::vector<QuestMapCollectionSettings>>(
            std::vector<QuestMapCollectionSettings>{{MapId::Restaurant1, std::move(quests)}});
    }
    Engine::Event<> update;
    SettingsRef<std::vector<QuestMapCollectionSettings>> maps;
};

// The list overloads end in the single GrantReward, so paid holds one entry per reward, not per
// call. Positions are dropped, and neither event is raised by a grant.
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

// Keeps only the quest id and the total, so id 1 with total 1 gives "quest_completed 1 1"; map,
// category and the fractional value are left out.
class QuestAnalytics final : public Testing::AnalyticsManagerDouble {
public:
    void QuestCompleted(MapId, const std::string& id, QuestCategoryId, double, int total) override {
        sent.push_back("quest_completed " + id + " " + std::to_string(total));
    }
    void QuestClaimed(MapId, const std::string& id, QuestCategoryId, double, int total) override {
        sent.push_back("quest_claimed " + id + " " + std::to_string(total));
    }
    void ClickBottomBarQuests() override { sent.push_back("click_bottom_bar_quests"); }
    std::vector<std::string> sent;
};

// The three readings give the same instant, and it moves only when a test sets it.
class Clock final : public Quorvane::IDateTimeProvider {
public:
    TimePoint UtcNow() const override { return now; }
    TimePoint Now() const override { return now; }
    TimePoint Today() const override { return now; }
    TimePoint now = TimePoint{} + std::chrono::hours(24 * 365 * 50);
};

// Each quest carries exactly one reward, so the size of RecordingRewards::paid equals the number
// of claims paid. Without requirements a quest counts from the start.
inline QuestMapSettings Quest(int id, QuestCategoryId category, float goal,
                              std::optional<std::vector<RequirementSettings>> requirements = std::nullopt) {
    return QuestMapSettings(id, category, goal, std::move(requirements), {GenericRewardSettings()});
}

// The requirement is met when that quest is claimed, not when it is completed. It comes as a list
// of one; for several, append the front of another list.
inline std::vector<RequirementSettings> After(int quest) {
    return {
        RequirementSettings(RequirementId::MissionCompleted, Quorvane::Number(static_cast<double>(quest)))};
}

/// A map's quests over a real kitchen (three cooks at level 1), tables, coin wallet and dishes
/// (Product0 and Product4), with the guests' reactions raised by hand.
class QuestTest : public KitchenTest {
protected:
    // Added in the constructor so that the dish is known before SetUp opens the kitchen.
    QuestTest() { products.AddDish(Dish(OrderProductId::Product4, 1, {0, 7})); }
    void SetUp() override {
        KitchenTest::SetUp();
        // Tests rely on this number: a BuyChefs quest with a goal of 3 is complete from the start.
        for (int i = 0; i < 3; ++i)
            AddCook(1);
        Open();
        central =
            std::make_unique<CustomerCentralModel>(gameSpeed, std::make_unique<CustomerCentralSettings>(),
                                                   std::make_unique<TableModelFactory>(), combo);
        central->Initialize();
        CustomerGroupModelFactory groupFactory(groupSettings, balance, fastService, *host, *orders, guests,
                                               analyticsManager, analytics);
        // The factory ends with SetUp and only this group is kept, to be the one named in each
        // reaction.
        group = groupFactory.Create(MatchColor::Neutral, 0);
    }
    void TearDown() override {
        // Taken down in reverse order: the model was handed the central, and the kitchen under
        // both goes last.
        model.reset();
        group.reset();
        central.reset();
        KitchenTest::TearDown();
    }
    QuestManagerModel& Make(std::vector<QuestMapSettings> quests) {
        settings.Set(std::move(quests));
        // The save data is passed twice, once for the manager and once for the trackers, so both
        // write to one object. On a second Make the new model is built while the old one still
        // exists; reset model first if the two must not share the data.
        model = QuestManagerModelFactory::Create(MapId::Restaurant1, data, rewards, questAnalytics, *central,
                                                 customers, Cooks(), products, data, wallet, nullptr,
                                                 settings, clock);
        return *model;
    }
    /// The kitchen's cooks as the trackers read them.
    UpgradableEntitiesProvider Cooks() const {
        // The list is built anew on each call, so cooks added later are seen. The kitchen is held
        // by reference, so the provider must not be called once it is gone.
        return [&kitchen = *workshop] {
            const auto& cooks = kitchen.WorkerManager().Workers();
            return std::vector<IUpgradableEntity*>(cooks.begin(), cooks.end());
        };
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
    // Finds quests that still wait for a requirement too, as they are tracked though not visible.
    // A claimed quest has left the list and throws, which fails the test with a message instead of
    // a null access. The quest belongs to the model, so don't keep the reference across another
    // Make.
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
    // Stands before the wallet, which takes it on construction; members are initialized in the
    // order they are declared.
    CurrencyData<int> coins;
    SoftCurrencyWalletModel wallet{coins, analyticsManager};
    QuestSettings settings;
    RecordingRewards rewards;
    QuestAnalytics questAnalytics;
    Clock clock;
    QuestProgressData data;
    // Declared last, so the members it was handed outlive it even if TearDown has not reset it.
    std::unique_ptr<QuestManagerModel> model;
};

/// Four categories for the selection cases.
constexpr auto A = QuestCategoryId::ServeCustomers;
constexpr auto B = QuestCategoryId::EarnSoftCurrency;
// An angry reaction takes this streak back to 0, so its progress can fall even after the goal was
// reached.
constexpr auto C = QuestCategoryId::ServeDishStreak;
constexpr auto D = QuestCategoryId::UpgradeDishes;

}  // namespace QuestTesting
