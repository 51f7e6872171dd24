#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "foundation/json/Json.h"
#include "persistence/remote_config/RemoteSettingsValidation.h"

namespace {

namespace fs = std::filesystem;
using Values = RemoteSettingsValues;

fs::path DefaultsFolder() {
    return fs::path(VELMORA_RESOURCES_DIR) / "Settings" / "Remote";
}

std::string ReadText(const std::string& name) {
    std::ifstream file(DefaultsFolder() / (name + ".json"));
    if (!file)
        throw std::runtime_error("missing default text " + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

template <class T>
T LoadDefault(const std::string& name) {
    return Quorvane::Json::Deserialize<T>(ReadText(name));
}

/// Every key's local default: the texts of the resource folder, and the two defaults built in code.
Values LoadDefaults() {
    Values values;
    values.IAPSettings =
        LoadDefault<Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>>("iap-settings");
    values.CatalogSettings = LoadDefault<CatalogSettings>("catalog-settings");
    values.DeveloperSettings = DeveloperSettings{};
    values.AchievementSettings = LoadDefault<AchievementSettings>("achievement-settings");
    values.AppTrackingTransparencySettings = {false, AppTrackingTransparencyTime::GameStart};
    values.GameBalance = LoadDefault<GameBalanceSettings>("game-balance");
    values.WavesBalance = LoadDefault<WavesBalanceSettings>("waves-balance");
    values.QuestSettings = LoadDefault<QuestManagerSettings>("quests-settings");
    values.StageSettings = LoadDefault<StageManagerSettings>("stage-settings");
    values.GameSpeedSettings = LoadDefault<GameSpeedSettings>("game-speed-settings");
    values.RestaurantManagerSettings = LoadDefault<RestaurantManagerSettings>("restaurant-settings");
    values.EnergySettings = LoadDefault<EnergySettings>("energy-settings");
    values.TutorialSettings = LoadDefault<TutorialSettings>("tutorial-settings");
    values.HelperIndicatorSettings = LoadDefault<HelperIndicatorSettings>("helper-indicator-settings");
    values.FastServiceSettings = LoadDefault<FastServiceSettings>("fast-service-settings");
    values.CompanionSettings = LoadDefault<CompanionSettings>("companion-settings");
    values.ComboSettings = LoadDefault<ComboSettings>("combo-settings");
    values.DoubleRewardSettings = LoadDefault<DoubleRewardSettings>("double-reward-settings");
    values.ClutchAdSettings = LoadDefault<ClutchAdSettings>("clutch-ad-settings");
    values.DailyDealsSettings = LoadDefault<DailyDealsSettings>("daily-deals-settings");
    values.RandomRewardSettings = LoadDefault<RandomRewardSettings>("random-reward-settings");
    values.FeatureUnlockSettings = LoadDefault<FeatureUnlockSettings>("feature-unlock-settings");
    values.LimitedTimeBundleSettings = LoadDefault<LimitedTimeBundleSettings>("limited-time-bundle-settings");
    values.WalletsManagerSettings = LoadDefault<WalletsManagerSettings>("wallets-manager-settings");
    values.RateUsSettings = LoadDefault<RateUsSettings>("rate-us-settings");
    values.LocalNotificationPopupSettings =
        LoadDefault<LocalNotificationPopupSettings>("local-notification-popup-settings");
    values.StageInterstitialAdSettings =
        LoadDefault<StageInterstitialAdSettings>("stage-interstitial-ad-settings");
    return values;
}

const Values& Defaults() {
    static const Values values = LoadDefaults();
    return values;
}

template <class T>
T RoundTrip(const T& value) {
    return Quorvane::Json::Deserialize<T>(Quorvane::Json::Serialize(value));
}

Quorvane::Number NumberFrom(const char* text) {
    return Quorvane::Json::FromJson<Quorvane::Number>(Quorvane::Json::Value(text));
}

GenericRewardSettings Energy(int amount) {
    return {std::nullopt, EnergyRewardSettings{amount}};
}

MapSettings& Map(Values& v, int id) {
    return v.GameBalance.Maps[id];
}
OrderProductSettings& Dish(Values& v, int map, int dish) {
    return Map(v, map).OrderProductManager.Products[dish];
}
StageSettings& Stage(Values& v, int stage) {
    return v.StageSettings.Stages[stage];
}
TutorialStepSettings& Step(Values& v, const std::string& name) {
    for (auto& step : v.TutorialSettings.StepSettings) {
        if (step.Step == name)
            return step;
    }
    throw std::runtime_error("no tutorial step " + name);
}
QuestMapSettings& Quest(Values& v, int map, int id) {
    for (auto& quest : v.QuestSettings.Maps[map].MapSettings) {
        if (quest.Id == id)
            return quest;
    }
    throw std::runtime_error("no quest");
}
WorkerSettings& Cook(Values& v, int cook) {
    return Map(v, 0).Workshop.Workers[cook];
}
GroupSpawnEntrySettings& FirstGroup(Values& v) {
    return v.WavesBalance.Maps[0].Pools[0].Waves[0].Groups[0];
}
RestaurantSettings& Restaurant(Values& v, int id) {
    return v.RestaurantManagerSettings.Restaurants[id];
}
ThresholdSettings& Grade(Values& v, int grade) {
    return v.FastServiceSettings.Thresholds[grade];
}
ComboIntervalSettings& Combo(Values& v, int interval) {
    return v.ComboSettings.DynamicSettings[interval];
}
ClutchAdIntervalSettings& Continue(Values& v, int interval) {
    return v.ClutchAdSettings.DynamicSettings[interval];
}
LimitedTimeOfferSettings& Offer(Values& v, int offer) {
    return v.LimitedTimeBundleSettings.LimitedTimeOffers[offer];
}

/// Cuts the first restaurant's menu to `dishes` dishes, and its stages' menus with it.
void ShortenFirstMenu(Values& v, int dishes) {
    Map(v, 0).OrderProductManager.Products.resize(dishes);
    for (int s = 0; s < v.RestaurantManagerSettings.Restaurants[1].StartingStage; ++s) {
        Stage(v, s).AvailableDishes = std::min(Stage(v, s).AvailableDishes, dishes);
    }
}

GenericRewardSettings& CoinPayout(Values& v) {
    for (auto& product : v.IAPSettings.IAPs) {
        for (auto& payout : product.Payouts) {
            if (payout.CurrencyReward && payout.CurrencyReward->CurrencyType == CurrencyType::Soft)
                return payout;
        }
    }
    throw std::runtime_error("no coin payout");
}

const char* const TextResources[] = {
    "iap-settings",
    "catalog-settings",
    "achievement-settings",
    "game-balance",
    "waves-balance",
    "quests-settings",
    "stage-settings",
    "game-speed-settings",
    "restaurant-settings",
    "energy-settings",
    "tutorial-settings",
    "helper-indicator-settings",
    "fast-service-settings",
    "companion-settings",
    "combo-settings",
    "double-reward-settings",
    "clutch-ad-settings",
    "daily-deals-settings",
    "random-reward-settings",
    "feature-unlock-settings",
    "limited-time-bundle-settings",
    "wallets-manager-settings",
    "rate-us-settings",
    "local-notification-popup-settings",
    "stage-interstitial-ad-settings",
};

}  // namespace

TEST(RemoteSettingsDefaultsTest, EveryKeyWithATextDefaultHasItsResource) {
    for (const char* name : TextResources) {
        EXPECT_TRUE(fs::is_regular_file(DefaultsFolder() / (std::string(name) + ".json"))) << name;
    }
}

TEST(RemoteSettingsDefaultsTest, DefaultsFollowEveryRule) {
    const std::optional<std::string> error = ValidateAll(Defaults());
    EXPECT_FALSE(error.has_value()) << *error;
}

TEST(RemoteSettingsDefaultsTest, CodeDefaultsFollowTheirRules) {
    EXPECT_FALSE(Validate(DeveloperSettings{}).has_value());
    EXPECT_FALSE(
        Validate(AppTrackingTransparencySettings{false, AppTrackingTransparencyTime::GameStart}).has_value());
    EXPECT_FALSE(Validate(Quorvane::RemoteConfig::RemoteConfigMetadata{}).has_value());
}

TEST(RemoteSettingsDefaultsTest, DefaultsReadBackEqualAfterBeingWritten) {
    const Values& v = Defaults();
    EXPECT_EQ(RoundTrip(v.IAPSettings), v.IAPSettings);
    EXPECT_EQ(RoundTrip(v.GameBalance), v.GameBalance);
    EXPECT_EQ(RoundTrip(v.WavesBalance), v.WavesBalance);
    EXPECT_EQ(RoundTrip(v.QuestSettings), v.QuestSettings);
    EXPECT_EQ(RoundTrip(v.StageSettings), v.StageSettings);
    EXPECT_EQ(RoundTrip(v.TutorialSettings), v.TutorialSettings);
    EXPECT_EQ(RoundTrip(v.EnergySettings), v.EnergySettings);
    EXPECT_EQ(RoundTrip(v.LimitedTimeBundleSettings), v.LimitedTimeBundleSettings);
    EXPECT_EQ(RoundTrip(v.RandomRewardSettings), v.RandomRewardSettings);
    EXPECT_EQ(RoundTrip(v.ClutchAdSettings), v.ClutchAdSettings);
    EXPECT_EQ(RoundTrip(v.DailyDealsSettings), v.DailyDealsSettings);
    EXPECT_EQ(RoundTrip(v.ComboSettings), v.ComboSettings);
    EXPECT_EQ(RoundTrip(v.FastServiceSettings), v.FastServiceSettings);
}

TEST(RemoteSettingsDefaultsTest, DefaultsCarryThePlayableValuesTheGameIsTunedFor) {
    const Values& v = Defaults();
    EXPECT_EQ(v.RestaurantManagerSettings.Restaurants.size(), 6u);
    EXPECT_EQ(v.GameBalance.Maps.size(), 6u);
    for (std::size_t r = 0; r < v.RestaurantManagerSettings.Restaurants.size(); ++r) {
        const int first = v.RestaurantManagerSettings.Restaurants[r].StartingStage;
        const int end = r + 1 < v.RestaurantManagerSettings.Restaurants.size()
                            ? v.RestaurantManagerSettings.Restaurants[r + 1].StartingStage
                            : static_cast<int>(v.StageSettings.Stages.size());
        EXPECT_GE(end - first, 10) << "restaurant " << r;
    }
    const StageSettings& first = v.StageSettings.Stages.front();
    EXPECT_LE(first.Constraint.ClientAmount, 5);
    EXPECT_EQ(first.Constraint.StageTime, 0);
    // Keys whose camel-case form differs from their spelling in older texts are read as camel case.
    EXPECT_FLOAT_EQ(v.EnergySettings.HCCostMultiplier, 1.5f);
    EXPECT_GT(v.GameBalance.Maps[0].OrderProductManager.Products[0].LevelSettings[2].UpgradeSCCost, 0);
}

TEST(RemoteSettingsDefaultsTest, ARecordOfTheWrongShapeIsRefusedWithItsPath) {
    try {
        (void)Quorvane::Json::Deserialize<EnergySettings>(R"({"maximumEnergy":"many"})");
        FAIL() << "a text as the maximum energy was accepted";
    } catch (const Engine::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("maximumEnergy"), std::string::npos) << e.what();
    }
}

struct BrokenRule {
    const char* name;
    /// A piece of the message that names the broken rule.
    const char* reported;
    std::function<void(Values&)> breakIt;
};

void PrintTo(const BrokenRule& rule, std::ostream* os) {
    *os << rule.name;
}

class RemoteSettingsRuleTest : public testing::TestWithParam<BrokenRule> {};

TEST_P(RemoteSettingsRuleTest, BreakingTheRuleIsReported) {
    Values values = Defaults();
    GetParam().breakIt(values);
    const std::optional<std::string> error = ValidateAll(values);
    ASSERT_TRUE(error.has_value()) << "the broken rule went unnoticed";
    EXPECT_NE(error->find(GetParam().reported), std::string::npos) << *error;
}

const BrokenRule Rules[] = {
    // iapSettings
    {"ProductIdsAreUnique", "is listed twice",
     [](Values& v) { v.IAPSettings.IAPs[1].Id = v.IAPSettings.IAPs[0].Id; }},
    {"ProductIdsBelongToAFamily", "belongs to no product family",
     [](Values& v) { v.IAPSettings.IAPs[0].Id = "com.other.gems"; }},
    {"CoinPacksAreRefused", "is a coin pack",
     [](Values& v) { v.IAPSettings.IAPs[0].Id = "com.quorvane.velmora.softcurrency.pack1"; }},
    {"ProductsPaySomething", "values[0].rewards must not be empty",
     [](Values& v) { v.IAPSettings.IAPs[0].Payouts.clear(); }},
    {"GemPacksPayGems", "of a gem pack must pay gems",
     [](Values& v) { v.IAPSettings.IAPs[0].Payouts[0] = Energy(5); }},
    {"PayoutsHoldOnePart", "exactly one of",
     [](Values& v) { CoinPayout(v).EnergyReward = EnergyRewardSettings{5}; }},
    {"PayoutsHoldAPart", "exactly one of",
     [](Values& v) { CoinPayout(v).CurrencyReward.reset(); }},
    {"CurrencyAmountsArePositive", "currencyAmount must be at least 1",
     [](Values& v) { CoinPayout(v).CurrencyReward->CurrencyAmount = 0; }},
    {"CoinsGoToTheSpendingWallet", "mapId must be 0 for coins",
     [](Values& v) { CoinPayout(v).CurrencyReward->MapId = MapId::Restaurant3; }},
    {"CurrencyTypesAreKnown", "currencyType 7 is unknown",
     [](Values& v) { CoinPayout(v).CurrencyReward->CurrencyType = static_cast<CurrencyType>(7); }},
    {"EnergyAmountsArePositive", "energyReward.amount must be at least 1",
     [](Values& v) { v.IAPSettings.IAPs.back().Payouts.back() = Energy(0); }},
    // catalogSettings, developerSettings, achievementSettings, appTrackingTransparencySettings
    {"CatalogIdsAreSet", "catalog[0].id must not be empty",
     [](Values& v) { v.CatalogSettings.Items.push_back({}); }},
    {"CatalogIdsAreUnique", "is listed twice",
     [](Values& v) { v.CatalogSettings.Items = {{"chair", "", {}}, {"chair", "", {}}}; }},
    {"DeveloperIdsAreSet", "developerIds[0] must not be empty",
     [](Values& v) { v.DeveloperSettings.DeveloperIds = {""}; }},
    {"AchievementsStayEmpty", "achievements must be empty",
     [](Values& v) { v.AchievementSettings.Achievements.push_back({}); }},
    {"ConsentTimesAreKnown", "time 5 is unknown",
     [](Values& v) { v.AppTrackingTransparencySettings.Time = static_cast<AppTrackingTransparencyTime>(5); }},
    // gameBalance
    {"TheLineHoldsAGroup", "maxQueueSize must be at least 1",
     [](Values& v) { v.GameBalance.GeneralBalanceSettings.MaxQueueSize = 0; }},
    {"DecidingTakesNoNegativeTime", "decisionTime must not be negative",
     [](Values& v) { v.GameBalance.GeneralBalanceSettings.DecisionTime = -1; }},
    {"BalanceHasMaps", "gameBalance: maps must not be empty",
     [](Values& v) { v.GameBalance.Maps.clear(); }},
    {"BalanceMapsAreRestaurants", "mapId must be a restaurant",
     [](Values& v) { Map(v, 0).Id = static_cast<MapId>(9); }},
    {"BalanceMapsAreUnique", "maps[1].mapId 0 is listed twice",
     [](Values& v) { Map(v, 1).Id = MapId::Restaurant1; }},
    {"MapVisualsAreKnown", "mapVisualId 9 is unknown",
     [](Values& v) { Map(v, 0).VisualId = static_cast<MapVisualId>(9); }},
    {"MapsHaveCustomers", "customers must not be empty",
     [](Values& v) { Map(v, 0).CustomerManager.Customers.clear(); }},
    {"LineTimeIsNotNegative", "lineTime must not be negative",
     [](Values& v) { Map(v, 0).CustomerManager.Customers[0].LineTime = -1; }},
    {"PatienceIsPositive", "toleranceTime must be positive",
     [](Values& v) { Map(v, 0).CustomerManager.Customers[0].ToleranceTime = 0; }},
    {"MatchBonusIsNotNegative", "matchBonus must not be negative",
     [](Values& v) { Map(v, 0).CustomerManager.Customers[0].MatchTimeBonus = -1; }},
    {"MapsHaveDishes", "productSettings must not be empty",
     [](Values& v) { Map(v, 0).OrderProductManager.Products.clear(); }},
    {"ProductIdsFitTheIdSpace", "productId must be 0 to 10",
     [](Values& v) { Dish(v, 0, 0).Id = static_cast<OrderProductId>(11); }},
    {"DishAndCounterIdsDiffer", "already used by another dish",
     [](Values& v) { Map(v, 0).OrderProductManager.Appliances[0].Id = Dish(v, 0, 0).Id; }},
    {"DishVisualsAreKnown", "visualId 40 is unknown",
     [](Values& v) { Dish(v, 0, 0).VisualId = static_cast<OrderProductVisualId>(40); }},
    {"CookingTakesTime", "prepareDuration must be positive",
     [](Values& v) { Dish(v, 0, 0).PrepareDuration = 0; }},
    {"DishesBurnAfterTheyAreDone", "burnDuration must be at least prepareDuration",
     [](Values& v) { Dish(v, 0, 0).BurnDuration = 1; }},
    {"ExpiryIsNotNegative", "expireDuration must not be negative",
     [](Values& v) { Dish(v, 0, 0).ExpireDuration = -1; }},
    {"DishesHaveTheirStartingLevel", "needs entries for level 0 and level 1",
     [](Values& v) { Dish(v, 0, 0).LevelSettings.resize(1); }},
    {"DishesPay", "levelSettings[1].reward must be at least 1",
     [](Values& v) { Dish(v, 0, 0).LevelSettings[1].Reward = 0; }},
    {"UpgradesDoNotLowerRewards", "must not fall below the level before it",
     [](Values& v) { Dish(v, 0, 0).LevelSettings[3].Reward = 1; }},
    {"DishLevelsCanBeBought", "levelSettings[3] must be purchasable",
     [](Values& v) { Dish(v, 0, 0).LevelSettings[3] = {8, 0, 0, false}; }},
    {"PricesAreNotNegative", "prices must not be negative",
     [](Values& v) { Dish(v, 0, 0).LevelSettings[3].UpgradeHCCost = -1; }},
    {"KitchensHaveTheirFirstTwoCooks", "needs at least the two cooks",
     [](Values& v) { Map(v, 0).Workshop.Workers.resize(1); }},
    {"CooksWork", "speedMultiplier must lie between 0 and 2",
     [](Values& v) { Cook(v, 0).LevelSettings[2].WorkSpeedMultiplier = 2; }},
    {"UpgradesDoNotSlowCooks", "must not rise above the level before it",
     [](Values& v) { Cook(v, 0).LevelSettings[3].WorkSpeedMultiplier = 0.95f; }},
    {"LaterCooksCanBeHired", "workers[2].levelSettings[1] must be purchasable",
     [](Values& v) { Cook(v, 2).LevelSettings[1] = {1.0f, 0, 0, false}; }},
    {"CountersHavePlaces", "maxCounterSlots must be at least 1",
     [](Values& v) { Map(v, 0).Workshop.Counter.MaxCounterSlots = 0; }},
    // wavesBalance
    {"WavesHaveMaps", "wavesBalance: maps must not be empty",
     [](Values& v) { v.WavesBalance.Maps.clear(); }},
    {"WaveMapsHavePools", "pools must not be empty",
     [](Values& v) { v.WavesBalance.Maps[0].Pools.clear(); }},
    {"PoolDifficultiesAreUnique", "difficultyIndex 0 is listed twice",
     [](Values& v) { v.WavesBalance.Maps[0].Pools[1].DifficultyIndex = 0; }},
    {"PoolsHaveWaves", "waves must not be empty",
     [](Values& v) { v.WavesBalance.Maps[0].Pools[0].Waves.clear(); }},
    {"WavesHaveGroups", "groups must not be empty",
     [](Values& v) { v.WavesBalance.Maps[0].Pools[0].Waves[0].Groups.clear(); }},
    {"GroupsComeAfterADelay", "delay must be positive",
     [](Values& v) { FirstGroup(v).Delay = 0; }},
    {"GroupsFitATable", "groupSize must be 1 to 4",
     [](Values& v) { FirstGroup(v).GroupSize = 5; }},
    {"GroupColoursAreKnown", "groupColor 9 is unknown",
     [](Values& v) { FirstGroup(v).GroupColor = static_cast<MatchColor>(9); }},
    {"DishCountsAreNotNegative", "dish counts must not be negative",
     [](Values& v) { FirstGroup(v).CounterDishes = -1; }},
    {"GroupsOrderSomething", "must order at least one",
     [](Values& v) { FirstGroup(v).MenuDishes = 0; }},
    // questsSettings
    {"QuestMapsAreRestaurants", "mapId must be a restaurant",
     [](Values& v) { v.QuestSettings.Maps[0].MapId = static_cast<MapId>(7); }},
    {"QuestMapsAreUnique", "maps[1].mapId 0 is listed twice",
     [](Values& v) { v.QuestSettings.Maps[1].MapId = MapId::Restaurant1; }},
    {"QuestIdsAreUnique", "hold a questId twice",
     [](Values& v) { Quest(v, 0, 2).Id = 1; }},
    {"QuestCategoriesAreKnown", "categoryId 1 is unknown",
     [](Values& v) { Quest(v, 0, 1).CategoryId = static_cast<QuestCategoryId>(1); }},
    {"QuestGoalsArePositive", "objectiveAmount must be positive",
     [](Values& v) { Quest(v, 0, 1).ObjectiveValue = 0; }},
    {"QuestRequirementsHaveTrackers", "requirementId must be 1",
     [](Values& v) { (*Quest(v, 0, 5).Requirements)[0].Id = RequirementId::Level; }},
    {"QuestRequirementsNameAQuest", "requirementValue must name another quest",
     [](Values& v) { (*Quest(v, 0, 5).Requirements)[0].Value = NumberFrom("99"); }},
    {"QuestsPay", "rewards must not be empty",
     [](Values& v) { Quest(v, 0, 1).Rewards.clear(); }},
    // stageSettings
    {"ThereAreStages", "levels must not be empty",
     [](Values& v) { v.StageSettings.Stages.clear(); }},
    {"TheObjectiveBannerShows", "stageObjectiveDisplayTime must be positive",
     [](Values& v) { v.StageSettings.General.StageObjectiveDisplayTime = 0; }},
    {"GoalTypesAreKnown", "goal.type 2 is unknown",
     [](Values& v) { Stage(v, 1).Goal.Type = static_cast<StageGoalType>(2); }},
    {"StagesHaveGoals", "goal.values must not be empty",
     [](Values& v) { Stage(v, 1).Goal.Values.clear(); }},
    {"GoalsArePositive", "must be at least 1, got 0",
     [](Values& v) { Stage(v, 1).Goal.Values[0] = 0; }},
    {"GoalsAscend", "must rise from one star to the next",
     [](Values& v) { Stage(v, 1).Goal.Values = {3, 3, 6}; }},
    {"StagesLetGroupsIn", "clientAmount must be at least 1",
     [](Values& v) { Stage(v, 1).Constraint.ClientAmount = 0; }},
    {"StageTimesAreNotNegative", "stageTime must not be negative",
     [](Values& v) { Stage(v, 4).Constraint.StageTime = -5; }},
    {"ServingGoalsCanBeReached", "serves more groups than",
     [](Values& v) { Stage(v, 1).Goal.Values = {3, 5, 7}; }},
    {"DifficultiesAreNotNegative", "difficultyIndex must not be negative",
     [](Values& v) { Stage(v, 1).DifficultyIndex = -1; }},
    {"StagesServeADish", "availableDishes must be at least 1",
     [](Values& v) { Stage(v, 1).AvailableDishes = 0; }},
    {"ApplianceCountsAreNotNegative", "appliances must not be negative",
     [](Values& v) { Stage(v, 1).Appliances = -1; }},
    {"StagesHaveTables", "tables must hold 1 to 3 tables",
     [](Values& v) { Stage(v, 1).Tables.clear(); }},
    {"StagesHaveAtMostThreeTables", "tables must hold 1 to 3 tables",
     [](Values& v) { Stage(v, 1).Tables.push_back({2, MatchColor::Neutral}); }},
    {"TablesHaveAtMostFourSeats", "size must be 0 to 4",
     [](Values& v) { Stage(v, 1).Tables[0].Size = 5; }},
    {"TableColoursAreKnown", "color -1 is unknown",
     [](Values& v) { Stage(v, 1).Tables[0].Color = MatchColor::NotDefined; }},
    {"StagesSeatSomeone", "tables must seat someone",
     [](Values& v) { for (auto& table : Stage(v, 1).Tables) table.Size = 0; }},
    // gameSpeedSettings
    {"OrdersReachTheCounter", "moveOrderToCounterDuration must be positive",
     [](Values& v) { v.GameSpeedSettings.MoveOrderToCounterDuration = 0; }},
    {"DishesReachTheTable", "moveOrderToTableDuration must be positive",
     [](Values& v) { v.GameSpeedSettings.MoveOrderToTableDuration = 0; }},
    {"CustomersWalk", "customerMoveSpeed must be positive",
     [](Values& v) { v.GameSpeedSettings.CustomerMoveSpeed = 0; }},
    {"TheWaiterWalks", "waiterMoveSpeed must be positive",
     [](Values& v) { v.GameSpeedSettings.WaiterMoveSpeed = -1; }},
    {"TicketsReachTheQueue", "moveTicketToQueueDuration must be positive",
     [](Values& v) { v.GameSpeedSettings.MoveTicketToQueueDuration = 0; }},
    // restaurantSettings
    {"ThereAreRestaurants", "must hold 1 to 6 restaurants",
     [](Values& v) { v.RestaurantManagerSettings.Restaurants.clear(); }},
    {"RestaurantIdsArePositions", "restaurantId must equal its position",
     [](Values& v) { Restaurant(v, 2).RestaurantId = 3; }},
    {"TheFirstRestaurantStartsThePath", "startingStage must be 0",
     [](Values& v) { Restaurant(v, 0).StartingStage = 1; }},
    {"RestaurantsFollowThePath", "must come after the restaurant before it",
     [](Values& v) { Restaurant(v, 2).StartingStage = 12; }},
    {"CloudOffsetsAreNotNegative", "cloudOffset must not be negative",
     [](Values& v) { Restaurant(v, 1).CloudOffset = -1; }},
    {"RestaurantsHaveGoals", "goals must not be empty",
     [](Values& v) { Restaurant(v, 1).Goals.clear(); }},
    {"RestaurantGoalsAreNotNegative", "goals[0] must not be negative",
     [](Values& v) { Restaurant(v, 1).Goals[0] = -1; }},
    {"RestaurantGoalsAscend", "must rise from one level to the next",
     [](Values& v) { Restaurant(v, 1).Goals = {3, 3, 22}; }},
    {"TheFirstRestaurantIsFree", "must end with 0",
     [](Values& v) { Restaurant(v, 0).Goals = {5}; }},
    // energySettings
    {"EnergyRegenerates", "timePerEnergy must be at least 1",
     [](Values& v) { v.EnergySettings.TimePerEnergy = 0; }},
    {"EnergyGainsArePositive", "energyPerGain must be at least 1",
     [](Values& v) { v.EnergySettings.EnergyPerGain = 0; }},
    {"EnergyCostTypesAreKnown", "energyCostType 4 is unknown",
     [](Values& v) { v.EnergySettings.EnergyCostType = static_cast<EnergyCostType>(4); }},
    {"RechargeTypesAreKnown", "rechargeCostType 3 is unknown",
     [](Values& v) { v.EnergySettings.RechargeCostType = static_cast<EnergyRechargeCostType>(3); }},
    {"StagesCostEnergy", "stagePlayCost must be between 1 and maximumEnergy",
     [](Values& v) { v.EnergySettings.StagePlayCost = 0; }},
    {"AFullBarPaysForAStage", "stagePlayCost must be between 1 and maximumEnergy",
     [](Values& v) { v.EnergySettings.StagePlayCost = v.EnergySettings.MaxEnergy + 1; }},
    {"FirstStagesAreNotNegative", "ftueStage must not be negative",
     [](Values& v) { v.EnergySettings.FtueStage = -1; }},
    {"VideosRecharge", "rewardedVideoRecharge must be at least 1",
     [](Values& v) { v.EnergySettings.RewardedVideoRecharge = 0; }},
    {"VideoLimitsAreNotNegative", "rewardedVideoLimit must not be negative",
     [](Values& v) { v.EnergySettings.RewardedVideoLimit = -1; }},
    {"GemRefillsCostGems", "energyHCCost must be at least 1",
     [](Values& v) { v.EnergySettings.EnergyHCCost = 0; }},
    {"GemRefillsGiveEnergy", "energyHCAmount must be at least 1",
     [](Values& v) { v.EnergySettings.EnergyHCAmount = 0; }},
    {"GemPricesDoNotShrink", "HCCostMultiplier must be at least 1",
     [](Values& v) { v.EnergySettings.HCCostMultiplier = 0.5f; }},
    // tutorialSettings
    {"ThereAreTutorialSteps", "tutorialStepSettings must not be empty",
     [](Values& v) { v.TutorialSettings.StepSettings.clear(); }},
    {"TheFirstStepIsTheFirstStage", "tutorialStepSettings[0] must be the BasicStage step",
     [](Values& v) { std::swap(v.TutorialSettings.StepSettings[0], v.TutorialSettings.StepSettings[1]); }},
    {"StepsHaveASequence", "has no scripted sequence",
     [](Values& v) { v.TutorialSettings.StepSettings[1].Step = "Dance"; }},
    {"StepsAreUnique", "is listed twice",
     [](Values& v) { v.TutorialSettings.StepSettings.push_back(v.TutorialSettings.StepSettings[1]); }},
    {"StepTypesAreKnown", "type 7 is unknown",
     [](Values& v) { v.TutorialSettings.StepSettings[1].Type = static_cast<TutorialStepType>(7); }},
    {"StepStagesAreNotNegative", "stageId must not be negative",
     [](Values& v) { v.TutorialSettings.StepSettings[1].StageId = -1; }},
    {"StepVersionsAreNotNegative", "version must not be negative",
     [](Values& v) { v.TutorialSettings.StepSettings[1].Version = -1; }},
    {"SpeechesHaveTerms", "speechTerm must not be empty",
     [](Values& v) { Step(v, "BasicStage").SpeechSettings[2].SpeechTerm.clear(); }},
    {"StepsSpeakTheirScriptsLines", "must hold the 6 lines",
     [](Values& v) { Step(v, "BasicStage").SpeechSettings.pop_back(); }},
    {"TapSpeechesMatchTheScript", "clickable must be true",
     [](Values& v) { Step(v, "ColorMatch").SpeechSettings[4].Clickable = false; }},
    {"RestaurantLevelStepGatesProgression", "needs the RestaurantLevel step",
     [](Values& v) { Step(v, "RestaurantLevel").Type = TutorialStepType::SagaMapFinishAnimations; }},
    {"UpgradesStepGatesTheButtons", "needs the Upgrades step",
     [](Values& v) { Step(v, "Upgrades").Type = TutorialStepType::SagaMapStartOpen; }},
    // helperIndicatorSettings
    {"HintsWaitAPositiveTime", "guideTimer must be positive",
     [](Values& v) { v.HelperIndicatorSettings.Intervals[0].Duration = 0; }},
    {"HintRangesAreOrdered", "startingStage <= endingStage",
     [](Values& v) { v.HelperIndicatorSettings.Intervals[0].EndingStage = -1; }},
    {"HintTableLimitsAreNotNegative", "tableClients must not be negative",
     [](Values& v) { v.HelperIndicatorSettings.Intervals[0].TableClients = -1; }},
    {"HintRangesDoNotOverlap", "overlaps the range before it",
     [](Values& v) { v.HelperIndicatorSettings.Intervals[1].StartingStage = 5; }},
    // fastServiceSettings
    {"TheHeartHasFourGrades", "exactly 4 grades",
     [](Values& v) { v.FastServiceSettings.Thresholds.pop_back(); }},
    {"GradesRunBestFirst", "satisfaction must be 1",
     [](Values& v) { Grade(v, 1).Quality = ServiceQuality::Good; }},
    {"GradesPayAtLeastTheReward", "bonusMultiplier must be at least 1",
     [](Values& v) { Grade(v, 3).BonusMultiplier = 0.5f; }},
    {"ThresholdsDescend", "must be below the better grade's",
     [](Values& v) { Grade(v, 2).Value = 0.7f; }},
    {"BetterGradesPayMore", "must not exceed the better grade's",
     [](Values& v) { Grade(v, 2).BonusMultiplier = 1.4f; }},
    {"EveryGroupEarnsAGrade", "thresholdBonusSettings[3].threshold must be 0",
     [](Values& v) { Grade(v, 3).Value = 0.1f; }},
    {"HeartKeysStayOnTheBar", "must not exceed 1",
     [](Values& v) { Grade(v, 0).Value = 2; Grade(v, 1).Value = 1.5f; }},
    {"ServeBonusIsNotNegative", "serveDishTimeBonus must not be negative",
     [](Values& v) { v.FastServiceSettings.ServeBonus.DishTimeBonus = -0.1f; }},
    {"SurplusBandHasASize", "maximumSurplusTime must be positive",
     [](Values& v) { v.FastServiceSettings.MaximumSurplusTime = 0; }},
    // companionSettings
    {"NarratorDelayIsNotNegative", "initialDelay must not be negative",
     [](Values& v) { v.CompanionSettings.InitialDelay = -1; }},
    {"NarratorTypes", "typeSpeed must be positive",
     [](Values& v) { v.CompanionSettings.TypeSpeed = 0; }},
    // comboSettings
    {"RushSpeedsUpTheWaiter", "waiterSpeedBonus must be at least 1",
     [](Values& v) { v.ComboSettings.GeneralSettings.WaiterSpeedBonus = 0.5f; }},
    {"RushSpeedsUpTheCooks", "foodPrepareSpeedBonus must be at least 1",
     [](Values& v) { v.ComboSettings.GeneralSettings.FoodPrepareSpeedBonus = 0; }},
    {"RushSpeedsUpDeciding", "decisionTimeSpeedBonus must be at least 1",
     [](Values& v) { v.ComboSettings.GeneralSettings.DecisionTimeSpeedBonus = 0.9f; }},
    {"ComboIntervalsStartOnTheMap", "startingStage must not be negative",
     [](Values& v) { Combo(v, 0).StartingStage = -1; }},
    {"ComboIntervalsAscend", "must be above the one before it",
     [](Values& v) { Combo(v, 2).StartingStage = 3; }},
    {"RushesNeedPoints", "pointsNeeded must be at least 1",
     [](Values& v) { Combo(v, 1).PointsNeeded = 0; }},
    {"PointsDecayIsNotNegative", "pointsDecay must not be negative",
     [](Values& v) { Combo(v, 1).PointsDecay = -1; }},
    {"RushesLast", "rushDuration must be positive",
     [](Values& v) { Combo(v, 1).RushDuration = 0; }},
    {"ComboGainsAreNotNegative", "gains must not be negative",
     [](Values& v) { Combo(v, 1).RewardedActions.ServeFoodGain = -1; }},
    {"ComboRewardsSomeAction", "must reward some action",
     [](Values& v) { Combo(v, 1).RewardedActions = {}; }},
    // doubleRewardSettings
    {"DoubleCoinsMultiply", "rewardMultiplier must be at least 2",
     [](Values& v) { v.DoubleRewardSettings.GeneralSettings.RewardMultiplier = 1; }},
    {"DoubleCoinsAreDescribed", "description must not be empty",
     [](Values& v) { v.DoubleRewardSettings.GeneralSettings.Description.clear(); }},
    {"DoubleCoinIntervalsAscend", "must be above the one before it",
     [](Values& v) { v.DoubleRewardSettings.DynamicSettings[2].StartingStage = 0; }},
    {"DoubleCoinCooldownsAreNotNegative", "cooldown must not be negative",
     [](Values& v) { v.DoubleRewardSettings.DynamicSettings[1].Cooldown = -1; }},
    // clutchAdSettings
    {"ContinueIntervalsAscend", "must be above the one before it",
     [](Values& v) { Continue(v, 2).StartingStage = 4; }},
    {"ContinueCooldownsAreNotNegative", "cooldowns must not be negative",
     [](Values& v) { Continue(v, 1).LastPushCooldown = -1; }},
    {"SecondChancesAddCustomers", "secondChanceCustomers must lie in (0, 1]",
     [](Values& v) { Continue(v, 1).SecondChanceCustomers = 0; }},
    {"LastPushesAddAShare", "lastPushCustomers must lie in (0, 1]",
     [](Values& v) { Continue(v, 1).LastPushCustomers = 1.5f; }},
    // dailyDealsSettings
    {"DealIdsAreUnique", "is listed twice",
     [](Values& v) { v.DailyDealsSettings.Deals[1].Id = v.DailyDealsSettings.Deals[0].Id; }},
    {"DealCostTypesAreKnown", "costType 9 is unknown",
     [](Values& v) { v.DailyDealsSettings.Deals[0].CostType = static_cast<DealType>(9); }},
    {"BoughtDealsCostSomething", "costAmount must be at least 1",
     [](Values& v) { v.DailyDealsSettings.Deals[2].CostAmount = 0; }},
    {"DealsPay", "values[0].reward must hold exactly one of",
     [](Values& v) { v.DailyDealsSettings.Deals[0].Reward = {}; }},
    // randomRewardSettings
    {"GiftStagesAreNotNegative", "minimumStagesRequirement must not be negative",
     [](Values& v) { v.RandomRewardSettings.General.MinimumStages = -1; }},
    {"GiftCooldownsAreNotNegative", "generalSettings.cooldown must not be negative",
     [](Values& v) { v.RandomRewardSettings.General.Cooldown = -1; }},
    {"GiftsHaveChances", "rewardChances must not be empty",
     [](Values& v) { v.RandomRewardSettings.General.Chances.clear(); }},
    {"GiftKindsPay", "is not a paying kind",
     [](Values& v) { v.RandomRewardSettings.General.Chances[0].Type = RandomRewardType::None; }},
    {"GiftWeightsArePositive", "rewardChance must be positive",
     [](Values& v) { v.RandomRewardSettings.General.Chances[0].Chance = 0; }},
    {"GiftsAreNotOnlyEnergy", "needs a kind other than energy",
     [](Values& v) { v.RandomRewardSettings.General.Chances = {{RandomRewardType::Energy, 1}}; }},
    {"GiftVarianceStaysBelowOne", "hcRewardSettings.rewardVariance must lie in [0, 1)",
     [](Values& v) { v.RandomRewardSettings.HardCurrency.Variance = 1; }},
    {"GiftKindsHaveAmounts", "energyRewardSettings.rewards must not be empty",
     [](Values& v) { v.RandomRewardSettings.Energy.Rewards.clear(); }},
    {"EveryPlayerGetsAGift", "restaurantsUnlocked must be at most 1",
     [](Values& v) { v.RandomRewardSettings.SoftCurrency.Rewards[0].RestaurantsUnlocked = 2; }},
    {"GiftAmountsArePositive", "rewards[1].amount must be at least 1",
     [](Values& v) { v.RandomRewardSettings.SoftCurrency.Rewards[1].Amount = 0; }},
    {"GiftStepsAscend", "must rise from one entry to the next",
     [](Values& v) { v.RandomRewardSettings.SoftCurrency.Rewards[2].RestaurantsUnlocked = 2; }},
    // featureUnlockSettings, walletsManagerSettings, rateUsSettings, localNotificationPopupSettings
    {"ShopUnlockIsNotNegative", "shopUnlock must not be negative",
     [](Values& v) { v.FeatureUnlockSettings.ShopUnlock = -1; }},
    {"StartingGemsAreNotNegative", "initialHC must not be negative",
     [](Values& v) { v.WalletsManagerSettings.InitialHC = -1; }},
    {"RateUsTriggersAreKnown", "triggerType 3 is unknown",
     [](Values& v) { v.RateUsSettings.TriggerType = static_cast<RateUsTriggerType>(3); }},
    {"RateUsTriggerIsNotNegative", "rateUsSettings: triggerValue must not be negative",
     [](Values& v) { v.RateUsSettings.TriggerValue = -1; }},
    {"ReminderTriggerIsNotNegative", "localNotificationPopupSettings: triggerValue must not be negative",
     [](Values& v) { v.LocalNotificationPopupSettings.TriggerValue = -1; }},
    // limitedTImeBundleSettings
    {"BundleUidsAreUnique", "uid 1 is listed twice",
     [](Values& v) { Offer(v, 1).UID = 1; }},
    {"BundlesSellBundles", "is not a bundle product",
     [](Values& v) { Offer(v, 0).BundleId = v.IAPSettings.IAPs[0].Id; }},
    {"BundlesHaveATitle", "bundleName must not be empty",
     [](Values& v) { Offer(v, 0).LocalizationName.clear(); }},
    {"BundleCharactersAreKnown", "character 9 is unknown",
     [](Values& v) { Offer(v, 0).Character = static_cast<CharacterType>(9); }},
    {"TimedBundlesLast", "timeLimit must be at least 1",
     [](Values& v) { Offer(v, 1).TimeLimit = 0; }},
    {"BundleStagesAreNotNegative", "minimumCompletedStages must not be negative",
     [](Values& v) { Offer(v, 0).MinimumCompletedStages = -1; }},
    {"BundleTriggersAreKnown", "triggerCondition.type 8 is unknown",
     [](Values& v) { Offer(v, 0).TriggerCondition.Type = static_cast<TriggerType>(8); }},
    {"BundleTriggerCountsAreNotNegative", "triggerCondition.amount must not be negative",
     [](Values& v) { Offer(v, 0).TriggerCondition.Amount = -1; }},
    // stageInterstitialAdSettings
    {"InterstitialCooldownIsNotNegative", "stageInterstitialAdSettings: cooldown must not be negative",
     [](Values& v) { v.StageInterstitialAdSettings.Cooldown = -1; }},
    {"InterstitialStagesAreNotNegative", "minimumStages must not be negative",
     [](Values& v) { v.StageInterstitialAdSettings.MinimumStages = -1; }},
    {"InterstitialPlacementsAreKnown", "placementType 4 is unknown",
     [](Values& v) {
         v.StageInterstitialAdSettings.PlacementType = static_cast<InterstitialAdPlacementType>(4);
     }},
    // between records
    {"RestaurantsStartOnThePath", "lies beyond the 72 stages",
     [](Values& v) { Restaurant(v, 5).StartingStage = 100; }},
    {"RestaurantsHaveABalance", "gameBalance has no map for restaurant 5",
     [](Values& v) { v.GameBalance.Maps.pop_back(); }},
    {"RestaurantsCanBeUnlocked", "restaurantSettings[1] cannot be unlocked",
     [](Values& v) { Restaurant(v, 1).Goals.back() = 40; }},
    {"StageMenusFitTheirRestaurant", "availableDishes 9 exceeds the 4 dishes",
     [](Values& v) { Stage(v, 0).AvailableDishes = 9; }},
    {"StageCountersFitTheirRestaurant", "appliances 3 exceeds the counter products",
     [](Values& v) { Stage(v, 11).Appliances = 3; }},
    {"StageCountersFitTheCounterPlaces", "appliances 2 exceeds the counter products or places",
     [](Values& v) { Map(v, 0).Workshop.Counter.MaxCounterSlots = 1; }},
    {"EveryStageHasItsWavePool", "has no pool for the difficulty 42 of stage 0",
     [](Values& v) { Stage(v, 0).DifficultyIndex = 42; }},
    {"EveryGroupFitsATable", "fit no table of the stage",
     [](Values& v) { for (auto& table : Stage(v, 11).Tables) table.Size = 2; }},
    {"CounterItemsNeedACounter", "orders counter items but the stage offers no counter product",
     [](Values& v) { Stage(v, 3).Appliances = 0; }},
    {"MoneyGoalsCanBeReached", "the money goal 100000 exceeds",
     [](Values& v) { Stage(v, 4).Goal.Values = {30, 45, 100000}; }},
    {"EachWaveMapServesItsRestaurant", "wavesBalance map 2 has no pool",
     [](Values& v) { v.WavesBalance.Maps[2].Pools.erase(v.WavesBalance.Maps[2].Pools.begin() + 6); }},
    {"QuestMapsHaveABalance", "questsSettings map 5 has no map in gameBalance",
     [](Values& v) { v.RestaurantManagerSettings.Restaurants.pop_back(); v.GameBalance.Maps.pop_back(); }},
    {"ChefQuestsFitTheKitchen", "asks for more cooks",
     [](Values& v) { Quest(v, 0, 3).ObjectiveValue = 10; }},
    {"CookLevelQuestsFitTheKitchen", "asks for more cook levels",
     [](Values& v) { Quest(v, 0, 6).ObjectiveValue = 1000; }},
    {"DishLevelQuestsFitTheMenu", "asks for more dish levels",
     [](Values& v) { Quest(v, 0, 2).ObjectiveValue = 1000; }},
    {"DishQuestsCountAMenuDish", "counts a dish the menu does not have",
     [](Values& v) { ShortenFirstMenu(v, 3); Quest(v, 0, 4).CategoryId = QuestCategoryId::ServeDish3; }},
    {"EveryRestaurantHasQuests", "has no quests for restaurant 5",
     [](Values& v) { v.QuestSettings.Maps.pop_back(); }},
    {"BundlesSellCatalogueProducts", "which iapSettings does not list",
     [](Values& v) { v.IAPSettings.IAPs.pop_back(); }},
    {"TutorialsNameAStage", "names stage 100",
     [](Values& v) { Step(v, "TableSize").StageId = 100; }},
    {"TheFirstTutorialHasItsTable", "BasicStage tutorial needs a seat at table 0",
     [](Values& v) { Stage(v, 0).Tables[0].Size = 0; }},
    {"TheColourTutorialHasItsColours", "coloured red, green and blue",
     [](Values& v) { Stage(v, 2).Tables[1].Color = MatchColor::Red; }},
    {"TheCounterTutorialHasItsCounter", "ServeReady tutorial needs a counter product",
     [](Values& v) { Stage(v, 3).Tables[0].Size = 0; }},
    {"TheTableSizeTutorialHasItsTables", "TableSize tutorial needs a seat at table 0",
     [](Values& v) { Stage(v, 5).Tables[0].Size = 0; }},
    {"TheUpgradeTutorialIsAffordable", "buys the first dish's level 2 with coins",
     [](Values& v) { Dish(v, 0, 0).LevelSettings[2].UpgradeSCCost = 1000; }},
    {"TheFreeEnergyStagesExist", "ftueStage lies beyond the stages",
     [](Values& v) { v.EnergySettings.FtueStage = 72; }},
    {"TheShopOpensOnThePath", "shopUnlock lies beyond the stages",
     [](Values& v) { v.FeatureUnlockSettings.ShopUnlock = 100; }},
    {"InterstitialsCanShow", "minimumStages lies beyond the stages",
     [](Values& v) { v.StageInterstitialAdSettings.MinimumStages = 100; }},
    {"GiftsCanShow", "minimumStagesRequirement lies beyond the stages",
     [](Values& v) { v.RandomRewardSettings.General.MinimumStages = 100; }},
    {"RateUsCanTrigger", "triggerValue can never be reached",
     [](Values& v) { v.RateUsSettings.TriggerValue = 100; }},
    {"BundlesCanShow", "needs more stages than there are",
     [](Values& v) { Offer(v, 0).MinimumCompletedStages = 100; }},
};

INSTANTIATE_TEST_SUITE_P(EveryRule, RemoteSettingsRuleTest, testing::ValuesIn(Rules),
                         [](const testing::TestParamInfo<BrokenRule>& info) {
                             return std::string(info.param.name);
                         });
