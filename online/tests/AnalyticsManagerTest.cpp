/*
 * Checks which analytics events reach which service, with recorders in place of the services. A
 * fixture builds the manager over a fake save, its set of sent names and a record of counters;
 * tests call the manager's operations, then compare the captured names and parameters. A table of
 * operations drives two parameterised tests, and separate tests cover purchases, migration,
 * failures, threads and user ids. The last tests run on a real save file and on the counters
 * record alone, where names marked as sent must outlive loading, trimming and writing. Recorders
 * accumulate, so a test that compares a second report clears them first.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "economy/rewards/RewardType.h"
#include "engine/testing/TestSupport.h"
#include "floor/groups/CustomerGroupState.h"
#include "floor/orders/UpgradableEntityType.h"
#include "foundation/json/Json.h"
#include "online/analytics/Analytics.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/analytics/FacebookManager.h"
#include "online/analytics/GAAnalyticsManager.h"
#include "online/tests/FakePersistence.h"
#include "persistence/JsonTextWriter.h"
#include "persistence/Persistence.h"
#include "persistence/crypto/StringCryptographer.h"
#include "persistence/migrations/VelmoraSaveMigration.h"
#include "persistence/remote_config/records/DailyDealsSettings.h"
#include "persistence/remote_config/records/QuestManagerSettings.h"
#include "persistence/tests/SaveFileTestSupport.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/social/FacebookSim.h"

namespace {

using Platform::Analytics::AnalyticsRecorder;
using Platform::Analytics::Parameters;
using Platform::Analytics::RecordedEvent;
using Platform::Analytics::ToText;

// Declaration order matters here: members are built top to bottom and destroyed in reverse. The
// manager's callbacks reach back into the fixture, so the manager stands last and goes first,
// while the recorders precede the Facebook objects built on them.
class AnalyticsManagerTest : public ::testing::Test {
protected:
    // Runs after the default member initialisers, so the recorders, the save and the counters
    // already exist when they are wired up. The callbacks capture the fixture and read its members
    // when called, which lets a test change the active map or drop the counters after the manager
    // is built.
    AnalyticsManagerTest() {
        AnalyticsManager::Services services;
        // Positional initialisation: all five recorders have the same type, so swapping two would
        // still compile and would send events to the wrong list.
        services.sinks = {firebase, engine, facebook, singular, gameAnalytics};
        services.version = SemanticVersion("1.2.3");
        // The id that events carry when the save's own user id does not serve; the user id test
        // expects "device-1" from here.
        services.currentUserId = [] { return std::string("device-1"); };
        // Yields null once a test resets the counters, which is how the state without a session is
        // produced.
        services.counters = [this]() -> IAnalytics* { return counters.get(); };
        services.activeMap = [this] { return activeMap; };
        services.facebookInitialized = [] { return true; };
        // Shares the recorder of the GameAnalytics sink, so a purchase's "business" event and the
        // design events land in one list, in the order sent.
        services.gameAnalytics = std::make_shared<GAAnalyticsManager>(gameAnalytics);
        services.facebook = [this] { return &facebookManager; };
        // Makes the device a phone, which the expected "tuto_complete_phone" event depends on.
        services.isTablet = [] { return false; };
        manager = std::make_unique<AnalyticsManager>(&persistence, std::move(services));
    }

    /// The events each service received, as "name" lists.
    std::vector<std::string> Names(const std::shared_ptr<AnalyticsRecorder>& sink) const {
        return sink->CapturedNames();
    }
    // An empty capture is reported as a test failure, but a default event is still returned,
    // because EXPECT does not stop the function and back() on an empty vector is undefined
    // behaviour.
    RecordedEvent Last(const std::shared_ptr<AnalyticsRecorder>& sink) const {
        auto all = sink->Captured();
        EXPECT_FALSE(all.empty());
        return all.empty() ? RecordedEvent{} : all.back();
    }
    std::vector<std::string> Firebase() const { return Names(firebase); }
    std::vector<std::string> Design() const { return Names(gameAnalytics); }
    // Returns a reference to the live set in the save model, so a caller that wants to compare
    // before and after must copy it. It dereferences the save file and cannot be called once a
    // test has reset that file.
    std::set<std::string>& Sent() { return persistence.file->Model()->AnalyticsModel->UniqueAnalyticsSent; }

    std::shared_ptr<AnalyticsRecorder> firebase = std::make_shared<AnalyticsRecorder>("firebase", "");
    std::shared_ptr<AnalyticsRecorder> engine = std::make_shared<AnalyticsRecorder>("engine", "");
    std::shared_ptr<AnalyticsRecorder> facebook = std::make_shared<AnalyticsRecorder>("facebook", "");
    std::shared_ptr<AnalyticsRecorder> singular = std::make_shared<AnalyticsRecorder>("singular", "");
    std::shared_ptr<AnalyticsRecorder> gameAnalytics =
        std::make_shared<AnalyticsRecorder>("gameanalytics", "");
    // Built on the same recorder as the Facebook sink, so purchases made through the SDK show up
    // in Names(facebook).
    Platform::Social::FacebookSim facebookSdk{facebook};
    Engine::Event<bool> onPause;
    FacebookManager facebookManager{facebookSdk, onPause};
    Testing::FakePersistence persistence;
    // Tests write totals straight into this record; the counters hold a pointer to it, so the next
    // report sees the new values. It has to outlive the counters below.
    AnalyticsData countersData;
    std::unique_ptr<::Analytics> counters = std::make_unique<::Analytics>(&countersData);
    // Expected map_id values of "Restaurant2" in the catalogue come from here. An empty optional
    // means that no map is active.
    std::optional<MapId> activeMap = MapId::Restaurant2;
    std::unique_ptr<AnalyticsManager> manager;
};

/// One operation of the catalogue and what it must send.
struct CatalogueCase {
    // Also becomes part of the generated test name, so it has to be unique in the table and made
    // of letters, digits and underscores.
    std::string label;
    // Called twice in each catalogue test, so it must be repeatable and must not hold state of its
    // own.
    std::function<void(AnalyticsManager&)> report;
    // Names in the order of sending, since the lists are compared as vectors; "stage_start_4" has
    // to come before "stage_start".
    std::vector<std::string> firebase;
    std::vector<std::string> singular;
    Parameters params;  ///< own parameters of the first Firebase event
    // Names sent to GameAnalytics, with values joined by colons: StageWin(3, 1, 2) gives
    // "stage_win_3:1:2", where Firebase gets "stage_win_3" with tries and stars as parameters.
    std::vector<std::string> design;
    // True when a second report over the same save must send nothing to Firebase. Design events
    // are outside this rule and are expected again either way.
    bool once;
};

// The table behind both catalogue tests. CustomerLeft appears twice on purpose: a group in
// WaitingOrder is reported with type "dish", while Deciding has no event and expects empty lists
// throughout. Totals such as total_in_app_time are 0 because the fixture's counters start
// untouched.
std::vector<CatalogueCase> Catalogue() {
    using M = AnalyticsManager;
    // Rows are filled by position: label, call, Firebase names, Singular names, parameters, design
    // names, once flag. The two name lists side by side have the same type, so exchanging them
    // compiles and shows up only as a failing test.
    return {
        {"Login", [](M& m) { m.Login(); }, {"Login"}, {}, {}, {}, false},
        {"FirebaseModuleFail",
         [](M& m) { m.FirebaseModuleFail(DependencyStatus::UnavilableMissing); },
         {"FirebaseModuleFail"},
         {},
         {{"dependency_status", std::string("UnavilableMissing")}},
         {},
         false},
        {"OpenPushNotification",
         [](M& m) { m.OpenPushNotification("promo"); },
         {"open_push_notification"},
         {},
         {{"notification_id", std::string("promo")}},
         {},
         false},
        {"OpenLocalNotification",
         [](M& m) { m.OpenLocalNotification(LocalNotificationType::EnergyFull); },
         {"open_local_notification"},
         {},
         {{"notification_id", std::string("EnergyFull")}},
         {},
         false},
        {"Tutorial_1_Table",
         [](M& m) { m.Tutorial_1_Table(); },
         {"tuto_1_table"},
         {"tuto_1_table"},
         {},
         {"tuto_1_table"},
         true},
        {"Tutorial_6_First_Dialog",
         [](M& m) { m.Tutorial_6_First_Dialog(); },
         {"tuto_6_first_dialogue"},
         {"tuto_6_first_dialogue"},
         {},
         {"tuto_6_first_dialogue"},
         true},
        {"TutorialCompleted",
         [](M& m) { m.TutorialCompleted(); },
         {"tutorial_complete"},
         {"tutorial_complete"},
         {},
         {"tutorial_complete"},
         true},
        {"TutorialLineInteractionComplete",
         [](M& m) { m.TutorialLineInteractionComplete(); },
         {"tuto_line"},
         {"tuto_line"},
         {},
         {"tuto_line"},
         true},
        {"TutorialUpgradeStepComplete",
         [](M& m) { m.TutorialUpgradeStepComplete(2); },
         {"tuto_upgrade_2"},
         {"tuto_upgrade_2"},
         {},
         {"tuto_upgrade_2"},
         true},
        {"NotificationsEnabledIOS",
         [](M& m) { m.NotificationsEnabledIOS(); },
         {"notifications_enabled"},
         {},
         {},
         {},
         false},
        {"PlayTimeMilestone",
         [](M& m) { m.PlayTimeMilestone(330, 30); },
         {"playtime_330s"},
         {},
         {{"total_ads_watched", 0}, {"total_iap_purchases", 0}, {"quest_complete", 0}},
         {"playtime:330"},
         false},
        {"OpenScreen",
         [](M& m) { m.OpenScreen("shop", "map"); },
         {"screen_shop"},
         {"screen_shop"},
         {{"source", std::string("map")}},
         {},
         false},
        {"QuestCompleted",
         [](M& m) { m.QuestCompleted(MapId::Restaurant1, "q1", QuestCategoryId::ServeCustomers, 12.5, 3); },
         {"quest_completed"},
         {},
         {{"map_id", std::string("Restaurant1")},
          {"quest_id", std::string("q1")},
          {"category_id", 5},
          {"quest_time", 12.5},
          {"total_map_quests_completed", 3},
          {"total_in_app_time", std::int64_t{0}}},
         {},
         false},
        {"QuestClaimed",
         [](M& m) { m.QuestClaimed(MapId::Restaurant1, "q1", QuestCategoryId::ServeCustomers, 2.0, 4); },
         {"quest_claimed"},
         {"quest_claimed"},
         {{"map_id", std::string("Restaurant1")},
          {"quest_id", std::string("q1")},
          {"category_id", 5},
          {"quest_time", 2.0},
          {"total_map_quests_claimed", 4},
          {"total_in_app_time", std::int64_t{0}}},
         {},
         false},
        {"UpgradeComplete",
         [](M& m) { m.UpgradeComplete(UpgradableEntityTypeName(UpgradableEntityType::Worker), 4); },
         {"upgrade_complete", "upgrade_complete_Worker"},
         {"upgrade_complete"},
         {{"map_id", std::string("Restaurant2")}, {"type", std::string("Worker")}, {"level", 4}},
         {"upgrade_complete:Worker"},
         false},
        {"UpgradeAllRestaurants",
         [](M& m) { m.UpgradeAllRestaurants(2); },
         {"all_restaurant_upgrades_2"},
         {"all_restaurant_upgrades_2"},
         {{"total_in_app_time", std::int64_t{0}}},
         {"all_restaurant_upgrades:2"},
         false},
        {"CustomerPlaced",
         [](M& m) { m.CustomerPlaced(true, 7); },
         {"customer_placed"},
         {"customer_placed"},
         {{"matched", true}, {"group_id", 7}},
         {},
         false},
        {"CustomerLeft",
         [](M& m) { m.CustomerLeft(ToString(CustomerGroupState::WaitingOrder), 3); },
         {"customer_left"},
         {"customer_left"},
         {{"map_id", std::string("Restaurant2")},
          {"type", std::string("dish")},
          {"group_size", 3},
          {"total_in_app_time", std::int64_t{0}}},
         {},
         false},
        {"CustomerLeftDeciding",
         [](M& m) { m.CustomerLeft(ToString(CustomerGroupState::Deciding), 3); },
         {},
         {},
         {},
         {},
         false},
        {"DishExpired",
         [](M& m) { m.DishExpired(); },
         {"dish_expired"},
         {"dish_expired"},
         {{"map_id", std::string("Restaurant2")}},
         {},
         false},
        {"DishDelivered",
         [](M& m) { m.DishDelivered(5); },
         {"dish_delivered"},
         {"dish_delivered"},
         {{"group_id", 5}},
         {},
         false},
        {"TakeOrder",
         [](M& m) { m.TakeOrder(5); },
         {"order_taken"},
         {"order_taken"},
         {{"group_id", 5}},
         {},
         false},
        {"StageStart",
         [](M& m) { m.StageStart(4); },
         {"stage_start_4", "stage_start"},
         {"stage_start_4"},
         {},
         {"stage_start_4"},
         true},
        {"StageWin",
         [](M& m) { m.StageWin(3, 1, 2); },
         {"stage_win_3", "stage_win"},
         {"stage_win_3"},
         {{"tries", 1}, {"stars", 2}},
         {"stage_win_3:1:2"},
         true},
        {"StageWinAllStars",
         [](M& m) { m.StageWinAllStars(3); },
         {"stage_win_all_stars_3", "stage_win_all_stars"},
         {"stage_win_all_stars_3"},
         {},
         {"stage_win_all_stars_3"},
         true},
        {"StageLose",
         [](M& m) { m.StageLose(3, 2); },
         {"stage_lose_3", "stage_lose"},
         {"stage_lose_3"},
         {{"tries", 2}},
         {"stage_lose_3:2"},
         true},
        {"StageReplay",
         [](M& m) { m.StageReplay(3, 1); },
         {"stage_replay_3", "stage_replay"},
         {"stage_replay_3"},
         {{"stars", 1}},
         {"stage_replay_3:1"},
         true},
        {"ClickSagaMapRestaurantUpgrade",
         [](M& m) { m.ClickSagaMapRestaurantUpgrade(); },
         {"click_map_upgrade"},
         {"click_map_upgrade"},
         {},
         {},
         false},
        {"RestaurantUpgraded",
         [](M& m) { m.RestaurantUpgraded(1, 3); },
         {"restaurant_upgrade_1_3"},
         {"restaurant_upgrade_1_3"},
         {},
         {"restaurant_upgrade_1_3"},
         false},
        {"StageCompleteNextStage",
         [](M& m) { m.StageCompleteNextStage(9); },
         {"popup_stage_complete_next_stage_click"},
         {"popup_stage_complete_next_stage_click"},
         {{"stage_id", 9}},
         {},
         false},
        {"UnlockRestaurantProgressBar",
         [](M& m) { m.UnlockRestaurantProgressBar(); },
         {"popup_unlock_restaurant"},
         {"popup_unlock_restaurant"},
         {{"input_name", std::string("level_bar")}},
         {},
         false},
        {"RushMode", [](M& m) { m.RushMode(6); }, {"rush_mode"}, {"rush_mode"}, {{"stage_id", 6}}, {}, false},
        {"IAPShopOpen", [](M& m) { m.IAPShopOpen(); }, {"iap_shop_open"}, {}, {}, {}, false},
        {"DoubleCoinsRefused",
         [](M& m) { m.DoubleCoinsRefused(4, 120); },
         {"refuse_double_coins"},
         {"refuse_double_coins"},
         {{"stage_id", 4}, {"coins_gained", 120}},
         {},
         true},
        {"SecondChance",
         [](M& m) { m.SecondChance(4); },
         {"second_chance"},
         {"second_chance"},
         {{"stage_id", 4}},
         {},
         true},
        {"KeepLocalSave", [](M& m) { m.KeepLocalSave(); }, {"popup_cloud_save_keep"}, {}, {}, {}, false},
        {"RandomReward",
         [](M& m) { m.RandomReward("gems"); },
         {"random_reward"},
         {"random_reward"},
         {{"reward_offer", std::string("gems")}},
         {},
         true},
        {"RandomRewardClose",
         [](M& m) { m.RandomRewardClose("gems"); },
         {"random_reward_close"},
         {},
         {{"reward_offer", std::string("gems")}},
         {},
         true},
        {"SendSoftCurrencyTransaction",
         [](M& m) { m.SendSoftCurrencyTransaction("upgrade"); },
         {"transaction_sc_upgrade"},
         {},
         {},
         {"transaction_sc_upgrade"},
         false},
        {"DailyDealBuy",
         [](M& m) { m.DailyDealBuy(RewardTypeName(RewardType::Energy), DealType::HardCurrency); },
         {"daily_deal_buy_Energy"},
         {},
         {{"cost_type", 1}},
         {},
         false},
        {"LocalNotificationsPopupDeny",
         [](M& m) { m.LocalNotificationsPopupDeny(); },
         {"local_notifications_popup_refuse"},
         {},
         {},
         {},
         false},
        {"AdsWatched",
         [](M& m) { m.AdsWatched(10); },
         {"ads_watched_10"},
         {"ads_watched_10"},
         {},
         {"ads_watched_10"},
         true},
        {"AdFail",
         [](M& m) { m.AdFail("Adapter", "no fill"); },
         {"ad_fail"},
         {"ad_fail"},
         {{"ad_description", std::string("no fill")}},
         {"ad_fail"},
         true},
        {"AppTrackingTransparencyDisabled",
         [](M& m) { m.AppTrackingTransparencyDisabled(); },
         {"app_tracking_transparency_disabled"},
         {},
         {},
         {},
         false},
    };
}

// Joins the fixture with a table row as parameter, so the rows run against a fresh manager, save
// and set of recorders and cannot mark events for one another.
class AnalyticsCatalogueTest : public AnalyticsManagerTest,
                               public ::testing::WithParamInterface<CatalogueCase> {};

// Reports once and checks names and parameters, then reports again to tell events sent once per
// save from repeating ones. UpgradeAllRestaurants(2), for instance, must give
// "all_restaurant_upgrades_2" both times, while StageStart(4) must give Firebase nothing the
// second time.
TEST_P(AnalyticsCatalogueTest, EachOperationSendsItsEventsToItsServices) {
    const auto& c = GetParam();
    c.report(*manager);
    EXPECT_EQ(Firebase(), c.firebase);
    EXPECT_EQ(Names(singular), c.singular);
    EXPECT_EQ(Design(), c.design);
    // No operation in the table goes to Facebook or the engine's service; the purchase test covers
    // those two.
    EXPECT_TRUE(Names(facebook).empty());
    EXPECT_TRUE(Names(engine).empty());
    if (!c.firebase.empty()) {
        // A copy, since the common parameters are erased from it below. Only the first event is
        // examined, so for UpgradeComplete the parameters of "upgrade_complete_Worker" go
        // unchecked here.
        Parameters params = firebase->Captured().front().Params;
        EXPECT_EQ(ToText(params.at("user_id")), "user-1");
        EXPECT_EQ(ToText(params.at("version_number")), "1.2.3");
        params.erase("user_id");
        params.erase("version_number");
        // Dropped without a check of its value, which depends on the clock. What is left must
        // equal the row's own parameters exactly, so an extra parameter fails as well as a missing
        // one.
        params.erase("local_timestamp");
        EXPECT_EQ(params, c.params);
    }
    // A second report: once-per-save events stay away, design events come again.
    firebase->ClearCapture();
    // Just these two recorders are cleared, as the second round looks at no others.
    gameAnalytics->ClearCapture();
    c.report(*manager);
    if (c.once)
        EXPECT_TRUE(Firebase().empty());
    else
        EXPECT_EQ(Firebase(), c.firebase);
    EXPECT_EQ(Design(), c.design);
}

// A session's counters keep in the save's set only the names a report can still send: every name an
// operation marks must be one of them, or the next session would send its event again.
TEST_P(AnalyticsCatalogueTest, AnEventSentOncePerSaveStaysSentInTheNextSessionOverTheSave) {
    const auto& c = GetParam();
    c.report(*manager);
    // Has to be a copy: Sent() returns the live set, and a reference would compare the set with
    // itself after the new counters had trimmed it.
    const std::set<std::string> marked = Sent();
    ::Analytics nextSession(persistence.file->Model()->AnalyticsModel.get());
    // Building the counters drops names from the save's set that they do not recognise. A
    // difference here means an operation marks a name that this filter does not know, and the
    // filter needs the same name added.
    EXPECT_EQ(Sent(), marked);
    firebase->ClearCapture();
    // The manager still uses the fixture's own counters, but it reads sent names from the save, so
    // the set left by the new counters decides what goes out.
    c.report(*manager);
    if (c.once) {
        EXPECT_TRUE(Firebase().empty());
    }
}

// The row's label replaces the default numeric suffix, so a failure names the operation directly.
INSTANTIATE_TEST_SUITE_P(Catalogue, AnalyticsCatalogueTest, ::testing::ValuesIn(Catalogue()),
                         [](const auto& info) { return info.param.label; });

// The once rule works per name. The second win of stage 3 finds both names marked and sends just
// the design event "stage_win_3:2:3"; the win of stage 4 has a new own name, but "stage_win" is
// already used up.
TEST_F(AnalyticsManagerTest, ASecondWinSendsOnlyItsDesignEventAndTheGenericEventOnlyForTheFirstStage) {
    manager->StageWin(3, 1, 3);
    manager->StageWin(3, 2, 3);
    manager->StageWin(4, 1, 1);
    EXPECT_EQ(Firebase(), (std::vector<std::string>{"stage_win_3", "stage_win", "stage_win_4"}));
    EXPECT_EQ(Design(), (std::vector<std::string>{"stage_win_3:1:3", "stage_win_3:2:3", "stage_win_4:1:1"}));
    // Index 1 is the generic "stage_win", whose name does not tell the stage, so the stage travels
    // as a parameter.
    EXPECT_EQ(ToText(firebase->Captured()[1].Params.at("stage_id")), "3");
}

// Two events with different rules leave one call: "tutorial_begin" repeats, while "tuto_begin" is
// marked in the save after the first call. That gives three Firebase events for two calls.
TEST_F(AnalyticsManagerTest, TutorialBeginSendsTheStandardEventEveryTimeAndItsOwnOnce) {
    manager->TutorialBegin();
    manager->TutorialBegin();
    EXPECT_EQ(Firebase(), (std::vector<std::string>{"tutorial_begin", "tuto_begin", "tutorial_begin"}));
    EXPECT_EQ(Design(), (std::vector<std::string>{"tuto_begin", "tuto_begin"}));
}

// "ad_started" is spent by the first ad of whichever source, and the event with the source in its
// name is spent per source. Hence the third call adds "ad_started_DoubleCoins" alone.
TEST_F(AnalyticsManagerTest, AdEventsOfASourceAreSentOnceAndTheirDesignEventsEveryTime) {
    manager->AdStarted("Adapter", "EnergyReward");
    manager->AdStarted("Adapter", "EnergyReward");
    manager->AdStarted("Adapter", "DoubleCoins");
    EXPECT_EQ(Firebase(),
              (std::vector<std::string>{"ad_started", "ad_started_EnergyReward", "ad_started_DoubleCoins"}));
    EXPECT_EQ(Design(), (std::vector<std::string>{"ad_started_EnergyReward", "ad_started_EnergyReward",
                                                  "ad_started_DoubleCoins"}));
    auto first = firebase->Captured().front().Params;
    EXPECT_EQ(ToText(first.at("ad_source")), "EnergyReward");
    EXPECT_EQ(ToText(first.at("total_ads_watched")), "0");
}

TEST_F(AnalyticsManagerTest, APurchaseResultReachesItsServicesAndOnlyASuccessIsReportedAsAPayment) {
    // Needed before the purchase, because Facebook receives nothing until its SDK is initialised.
    facebookManager.Initialize();
    Platform::Store::Product product;
    product.definition.id = "gems_1";
    product.metadata.localizedPrice = 0.99;
    product.metadata.isoCurrencyCode = "EUR";
    // JSON nested as text: the receipt holds Payload as a string, and Payload holds the order
    // under "json" as another string. The inner dump() keeps that layering, and the signature sits
    // beside the order text.
    product.receipt =
        nlohmann::json{
            {"Store", "GooglePlay"},
            {"TransactionID", "t1"},
            {"Payload", nlohmann::json{{"json", "{\"orderId\":\"GPA.1\"}"}, {"signature", "c2ln"}}.dump()}}
            .dump();
    // Expected names per service for one purchase result; the lists are in sending order.
    struct Case {
        std::string result;
        std::vector<std::string> firebase, engine, facebook, singular, design;
    };
    // The success row has the extra payment events: "fb_mobile_purchase", "__iap__" and
    // "business". A declined purchase leaves just the transaction events.
    const Case cases[] = {
        {"success",
         {"transaction_iap", "transaction_iap_success"},
         {"transaction_iap"},
         {"fb_mobile_purchase"},
         {"__iap__", "transaction_iap"},
         {"business", "transaction_iap_success"}},
        {"PaymentDeclined",
         {"transaction_iap", "transaction_iap_PaymentDeclined"},
         {"transaction_iap"},
         {},
         {"transaction_iap"},
         {"transaction_iap_PaymentDeclined"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        // Both rows use the same manager, so without clearing, the second row would also see the
        // events of the first.
        for (const auto& sink : {firebase, engine, facebook, singular, gameAnalytics})
            sink->ClearCapture();
        // Success has its own entry point, which also reports the payment; the general one takes
        // the result as text and puts it in the event name.
        if (c.result == "success")
            manager->ShopTransactionResultSuccess(product, 40);
        else
            manager->ShopTransactionResult(product, c.result, 40);
        EXPECT_EQ(Firebase(), c.firebase);
        EXPECT_EQ(Names(engine), c.engine);
        EXPECT_EQ(Names(facebook), c.facebook);
        EXPECT_EQ(Names(singular), c.singular);
        EXPECT_EQ(Design(), c.design);
        // The first Firebase event is "transaction_iap", which has the same name for both results,
        // so the outcome is told by purchase_result.
        auto params = firebase->Captured().front().Params;
        EXPECT_EQ(ToText(params.at("product_id")), "gems_1");
        EXPECT_EQ(ToText(params.at("purchase_result")), c.result);
        EXPECT_EQ(ToText(params.at("hc_current")), "40");
        if (c.result == "success") {
            auto business = gameAnalytics->Captured().front().Params;
            // The amount goes out in hundredths of the currency unit: a price of 0.99 becomes 99.
            // Plain truncation of a floating-point product could lose one, so the conversion needs
            // care.
            EXPECT_EQ(ToText(business.at("amount")), "99");
            // The order text and signature arrive unwrapped from the nested receipt, not as the
            // whole receipt string.
            EXPECT_EQ(ToText(business.at("receipt")), "{\"orderId\":\"GPA.1\"}");
            EXPECT_EQ(ToText(business.at("signature")), "c2ln");
            // The SDK's purchase, not an app event: amount and currency apart from the three parameters.
            auto purchase = facebook->Captured().front().Params;
            // Compared as a value and not as text, so number formatting plays no part.
            EXPECT_EQ(purchase.at("_amount"), Platform::Analytics::Value(0.99));
            EXPECT_EQ(ToText(purchase.at("_currency")), "EUR");
            EXPECT_EQ(ToText(purchase.at("product_id")), "gems_1");
            EXPECT_EQ(purchase.count("value"), 0u);
            // "__iap__" is sent to Singular ahead of "transaction_iap", so the front event is the
            // payment.
            auto iap = singular->Captured().front().Params;
            EXPECT_EQ(ToText(iap.at("currency")), "EUR");
            EXPECT_EQ(ToText(iap.at("product_id")), "gems_1");
        }
    }
}

TEST_F(AnalyticsManagerTest,
       APurchaseReachesFacebookOnlyOnceItsSdkIsInitialisedAndAnUnreadableReceiptStopsNoOther) {
    Testing::LogCapture logs;
    // Has to be set before Initialize(), so that the SDK stays uninitialised for the whole test.
    facebookSdk.SetInitScript({.never = true});
    facebookManager.Initialize();
    Platform::Store::Product product;
    product.definition.id = "gems_1";
    product.metadata.localizedPrice = 1.99;
    product.metadata.isoCurrencyCode = "EUR";
    // Not JSON, so the GameAnalytics payment cannot be built. The failure is logged as an error
    // with the product id, "business" is missing from the list, and the design event and both
    // Singular events still go out.
    product.receipt = "not a receipt";
    manager->ShopTransactionResultSuccess(product, 40);
    EXPECT_TRUE(Names(facebook).empty());
    EXPECT_EQ(Design(), (std::vector<std::string>{"transaction_iap_success"}));
    EXPECT_TRUE(logs.Contains(Engine::LogType::Error,
                              "Fail to send GameAnalytics purchase analytics event. Product: gems_1"));
    EXPECT_EQ(Names(singular), (std::vector<std::string>{"__iap__", "transaction_iap"}));
}

// Checks the limit from both sides: 499 characters pass unchanged, and a longer trace ends at
// exactly 500. The comment is a pointer, and null leaves the parameter out altogether.
TEST_F(AnalyticsManagerTest, AStackTraceIsCutTo500CharactersAndTheLogExceptionEventIsNotLogged) {
    Testing::LogCapture logs;
    const std::string comment = "Possible uncaught LogException!";
    manager->LogException("boom", std::string(499, 'a'), nullptr);
    // The 32 characters between the brackets are removed before the cut. "at <> " is 6 characters,
    // so 606 remain and 500 are kept. Cutting first would take 500 of 638 and then remove 32,
    // leaving 468.
    manager->LogException("boom", "at <00000000000000000000000000000000> " + std::string(600, 'b'), &comment);
    auto sent = firebase->Captured();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(ToText(sent[0].Params.at("stack_trace")).size(), 499u);
    EXPECT_EQ(sent[0].Params.count("comment"), 0u);
    std::string cut = ToText(sent[1].Params.at("stack_trace"));
    EXPECT_EQ(cut.size(), 500u);
    EXPECT_TRUE(cut.starts_with("at <> b"));
    EXPECT_EQ(ToText(sent[1].Params.at("comment")), comment);
    // The event reports a logged exception, so sending it must not write the usual "Sending event"
    // line.
    EXPECT_FALSE(logs.Mentions("Sending event LogException"));
}

// An event held back during a migration must not be marked as sent, or it would be lost for good.
// StageStart(1) after the migration therefore still sends both of its names.
TEST_F(AnalyticsManagerTest, NothingIsSentOrMarkedDuringAMigration) {
    persistence.migration.inProgress = true;
    manager->StageStart(1);
    manager->Login();
    EXPECT_TRUE(Firebase().empty());
    EXPECT_TRUE(Design().empty());
    EXPECT_TRUE(Sent().empty());
    persistence.migration.inProgress = false;
    manager->StageStart(1);
    EXPECT_EQ(Firebase(), (std::vector<std::string>{"stage_start_1", "stage_start"}));
}

// Three failures, one logged exception for each: a customer state without an event, AdRewarded
// without counters, and StageStart without a save. PlayTime without counters returns quietly and
// does not add to the count.
TEST_F(AnalyticsManagerTest, AFailingReportIsLoggedAndSendsNothingAfterTheFailingStep) {
    Testing::LogCapture logs;
    manager->CustomerLeft(ToString(CustomerGroupState::Deciding), 2);
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 1);
    // From here on the counters callback returns null.
    counters.reset();
    manager->PlayTime();  // no session: nothing at all
    manager->AdRewarded("Adapter", "EnergyReward");
    EXPECT_TRUE(Firebase().empty());
    EXPECT_TRUE(Design().empty());
    // Takes the save away, and with it the set of sent names, so Sent() must not be used below
    // this line.
    persistence.file.reset();
    manager->StageStart(2);
    EXPECT_TRUE(Firebase().empty());
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 3);
}

// The id is changed between calls to show when it is read. OpenScreen picks up "user-2" at once,
// TestGroup still carries "user-1" from when the manager was built, and Login ends up with
// "device-1" from the currentUserId callback.
TEST_F(AnalyticsManagerTest, TheUserIdIsReadAgainForEveryEventButTestGroupKeepsTheOneOfStartUp) {
    persistence.userId = "user-2";
    manager->OpenScreen("", "");
    manager->TestGroup("B");
    persistence.userId = "";
    manager->Login();
    auto sent = firebase->Captured();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].Name, "screen_");
    EXPECT_EQ(ToText(sent[0].Params.at("source")), "");
    EXPECT_EQ(ToText(sent[0].Params.at("user_id")), "user-2");
    EXPECT_EQ(sent[1].Name, "test_group_B");
    EXPECT_EQ(ToText(sent[1].Params.at("user_id")), "user-1");
    EXPECT_EQ(ToText(sent[2].Params.at("user_id")), "device-1");
}

// Without an active map PlayTime sends nothing. With one it takes its parameters from the
// counters: TotalTimePlayed 75 becomes total_in_app_time and IAPBought 2 becomes
// total_iap_purchases.
TEST_F(AnalyticsManagerTest, PlayTimeSendsTheCountersOnlyWhileAContextIsActive) {
    countersData.TotalTimePlayed = 75;
    countersData.IAPBought = 2;
    activeMap.reset();
    manager->PlayTime();
    EXPECT_TRUE(Firebase().empty());
    activeMap = MapId::Restaurant1;
    manager->PlayTime();
    ASSERT_EQ(Firebase(), (std::vector<std::string>{"playtime"}));
    auto params = Last(firebase).Params;
    EXPECT_EQ(ToText(params.at("total_in_app_time")), "75");
    EXPECT_EQ(ToText(params.at("total_iap_purchases")), "2");
    EXPECT_EQ(ToText(params.at("quest_complete")), "0");
    EXPECT_EQ(Names(singular), (std::vector<std::string>{"playtime"}));
}

// Neither event is limited to once per save, so two calls give four events, in pairs.
TEST_F(AnalyticsManagerTest, TutorialEndCoreOnAPhoneAlsoSendsThePhoneEventWithoutLogging) {
    Testing::LogCapture logs;
    manager->TutorialEndCore();
    manager->TutorialEndCore();
    EXPECT_EQ(Firebase(), (std::vector<std::string>{"tuto_end_core", "tuto_complete_phone", "tuto_end_core",
                                                    "tuto_complete_phone"}));
    EXPECT_EQ(logs.Count(Engine::LogType::Log, "Sending event tuto_complete_phone"), 0);
}

TEST_F(AnalyticsManagerTest, ReportsFromAnotherThreadKeepTheOncePerSaveSetWhole) {
    // The crash reporter reports from the thread that logged; the main thread reports meanwhile.
    std::thread other([&] {
        // The loop numbers make 200 distinct names here, and the main thread adds 200 of another
        // family. As names do not collide, a missing one can only come from the two threads
        // disturbing each other.
        for (int i = 0; i < 200; ++i)
            manager->TutorialUpgradeStepComplete(i);
    });
    for (int i = 0; i < 200; ++i)
        manager->TutorialRestaurantObjectiveStepComplete(i);
    // Joined before the checks, because Sent() hands out the set itself and reading it while the
    // other thread inserts would be a data race.
    other.join();
    // 200 + 200 names marked, and as many sent to Firebase: fewer would be lost inserts, more
    // events would be repeats.
    EXPECT_EQ(Sent().size(), 400u);
    EXPECT_EQ(Firebase().size(), 400u);
}

// Years of play (and earlier builds) can leave a save's set of sent events holding far more names than
// any report sends: the save stays small from its next flush on, and nothing already sent goes again.
TEST(AnalyticsSaveTest, AHugeSetOfSentEventsShrinksAtTheNextFlushAndNothingSentGoesAgain) {
    SaveFileTesting::SaveEnvironment env;
    // Names that a report can still send, from several families: with a stage number, with an ad
    // source, with a count, and fixed ones. These must survive the trimming.
    const std::set<std::string> sendable = {"stage_win_3",   "stage_start_3", "ad_started_EnergyReward",
                                            "ads_watched_5", "tuto_1_table",  "coins_doubled"};
    {
        Quorvane::Persistence::GameSaveFile<GameSaveData> old;
        // Matches the version passed to Load() below.
        old.Model()->UpdateVersion(SemanticVersion{0, 20, 0});
        auto& sent = old.Model()->AnalyticsModel->UniqueAnalyticsSent;
        for (int i = 0; i < 100'000; ++i)
            sent.insert("bundle_offer_seen_" + std::to_string(i));
        // Near misses that must go too: a letter where a number belongs, a missing number, and a
        // number with a trailing letter. A filter that looked at prefixes alone would keep the
        // last three.
        sent.insert({"stage_complete_s7", "stage_win_x", "ads_watched_", "tuto_upgrade_1b"});
        sent.insert(sendable.begin(), sendable.end());
        // A plain JSON save is read as it stands.
        PersistenceTesting::WriteFile(env.SavePath(), Quorvane::Persistence::JsonTextWriter::Write(old));
    }
    ::Persistence persistence(
        std::make_unique<VelmoraSaveMigration>(), std::make_unique<SaveFileTesting::ManualMainThread>(),
        std::make_unique<Quorvane::Persistence::StringCryptographer>(), "ActiveSave.json");
    ASSERT_TRUE(persistence.Load(SemanticVersion{0, 20, 0}, false).IsCompletedSuccessfully());
    // Measured before the flush, while the file still holds the huge set.
    const auto before = std::filesystem::file_size(env.SavePath());

    // The session starts over the loaded save, and its first flush writes the set it kept.
    ::Analytics counters(persistence.GameSaveFile()->Model()->AnalyticsModel.get());
    // Trimming changes the set in memory; the file shrinks when this flush writes it.
    ASSERT_TRUE(persistence.Flush(false).IsCompletedSuccessfully());
    // The flush stores the save encrypted, unlike the plain JSON it was loaded from, so it has to
    // be decrypted before parsing.
    Quorvane::Persistence::StringCryptographer cryptographer;
    const auto stored =
        Quorvane::Json::Parse(cryptographer.Decrypt(PersistenceTesting::ReadFile(env.SavePath())));
    EXPECT_EQ(stored["model"]["analyticsModel"]["uniqueAnalyticsSent"].get<std::set<std::string>>(),
              sendable);
    EXPECT_LT(std::filesystem::file_size(env.SavePath()), before / 100);

    auto firebase = std::make_shared<AnalyticsRecorder>("firebase", "");
    AnalyticsManager::Services services;
    // Assigned by name, leaving the other sinks at their defaults, since Firebase alone is
    // checked.
    services.sinks.Firebase = firebase;
    services.counters = [&]() -> IAnalytics* { return &counters; };
    AnalyticsManager manager(&persistence, std::move(services));
    // "stage_win_3" came from the old save and stays away, but the generic "stage_win" was not in
    // it and goes out now. That marks it, so the later win of stage 4 sends just "stage_win_4".
    // StageStart and AdStarted follow the same pattern.
    manager.StageWin(3, 2, 3);
    manager.StageStart(3);
    manager.AdStarted("Adapter", "EnergyReward");
    manager.StageWin(4, 1, 3);
    EXPECT_EQ(firebase->CapturedNames(),
              (std::vector<std::string>{"stage_win", "stage_start", "ad_started", "stage_win_4"}));
}

// Covers the two renamed keys: "creationTime" and "uniqueEvents" are read into the current fields,
// and writing uses the new names alone, so the old keys disappear with the next save.
TEST(AnalyticsDataTest, ASaveOfTheEarlierBuildKeepsItsCreationTimeAndItsSentEvents) {
    auto data = Quorvane::Serialization::Json::Deserialize<AnalyticsData>(
        R"({"creationTime": 5248294965000000000, "uniqueEvents": ["stage_win_1", "tuto_begin"]})");
    ::Analytics counters(&data);
    // The number is too large for a double to hold exactly, so equality here also shows that it is
    // read as an integer.
    EXPECT_EQ(counters.FirstPlayTimeUtcBinary(), 5248294965000000000);
    EXPECT_EQ(data.UniqueAnalyticsSent, (std::set<std::string>{"stage_win_1", "tuto_begin"}));
    auto written = Quorvane::Serialization::Json::ToJson(data);
    EXPECT_EQ(written.count("creationTime"), 0u);
    EXPECT_EQ(written.count("uniqueEvents"), 0u);
    EXPECT_EQ(written.at("firstPlayTimeUtcBinary"), 5248294965000000000);
    EXPECT_EQ(written.at("uniqueAnalyticsSent").size(), 2u);
}

// The counters keep no copy: they work through the pointer they are given, so results are read
// from the record itself.
TEST(AnalyticsDataTest, TheCountersChangeTheRecordInPlace) {
    AnalyticsData data;
    ::Analytics counters(&data);
    int watched = 0;
    // Captures a local by reference, which is fine because the counters are destroyed before it.
    counters.OnAdWatchedReceived().Add([&] { ++watched; });
    counters.OnAdWatched();
    counters.OnOrderDelivered();
    counters.OnOrderDelivered();
    counters.UpdateTotalPlayTime(3);
    counters.UpdateSessionTime(3);
    // Clears the session time alone; the total stays at 3.
    counters.ResetSessionTime();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(data.TotalAdsWatched, 1);
    EXPECT_EQ(data.TotalOrdersDelivered, 2);
    EXPECT_EQ(data.TotalTimePlayed, 3);
    EXPECT_EQ(data.SessionTimePlayed, 0);
    // The time of last play starts at the epoch and must have been set by one of the calls above;
    // its exact value depends on the clock.
    EXPECT_NE(data.LastTimePlayedUtc, std::chrono::system_clock::time_point{});
    // A round trip through text shows that the changed totals are part of what is saved.
    auto back = Quorvane::Serialization::Json::Deserialize<AnalyticsData>(
        Quorvane::Serialization::Json::Serialize(data));
    EXPECT_EQ(back.TotalOrdersDelivered, 2);
    EXPECT_EQ(back.TotalTimePlayed, 3);
}

}  // namespace
