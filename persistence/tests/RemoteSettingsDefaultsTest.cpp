/*
 * Loads the game's default remote settings once and checks them from two sides: the defaults must
 * pass validation, and every row of a table of deliberate breaks must make validation report the
 * matching message. Defaults() keeps the loaded values and hands out a const reference that the
 * tests share. A break works on a copy: the test writes it to JSON, changes the JSON through small
 * path helpers and reads all records back before calling ValidateAll. Because every row starts
 * from valid defaults, a failing DefaultsFollowEveryRule can make rows fail too, so look there
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/json/Json.h"
#include "persistence/remote_config/RemoteSettingsValidation.h"

namespace {

namespace fs = std::filesystem;
using Values = RemoteSettingsValues;

fs::path DefaultsFolder() {
    return fs::path(VELMORA_RESOURCES_DIR) / "Settings" / "Remote";
}

// Takes the resource name without its extension: energy-settings reads
// Settings/Remote/energy-settings.json under the resource root. The text is returned as it stands;
// parsing is left to LoadDefault.
std::string ReadText(const std::string& name) {
    std::ifstream file(DefaultsFolder() / (name + ".json"));
    // Without this check a missing file would read as an empty text and show up later as a parse
    // failure that does not say which resource is absent.
    if (!file)
        throw std::runtime_error("missing default text " + name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// T cannot be deduced, as it appears only as the return type, so each caller names the record
// type. A missing resource throws from ReadText and a text of the wrong shape throws from the JSON
// reader, as ARecordOfTheWrongShapeIsRefusedWithItsPath shows.
template <class T>
T LoadDefault(const std::string& name) {
    return Quorvane::Json::Deserialize<T>(ReadText(name));
}

/// Every key's local default: the texts of the resource folder, and the two defaults built in code.
Values LoadDefaults() {
    // Each of the 27 members is filled by hand, 25 from texts and two in code. A member added to
    // the values needs a line here, an entry in the X list below and, when it has a text, its name
    // in TextResources. The three lists are kept in step by hand, and a member left out here would
    // keep its default-constructed state.
    Values values;
    values.IAPSettings =
        LoadDefault<Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>>("iap-settings");
    values.CatalogSettings = LoadDefault<CatalogSettings>("catalog-settings");
    // A default-constructed record is this key's whole default, so it has no resource and no entry
    // in TextResources.
    values.DeveloperSettings = DeveloperSettings{};
    values.AchievementSettings = LoadDefault<AchievementSettings>("achievement-settings");
    // The same two values are written out again in CodeDefaultsFollowTheirRules, so a change here
    // has to be repeated there.
    values.AppTrackingTransparencySettings = {false, AppTrackingTransparencyTime::GameStart};
    values.GameBalance = LoadDefault<GameBalanceSettings>("game-balance");
    values.WavesBalance = LoadDefault<WavesBalanceSettings>("waves-balance");
    // Resource names do not always follow the member names: QuestSettings comes from
    // quests-settings, and RestaurantManagerSettings from restaurant-settings.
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
    // The static is built on the first call and reused from then on, so the files are read once
    // per process. If LoadDefaults throws, the static stays unbuilt and the next call tries again,
    // so each test that needs the defaults fails with the same cause.
    static const Values values = LoadDefaults();
    return values;
}

// Writes a value as text and reads it back as the same type, which T fixes for both directions.
// Equality then depends on the record's own comparison, so a member that is neither written nor
// compared would go unnoticed.
template <class T>
T RoundTrip(const T& value) {
    return Quorvane::Json::Deserialize<T>(Quorvane::Json::Serialize(value));
}

using JsonValue = Quorvane::Json::Value;

/// Applies X to every member of the values.
// clang-format off
#define VELMORA_REMOTE_SETTINGS_VALUES(X) \
    X(IAPSettings) \
    X(CatalogSettings) \
    X(DeveloperSettings) \
    X(AchievementSettings) \
    X(AppTrackingTransparencySettings) \
    X(GameBalance) \
    X(WavesBalance) \
    X(QuestSettings) \
    X(StageSettings) \
    X(GameSpeedSettings) \
    X(RestaurantManagerSettings) \
    X(EnergySettings) \
    X(TutorialSettings) \
    X(HelperIndicatorSettings) \
    X(FastServiceSettings) \
    X(CompanionSettings) \
    X(ComboSettings) \
    X(DoubleRewardSettings) \
    X(ClutchAdSettings) \
    X(DailyDealsSettings) \
    X(RandomRewardSettings) \
    X(FeatureUnlockSettings) \
    X(LimitedTimeBundleSettings) \
    X(WalletsManagerSettings) \
    X(RateUsSettings) \
    X(LocalNotificationPopupSettings) \
    X(StageInterstitialAdSettings)
// clang-format on

/// Every record of the values as JSON, under the name of its member.
JsonValue ToJson(const Values& v) {
    // The outer keys are the C++ member names and the inner ones the names of the JSON texts, so
    // an edit mixes both: j["EnergySettings"]["maximumEnergy"], not energySettings or MaxEnergy.
    JsonValue j = JsonValue::object();
// #member turns the token into the key and v.member reads the field, so one argument serves both:
// EnergySettings expands to an assignment of ToJson(v.EnergySettings) to j["EnergySettings"].
#define VELMORA_VALUES_TO_JSON(member) j[#member] = Quorvane::Json::ToJson(v.member);
    // The list expands to 27 statements, one for each record. A member missing from it would be
    // absent from the JSON, and an edit aimed at it would be lost, since Edit walks the same list
    // when it reads back.
    VELMORA_REMOTE_SETTINGS_VALUES(VELMORA_VALUES_TO_JSON)
#undef VELMORA_VALUES_TO_JSON
    return j;
}

/// Replaces the values with the ones read back from their JSON changed by `change`: records cannot be
/// changed once made, so a broken value is made as a broken remote text would be read.
template <class F>
void Edit(Values& v, F&& change) {
    // All records are written out, not just the one to be changed, because an edit may read from
    // one record to change another: BundlesSellBundles copies the id of the first store product
    // into a bundle offer.
    JsonValue j = ToJson(v);
    // The change works on this local JSON only; the values stay as they were until the lines below
    // read it back. If it throws, as Step does for an unknown name, they are left untouched.
    change(j);
// decltype(v.member) gives FromJson the exact record type, which the key alone cannot. The edited
// JSON must still have a shape that the reader accepts: a number out of range gets through to
// ValidateAll, while a text in a number's place would throw here and never reach the rule.
#define VELMORA_VALUES_FROM_JSON(member) v.member = Quorvane::Json::FromJson<decltype(v.member)>(j[#member]);
    // Every record is rebuilt, edited or not, so an edit is only as faithful as the write and read
    // of the whole set; DefaultsReadBackEqualAfterBeingWritten guards this for the records it
    // compares.
    VELMORA_REMOTE_SETTINGS_VALUES(VELMORA_VALUES_FROM_JSON)
#undef VELMORA_VALUES_FROM_JSON
}

// Builds a payout that holds nothing but energy: Energy(5) is {"energyReward":{"amount":5}}.
// Assigned over an existing payout it replaces all its parts, so GemPacksPayGems turns the first
// reward of a gem pack into 5 energy.
JsonValue Energy(int amount) {
    return {{"energyReward", {{"amount", amount}}}};
}

// Drops the last element and needs at least one: size() is unsigned, so size() - 1 on an empty
// array would wrap to a huge index.
void PopBack(JsonValue& array) {
    // Taking the last of the six balance maps leaves 0 to 4, which is why RestaurantsHaveABalance
    // expects a message about restaurant 5.
    array.erase(array.size() - 1);
}
// Only shrinks: size must not exceed the present length, or the range to erase would begin past
// its end. Cutting a dish's levels to 1 keeps level 0 alone, so DishesHaveTheirStartingLevel
// expects to hear that level 0 and level 1 are needed.
void Resize(JsonValue& array, std::size_t size) {
    array.erase(array.begin() + static_cast<std::ptrdiff_t>(size), array.end());
}

// The number is a position in the array, not a search by mapId, and the two agree only while the
// maps are listed in restaurant order.
JsonValue& Map(JsonValue& j, int id) {
    // The result refers into j, so assigning to it edits the tree. It goes stale once the maps
    // array loses elements, so fetch it again after an erase.
    return j["GameBalance"]["maps"][id];
}
// Both numbers are positions, the second one in the menu and not a productId. Dish(j, 0, 0) is the
// first restaurant's first dish; setting its level 3 reward to 1 puts it below level 2 and breaks
// UpgradesDoNotLowerRewards.
JsonValue& Dish(JsonValue& j, int map, int dish) {
    return Map(j, map)["productManagerSettings"]["productSettings"][dish];
}
// Stages are held under the key levels, and the position is the stage number that tutorials and
// restaurants refer to. With 72 stages the valid positions are 0 to 71, so 72 is the first number
// beyond them, as TheFreeEnergyStagesExist uses.
JsonValue& Stage(JsonValue& j, int stage) {
    return j["StageSettings"]["levels"][stage];
}
// Finds a step by name because the rules care about a particular script, whatever its place in the
// list. The first match wins, which is enough while step names are unique.
JsonValue& Step(JsonValue& j, const std::string& name) {
    // The reference matters: a copy would take the edit and leave j unchanged.
    for (auto& step : j["TutorialSettings"]["tutorialStepSettings"]) {
        // A step without a name reads as the empty text, so it is skipped instead of ending the
        // search with an error.
        if (step.value("step", "") == name)
            return step;
    }
    // Throwing stops the test at the edit with the name in the message; going on would leave the
    // defaults valid and blame the validator for an unnoticed rule.
    throw std::runtime_error("no tutorial step " + name);
}
// Mixes two kinds of number: map is a position, id is the questId to search for. Quest(j, 0, 2) is
// thus the quest with id 2 in the first map, and giving it id 1 makes the duplicate that
// QuestIdsAreUnique expects.
JsonValue& Quest(JsonValue& j, int map, int id) {
    for (auto& quest : j["QuestSettings"]["maps"][map]["quests"]) {
        // A quest without an id reads as 0, and the edits ask for ids from 1 to 6, so it cannot be
        // taken for one of them.
        if (quest.value("questId", 0) == id)
            return quest;
    }
    throw std::runtime_error("no quest");
}
// Counts from 0 within the first restaurant, so Cook(j, 2) is the third cook, the first one who
// has to be hired. That is why LaterCooksCanBeHired needs a price for its level 1, where cooks 0
// and 1 already start at that level.
JsonValue& Cook(JsonValue& j, int cook) {
    return Map(j, 0)["workshopSettings"]["workers"][cook];
}
// Points at the first group of the first wave in one fixed pool. Its menuDishes set to 0 breaks
// GroupsOrderSomething only as long as this default group asks for no counter dishes, so a change
// to that group in the text may need a different edit.
JsonValue& FirstGroup(JsonValue& j) {
    return j["WavesBalance"]["maps"][0]["pools"][0]["waves"][0]["groups"][0];
}
// Position and restaurantId are meant to agree, and RestaurantIdsArePositions breaks just that by
// giving position 2 the id 3.
JsonValue& Restaurant(JsonValue& j, int id) {
    return j["RestaurantManagerSettings"]["restaurantSettings"][id];
}
// Grades run from the best at 0 to the last at 3, and the order rules compare a grade with the
// better one before it. Setting threshold 2 to 0.7 must meet or pass threshold 1, so that row
// relies on the default there being 0.7 or lower.
JsonValue& Grade(JsonValue& j, int grade) {
    // HeartKeysStayOnTheBar raises two grades at once, to 2 and 1.5: they still descend, so the
    // order rule stays quiet and the upper limit of 1 is what gets reported.
    return j["FastServiceSettings"]["thresholdBonusSettings"][grade];
}
// Entries have to be ordered by startingStage, each above the one before. Giving entry 2 the stage
// 3 breaks this because entry 1 already starts at 3 or later.
JsonValue& Combo(JsonValue& j, int interval) {
    return j["ComboSettings"]["dynamicSettings"][interval];
}
// Same interval layout as Combo, but in another record. The customer shares edited here lie in the
// half-open range (0, 1], so 0 and 1.5 are both refused while 1 would pass.
JsonValue& Continue(JsonValue& j, int interval) {
    return j["ClutchAdSettings"]["dynamicSettings"][interval];
}
// The position is not the uid. BundleUidsAreUnique gives the offer at position 1 the uid 1 and
// expects a clash, so one of the other offers holds uid 1 by default.
JsonValue& Offer(JsonValue& j, int offer) {
    return j["LimitedTimeBundleSettings"]["limitedTimeOffers"][offer];
}

/// Cuts the first restaurant's menu to `dishes` dishes, and its stages' menus with it.
void ShortenFirstMenu(JsonValue& j, int dishes) {
    // The argument must not exceed the present menu length, since the erase starts at that offset.
    // Cutting to 3 keeps positions 0 to 2, so the quest that DishQuestsCountAMenuDish points at
    // ServeDish3 counts a dish that is gone.
    JsonValue& products = Map(j, 0)["productManagerSettings"]["productSettings"];
    products.erase(products.begin() + dishes, products.end());
    // The first restaurant owns the stages before the second one's startingStage. Each of their
    // menus is capped, not set: with dishes at 3 a stage offering 4 drops to 3 and one offering 2
    // keeps 2. Leaving a stage at 4 would break StageMenusFitTheirRestaurant as well, and
    // ValidateAll might report that instead of the quest.
    for (int s = 0; s < Restaurant(j, 1).value("startingStage", 0); ++s)
        Stage(j, s)["availableDishes"] = std::min(Stage(j, s).value("availableDishes", 0), dishes);
}

// Finds the first payout in soft currency wherever it sits in the store list, so the currency rows
// do not depend on the order of products. The rows that use it add a second part, remove the
// currency part or spoil one field of it.
JsonValue& CoinPayout(JsonValue& j) {
    for (auto& product : j["IAPSettings"]["values"]) {
        for (auto& payout : product["rewards"]) {
            // The presence test comes first because payouts may hold energy instead of currency;
            // only when it passes is currencyType read and compared as the number the JSON stores.
            if (payout.contains("currencyReward") &&
                payout["currencyReward"].value("currencyType", 0) == static_cast<int>(CurrencyType::Soft))
                return payout;
        }
    }
    // Reached when no product pays soft currency; the throw shows that the rows lost their
    // subject, not that a rule failed.
    throw std::runtime_error("no coin payout");
}

// One name for each of the 25 texts that LoadDefaults reads, kept by hand. The two records built
// in code must stay out, because the test below expects a file for every entry.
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

// Checks the files without parsing them, so a missing resource is named here even though the tests
// that call Defaults() all stop at the first failed load.
TEST(RemoteSettingsDefaultsTest, EveryKeyWithATextDefaultHasItsResource) {
    for (const char* name : TextResources) {
        // A non-fatal check lets one run list every absent resource. is_regular_file also turns
        // down a folder of that name.
        EXPECT_TRUE(fs::is_regular_file(DefaultsFolder() / (std::string(name) + ".json"))) << name;
    }
}

// The rule table rests on this test: each row changes defaults assumed valid, and ValidateAll
// hands back a single message, so an invalid default could stand in for the expected one.
TEST(RemoteSettingsDefaultsTest, DefaultsFollowEveryRule) {
    const std::optional<std::string> error = ValidateAll(Defaults());
    // The streamed part is evaluated only when the check fails, and then error holds a message, so
    // the dereference never meets an empty optional.
    EXPECT_FALSE(error.has_value()) << *error;
}

TEST(RemoteSettingsDefaultsTest, CodeDefaultsFollowTheirRules) {
    EXPECT_FALSE(Validate(DeveloperSettings{}).has_value());
    EXPECT_FALSE(
        Validate(AppTrackingTransparencySettings{false, AppTrackingTransparencyTime::GameStart}).has_value());
    // The metadata is not among the members in the X list, so this is where its default gets
    // checked.
    EXPECT_FALSE(Validate(Quorvane::RemoteConfig::RemoteConfigMetadata{}).has_value());
}

// Edit depends on this property: it writes all records and reads them back, and a record that
// changed on the way could break a rule that the row never meant to touch.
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
    // Six restaurants and six balance maps have to match one to one; the rows for restaurant 5 and
    // the PopBack edits count on position 5 being the last.
    EXPECT_EQ(v.RestaurantManagerSettings.Restaurants().size(), 6u);
    EXPECT_EQ(v.GameBalance.Maps().size(), 6u);
    for (std::size_t r = 0; r < v.RestaurantManagerSettings.Restaurants().size(); ++r) {
        const int first = v.RestaurantManagerSettings.Restaurants()[r].StartingStage();
        // The last restaurant has no successor, so its range ends at the number of stages. With 72
        // stages, a last start at 60 would give 72 - 60 = 12, which passes the minimum of 10, and
        // one at 63 would give 9 and fail.
        const int end = r + 1 < v.RestaurantManagerSettings.Restaurants().size()
                            ? v.RestaurantManagerSettings.Restaurants()[r + 1].StartingStage()
                            : static_cast<int>(v.StageSettings.Stages().size());
        EXPECT_GE(end - first, 10) << "restaurant " << r;
    }
    const StageSettings& first = v.StageSettings.Stages().front();
    EXPECT_LE(first.Constraint().ClientAmount(), 5);
    EXPECT_EQ(first.Constraint().StageTime(), 0);
    // Keys whose camel-case form differs from their spelling in older texts are read as camel case.
    EXPECT_FLOAT_EQ(v.EnergySettings.HCCostMultiplier(), 1.5f);
    // Index 2 is the price of going from level 1, where dishes start, to level 2.
    // TheUpgradeTutorialIsAffordable needs this purchase to be made with coins, so a price in gems
    // alone would not do.
    EXPECT_GT(v.GameBalance.Maps()[0].OrderProductManager().Products()[0].LevelSettings()[2].UpgradeSCCost(),
              0);
}

// Each scripted tutorial speaks as many lines as its step lists, waiting for a tap exactly on the clickable
// ones; a narrator that types no letter would never finish a line.
TEST(RemoteSettingsDefaultsTest, TutorialStepsListTheLinesTheirScriptsSpeak) {
    const Values& v = Defaults();
    // The length of clickable is the number of lines the step must list, and each entry says
    // whether that line waits for a tap.
    struct Script {
        const char* step;
        std::vector<bool> clickable;
    };
    const Script scripts[] = {
        {"BasicStage", {false, false, false, false, false, false}},
        {"SelectStage", {}},
        {"ColorMatch", {false, false, false, false, true, false, false, false}},
        {"ServeReady", {false, true, false, false, false, false, false, false, true, false, false}},
        {"TableSize", {false, false, false, true, false, false, false, true, false}},
        {"RestaurantLevel", {true, true}},
        {"Upgrades", {false, true, false, true}},
    };
    const auto& steps = v.TutorialSettings.StepSettings();
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.front().Step(), "BasicStage") << "the first-launch step is played in the first stage";
    EXPECT_EQ(steps.front().StageId(), 0);
    for (const Script& script : scripts) {
        // Steps are matched by name, so the order of the scripts above is free; the checks before
        // this loop fix the place of the first default step only.
        const auto step = std::find_if(steps.begin(), steps.end(), [&](const TutorialStepSettings& s) {
            return s.Step() == script.step;
        });
        // Fatal, as the loop below dereferences the iterator, which end() does not allow.
        ASSERT_NE(step, steps.end()) << script.step;
        // Collecting the flags first lets one comparison check count and position together: {true}
        // against {true, true} fails on length, {true, false} against {false, true} on order.
        std::vector<bool> clickable;
        for (const TutorialSpeechSettings& line : step->SpeechSettings())
            clickable.push_back(line.Clickable());
        EXPECT_EQ(clickable, script.clickable) << script.step;
    }
    const auto upgrades = std::find_if(steps.begin(), steps.end(),
                                       [](const TutorialStepSettings& s) { return s.Step() == "Upgrades"; });
    ASSERT_NE(upgrades, steps.end());
    // Version is held at exactly 0 here, while the rule in the table refuses only negative
    // versions, so a different number could pass validation and still fail this test.
    EXPECT_EQ(upgrades->Version(), 0) << "the upgrade tutorial leads on to the last beaten stage and Play";
    EXPECT_GT(v.CompanionSettings.TypeSpeed(), 0);
}

// Every level the player can buy has a price: a level without one would leave its card without a
// payment button. Dishes, appliances and the two first cooks start at level 1, later cooks at 0.
TEST(RemoteSettingsDefaultsTest, EveryBuyableDefaultLevelHasAPriceAndEveryMapADishAndACook) {
    // Either currency will do, so a level sold for gems alone counts as priced. The parameter is
    // generic so that dish, appliance and cook levels can all be passed; those two accessors are
    // all it needs.
    auto priced = [](const auto& level) { return level.UpgradeSCCost() >= 1 || level.UpgradeHCCost() >= 1; };
    for (const MapSettings& map : Defaults().GameBalance.Maps()) {
        const int id = static_cast<int>(map.Id());
        // Without this check an empty menu would pass unnoticed, since the loops below would have
        // nothing to look at.
        EXPECT_FALSE(map.OrderProductManager().Products().empty()) << "map " << id << " has no dish";
        EXPECT_FALSE(map.Workshop().Workers().empty()) << "map " << id << " has no cook";
        // start is the level a player already has, so the first one to be bought is start + 1.
        // With start 1 and five entries the levels 2, 3 and 4 are checked; with two entries or
        // fewer there is nothing to buy and the loop does not run.
        auto check = [&](const auto& levels, std::size_t start, const std::string& what) {
            for (std::size_t level = start + 1; level < levels.size(); ++level)
                EXPECT_TRUE(priced(levels[level])) << "map " << id << ", " << what << ", level " << level;
        };
        const auto& products = map.OrderProductManager().Products();
        for (std::size_t i = 0; i < products.size(); ++i)
            check(products[i].LevelSettings(), 1, "dish " + std::to_string(i));
        const auto& appliances = map.OrderProductManager().Appliances();
        for (std::size_t i = 0; i < appliances.size(); ++i)
            check(appliances[i].LevelSettings(), 1, "appliance " + std::to_string(i));
        const auto& cooks = map.Workshop().Workers();
        // The first two cooks come with the kitchen at level 1, so their first purchase is level
        // 2. From cook 2 on, hiring is itself the purchase of level 1, so that entry needs a price
        // as well.
        for (std::size_t i = 0; i < cooks.size(); ++i)
            check(cooks[i].LevelSettings(), i < 2 ? 1 : 0, "cook " + std::to_string(i));
    }
}

TEST(RemoteSettingsDefaultsTest, DefaultRestaurantsAreListedInPathOrder) {
    const auto& restaurants = Defaults().RestaurantManagerSettings.Restaurants();
    ASSERT_FALSE(restaurants.empty());
    EXPECT_EQ(restaurants.front().StartingStage(), 0);
    for (std::size_t r = 0; r < restaurants.size(); ++r) {
        const RestaurantSettings& restaurant = restaurants[r];
        EXPECT_EQ(restaurant.RestaurantId(), static_cast<int>(r)) << "the id is the position";
        // The first restaurant has no predecessor, and r - 1 would wrap for r = 0.
        if (r > 0) {
            EXPECT_GT(restaurant.StartingStage(), restaurants[r - 1].StartingStage()) << "restaurant " << r;
        }
        ASSERT_FALSE(restaurant.Goals().empty()) << "restaurant " << r;
        const auto& goals = restaurant.Goals();
        // adjacent_find with greater_equal looks for the first neighbours where the left is not
        // smaller, so end() means strictly ascending. Goals 3, 3, 22 would stop at the first pair;
        // a single goal has no pair and passes.
        EXPECT_EQ(std::adjacent_find(goals.begin(), goals.end(), std::greater_equal<>()), goals.end())
            << "restaurant " << r << "'s goals ascend";
    }
}

TEST(RemoteSettingsDefaultsTest, ARecordOfTheWrongShapeIsRefusedWithItsPath) {
    // Catching by hand lets the test look at the message as well as the type of the exception.
    try {
        (void)Quorvane::Json::Deserialize<EnergySettings>(R"({"maximumEnergy":"many"})");
        // Reached only when no exception came, since the throw skips it.
        FAIL() << "a text as the maximum energy was accepted";
    } catch (const Engine::FormatException& e) {
        // The message has to name the offending member, so that whoever reads the log can find it
        // in a long text. Another exception type would miss this handler and fail the test.
        EXPECT_NE(std::string(e.what()).find("maximumEnergy"), std::string::npos) << e.what();
    }
}

// One row of the table: a name, the words validation must use and the edit that provokes them.
// Aggregate initialisation fills them in this order, so a new field belongs at the end or in every
// row.
struct BrokenRule {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores only.
    const char* name;
    /// A piece of the message that names the broken rule.
    const char* reported;
    std::function<void(Values&)> breakIt;
};

// GoogleTest calls this when it prints a parameter; without it the output would show the bytes of
// the struct.
void PrintTo(const BrokenRule& rule, std::ostream* os) {
    *os << rule.name;
}

class RemoteSettingsRuleTest : public testing::TestWithParam<BrokenRule> {};

TEST_P(RemoteSettingsRuleTest, BreakingTheRuleIsReported) {
    // A copy, because Defaults() is shared by the whole process and every row has to start from
    // unbroken values.
    Values values = Defaults();
    // Throws when a helper finds no step, quest or payout to edit, and the test then fails before
    // it validates anything.
    GetParam().breakIt(values);
    const std::optional<std::string> error = ValidateAll(values);
    ASSERT_TRUE(error.has_value()) << "the broken rule went unnoticed";
    // A piece is enough, so the rest of the message, such as the path, may change. It also proves
    // that the intended rule spoke: a row that trips another rule first fails here and prints what
    // was reported.
    EXPECT_NE(error->find(GetParam().reported), std::string::npos) << *error;
}

// Rows are grouped by settings key, with rules that span several records at the end. Each one
// should break a single rule, or at least have its own rule reported first. Some expected texts
// carry numbers from the default files, such as the 72 stages and the 4 dishes of the first menu,
// so changing those files can mean changing rows here. Many edits sit right on a boundary:
// groupSize 5 against 1 to 4, productId 11 against 0 to 10, speedMultiplier 2, which is already
// outside its range, and ftueStage 72 against stages 0 to 71.
const BrokenRule Rules[] = {
    // iapSettings
    {"ProductIdsAreUnique", "is listed twice",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["IAPSettings"]["values"][1]["id"] = j["IAPSettings"]["values"][0]["id"]; }); }},
    {"ProductIdsBelongToAFamily", "belongs to no product family",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["IAPSettings"]["values"][0]["id"] = "com.other.gems"; }); }},
    {"CoinPacksAreRefused", "is a coin pack",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["IAPSettings"]["values"][0]["id"] = "com.quorvane.velmora.softcurrency.pack1"; }); }},
    {"ProductsPaySomething", "values[0].rewards must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["IAPSettings"]["values"][0]["rewards"].clear(); }); }},
    {"GemPacksPayGems", "of a gem pack must pay gems",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["IAPSettings"]["values"][0]["rewards"][0] = Energy(5); }); }},
    {"PayoutsHoldOnePart", "exactly one of",
     [](Values& v) { Edit(v, [](JsonValue& j) { CoinPayout(j)["energyReward"] = {{"amount", 5}}; }); }},
    {"PayoutsHoldAPart", "exactly one of",
     [](Values& v) { Edit(v, [](JsonValue& j) { CoinPayout(j).erase("currencyReward"); }); }},
    {"CurrencyAmountsArePositive", "currencyAmount must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { CoinPayout(j)["currencyReward"]["currencyAmount"] = 0; }); }},
    {"CoinsGoToTheSpendingWallet", "mapId must be 0 for coins",
     [](Values& v) { Edit(v, [](JsonValue& j) { CoinPayout(j)["currencyReward"]["mapId"] = MapId::Restaurant3; }); }},
    {"CurrencyTypesAreKnown", "currencyType 7 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) { CoinPayout(j)["currencyReward"]["currencyType"] = static_cast<CurrencyType>(7); }); }},
    {"EnergyAmountsArePositive", "energyReward.amount must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["IAPSettings"]["values"].back()["rewards"].back() = Energy(0); }); }},
    // catalogSettings, developerSettings, achievementSettings, appTrackingTransparencySettings
    {"CatalogIdsAreSet", "catalog[0].id must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["CatalogSettings"]["catalog"].push_back(JsonValue::object()); }); }},
    {"CatalogIdsAreUnique", "is listed twice",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["CatalogSettings"]["catalog"] = JsonValue::parse(R"([{"id":"chair"},{"id":"chair"}])"); }); }},
    {"DeveloperIdsAreSet", "developerIds[0] must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["DeveloperSettings"]["developerIds"] = JsonValue::array({""}); }); }},
    {"AchievementsStayEmpty", "achievements must be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["AchievementSettings"]["achievements"].push_back(JsonValue::object()); }); }},
    {"ConsentTimesAreKnown", "time 5 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["AppTrackingTransparencySettings"]["time"] = static_cast<AppTrackingTransparencyTime>(5); }); }},
    // gameBalance
    {"TheLineHoldsAGroup", "maxQueueSize must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["GameBalance"]["generalSettings"]["maxQueueSize"] = 0; }); }},
    {"DecidingTakesNoNegativeTime", "decisionTime must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["GameBalance"]["generalSettings"]["decisionTime"] = -1; }); }},
    {"BalanceHasMaps", "gameBalance: maps must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["GameBalance"]["maps"].clear(); }); }},
    {"BalanceMapsAreRestaurants", "mapId must be a restaurant",
     [](Values& v) { Edit(v, [](JsonValue& j) { Map(j, 0)["mapId"] = static_cast<MapId>(9); }); }},
    {"BalanceMapsAreUnique", "maps[1].mapId 0 is listed twice",
     [](Values& v) { Edit(v, [](JsonValue& j) { Map(j, 1)["mapId"] = MapId::Restaurant1; }); }},
    {"MapVisualsAreKnown", "mapVisualId 9 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) { Map(j, 0)["mapVisualId"] = static_cast<MapVisualId>(9); }); }},
    {"MapsHaveCustomers", "customers must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { Map(j, 0)["customerManager"]["customers"].clear(); }); }},
    {"LineTimeIsNotNegative", "lineTime must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { Map(j, 0)["customerManager"]["customers"][0]["lineTime"] = -1; }); }},
    {"PatienceIsPositive", "toleranceTime must be positive",
     [](Values& v) { Edit(v, [](JsonValue& j) { Map(j, 0)["customerManager"]["customers"][0]["toleranceTime"] = 0; }); }},
    {"MatchBonusIsNotNegative", "matchBonus must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { Map(j, 0)["customerManager"]["customers"][0]["matchBonus"] = -1; }); }},
    {"MapsHaveDishes", "productSettings must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { Map(j, 0)["productManagerSettings"]["productSettings"].clear(); }); }},
    {"ProductIdsFitTheIdSpace", "productId must be 0 to 10",
     [](Values& v) { Edit(v, [](JsonValue& j) { Dish(j, 0, 0)["productId"] = static_cast<OrderProductId>(11); }); }},
    {"DishAndCounterIdsDiffer", "already used by another dish",
     [](Values& v) { Edit(v, [](JsonValue& j) { Map(j, 0)["productManagerSettings"]["applianceSettings"][0]["applianceId"] = Dish(j, 0, 0).value("productId", 0); }); }},
    {"DishVisualsAreKnown", "visualId 40 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) { Dish(j, 0, 0)["visualId"] = static_cast<OrderProductVisualId>(40); }); }},
    {"CookingTakesTime", "prepareDuration must be positive",
     [](Values& v) { Edit(v, [](JsonValue& j) { Dish(j, 0, 0)["prepareDuration"] = 0; }); }},
    {"DishesBurnAfterTheyAreDone", "burnDuration must be at least prepareDuration",
     [](Values& v) { Edit(v, [](JsonValue& j) { Dish(j, 0, 0)["burnDuration"] = 1; }); }},
    {"ExpiryIsNotNegative", "expireDuration must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { Dish(j, 0, 0)["expireDuration"] = -1; }); }},
    {"DishesHaveTheirStartingLevel", "needs entries for level 0 and level 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { Resize(Dish(j, 0, 0)["levelSettings"], 1); }); }},
    {"DishesPay", "levelSettings[1].reward must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { Dish(j, 0, 0)["levelSettings"][1]["reward"] = 0; }); }},
    {"UpgradesDoNotLowerRewards", "must not fall below the level before it",
     [](Values& v) { Edit(v, [](JsonValue& j) { Dish(j, 0, 0)["levelSettings"][3]["reward"] = 1; }); }},
    {"DishLevelsCanBeBought", "levelSettings[3] must be purchasable",
     [](Values& v) { Edit(v, [](JsonValue& j) { Dish(j, 0, 0)["levelSettings"][3] = {{"reward", 8}}; }); }},
    {"PricesAreNotNegative", "prices must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { Dish(j, 0, 0)["levelSettings"][3]["hcCost"] = -1; }); }},
    {"KitchensHaveTheirFirstTwoCooks", "needs at least the two cooks",
     [](Values& v) { Edit(v, [](JsonValue& j) { Resize(Map(j, 0)["workshopSettings"]["workers"], 1); }); }},
    {"CooksWork", "speedMultiplier must lie between 0 and 2",
     [](Values& v) { Edit(v, [](JsonValue& j) { Cook(j, 0)["levelSettings"][2]["speedMultiplier"] = 2; }); }},
    {"UpgradesDoNotSlowCooks", "must not rise above the level before it",
     [](Values& v) { Edit(v, [](JsonValue& j) { Cook(j, 0)["levelSettings"][3]["speedMultiplier"] = 0.95f; }); }},
    {"LaterCooksCanBeHired", "workers[2].levelSettings[1] must be purchasable",
     [](Values& v) { Edit(v, [](JsonValue& j) { Cook(j, 2)["levelSettings"][1] = {{"speedMultiplier", 1.0f}}; }); }},
    {"CountersHavePlaces", "maxCounterSlots must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { Map(j, 0)["workshopSettings"]["counter"]["maxCounterSlots"] = 0; }); }},
    // wavesBalance
    {"WavesHaveMaps", "wavesBalance: maps must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["WavesBalance"]["maps"].clear(); }); }},
    {"WaveMapsHavePools", "pools must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["WavesBalance"]["maps"][0]["pools"].clear(); }); }},
    {"PoolDifficultiesAreUnique", "difficultyIndex 0 is listed twice",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["WavesBalance"]["maps"][0]["pools"][1]["difficultyIndex"] = 0; }); }},
    {"PoolsHaveWaves", "waves must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["WavesBalance"]["maps"][0]["pools"][0]["waves"].clear(); }); }},
    {"WavesHaveGroups", "groups must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["WavesBalance"]["maps"][0]["pools"][0]["waves"][0]["groups"].clear(); }); }},
    {"GroupsComeAfterADelay", "delay must be positive",
     [](Values& v) { Edit(v, [](JsonValue& j) { FirstGroup(j)["delay"] = 0; }); }},
    {"GroupsFitATable", "groupSize must be 1 to 4",
     [](Values& v) { Edit(v, [](JsonValue& j) { FirstGroup(j)["groupSize"] = 5; }); }},
    {"GroupColoursAreKnown", "groupColor 9 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) { FirstGroup(j)["groupColor"] = static_cast<MatchColor>(9); }); }},
    {"DishCountsAreNotNegative", "dish counts must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { FirstGroup(j)["counterDishes"] = -1; }); }},
    {"GroupsOrderSomething", "must order at least one",
     [](Values& v) { Edit(v, [](JsonValue& j) { FirstGroup(j)["menuDishes"] = 0; }); }},
    // questsSettings
    {"QuestMapsAreRestaurants", "mapId must be a restaurant",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["QuestSettings"]["maps"][0]["mapId"] = static_cast<MapId>(7); }); }},
    {"QuestMapsAreUnique", "maps[1].mapId 0 is listed twice",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["QuestSettings"]["maps"][1]["mapId"] = MapId::Restaurant1; }); }},
    {"QuestIdsAreUnique", "hold a questId twice",
     [](Values& v) { Edit(v, [](JsonValue& j) { Quest(j, 0, 2)["questId"] = 1; }); }},
    {"QuestCategoriesAreKnown", "categoryId 1 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) { Quest(j, 0, 1)["categoryId"] = static_cast<QuestCategoryId>(1); }); }},
    {"QuestGoalsArePositive", "objectiveAmount must be positive",
     [](Values& v) { Edit(v, [](JsonValue& j) { Quest(j, 0, 1)["objectiveAmount"] = 0; }); }},
    {"QuestRequirementsHaveTrackers", "requirementId must be 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { Quest(j, 0, 5)["requirements"][0]["requirementId"] = RequirementId::Level; }); }},
    {"QuestRequirementsNameAQuest", "requirementValue must name another quest",
     [](Values& v) { Edit(v, [](JsonValue& j) { Quest(j, 0, 5)["requirements"][0]["requirementValue"] = "99"; }); }},
    {"QuestsPay", "rewards must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { Quest(j, 0, 1)["rewards"].clear(); }); }},
    // stageSettings
    {"ThereAreStages", "levels must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["StageSettings"]["levels"].clear(); }); }},
    {"TheObjectiveBannerShows", "stageObjectiveDisplayTime must be positive",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["StageSettings"]["generalSettings"]["stageObjectiveDisplayTime"] = 0; }); }},
    {"GoalTypesAreKnown", "goal.type 2 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 1)["goal"]["type"] = static_cast<StageGoalType>(2); }); }},
    {"StagesHaveGoals", "goal.values must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 1)["goal"]["values"].clear(); }); }},
    {"GoalsArePositive", "must be at least 1, got 0",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 1)["goal"]["values"][0] = 0; }); }},
    {"GoalsAscend", "must rise from one star to the next",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 1)["goal"]["values"] = JsonValue::array({3, 3, 6}); }); }},
    {"StagesLetGroupsIn", "clientAmount must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 1)["constraint"]["clientAmount"] = 0; }); }},
    {"StageTimesAreNotNegative", "stageTime must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 4)["constraint"]["stageTime"] = -5; }); }},
    {"ServingGoalsCanBeReached", "serves more groups than",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 1)["goal"]["values"] = JsonValue::array({3, 5, 7}); }); }},
    {"DifficultiesAreNotNegative", "difficultyIndex must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 1)["difficultyIndex"] = -1; }); }},
    {"StagesServeADish", "availableDishes must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 1)["availableDishes"] = 0; }); }},
    {"ApplianceCountsAreNotNegative", "appliances must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 1)["appliances"] = -1; }); }},
    {"StagesHaveTables", "tables must hold 1 to 3 tables",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 1)["tables"].clear(); }); }},
    {"StagesHaveAtMostThreeTables", "tables must hold 1 to 3 tables",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 1)["tables"].push_back({{"size", 2}, {"color", MatchColor::Neutral}}); }); }},
    {"TablesHaveAtMostFourSeats", "size must be 0 to 4",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 1)["tables"][0]["size"] = 5; }); }},
    {"TableColoursAreKnown", "color -1 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 1)["tables"][0]["color"] = MatchColor::NotDefined; }); }},
    {"StagesSeatSomeone", "tables must seat someone",
     [](Values& v) { Edit(v, [](JsonValue& j) { for (auto& table : Stage(j, 1)["tables"]) table["size"] = 0; }); }},
    // gameSpeedSettings
    {"OrdersReachTheCounter", "moveOrderToCounterDuration must be positive",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["GameSpeedSettings"]["moveOrderToCounterDuration"] = 0; }); }},
    {"DishesReachTheTable", "moveOrderToTableDuration must be positive",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["GameSpeedSettings"]["moveOrderToTableDuration"] = 0; }); }},
    {"CustomersWalk", "customerMoveSpeed must be positive",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["GameSpeedSettings"]["customerMoveSpeed"] = 0; }); }},
    {"TheWaiterWalks", "waiterMoveSpeed must be positive",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["GameSpeedSettings"]["waiterMoveSpeed"] = -1; }); }},
    {"TicketsReachTheQueue", "moveTicketToQueueDuration must be positive",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["GameSpeedSettings"]["moveTicketToQueueDuration"] = 0; }); }},
    // restaurantSettings
    {"ThereAreRestaurants", "must hold 1 to 6 restaurants",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RestaurantManagerSettings"]["restaurantSettings"].clear(); }); }},
    {"RestaurantIdsArePositions", "restaurantId must equal its position",
     [](Values& v) { Edit(v, [](JsonValue& j) { Restaurant(j, 2)["restaurantId"] = 3; }); }},
    {"TheFirstRestaurantStartsThePath", "startingStage must be 0",
     [](Values& v) { Edit(v, [](JsonValue& j) { Restaurant(j, 0)["startingStage"] = 1; }); }},
    {"RestaurantsFollowThePath", "must come after the restaurant before it",
     [](Values& v) { Edit(v, [](JsonValue& j) { Restaurant(j, 2)["startingStage"] = 12; }); }},
    {"CloudOffsetsAreNotNegative", "cloudOffset must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { Restaurant(j, 1)["cloudOffset"] = -1; }); }},
    {"RestaurantsHaveGoals", "goals must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { Restaurant(j, 1)["goals"].clear(); }); }},
    {"RestaurantGoalsAreNotNegative", "goals[0] must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { Restaurant(j, 1)["goals"][0] = -1; }); }},
    {"RestaurantGoalsAscend", "must rise from one level to the next",
     [](Values& v) { Edit(v, [](JsonValue& j) { Restaurant(j, 1)["goals"] = JsonValue::array({3, 3, 22}); }); }},
    {"TheFirstRestaurantIsFree", "must end with 0",
     [](Values& v) { Edit(v, [](JsonValue& j) { Restaurant(j, 0)["goals"] = JsonValue::array({5}); }); }},
    // energySettings
    {"EnergyRegenerates", "timePerEnergy must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["EnergySettings"]["timePerEnergy"] = 0; }); }},
    {"EnergyGainsArePositive", "energyPerGain must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["EnergySettings"]["energyPerGain"] = 0; }); }},
    {"EnergyCostTypesAreKnown", "energyCostType 4 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["EnergySettings"]["energyCostType"] = static_cast<EnergyCostType>(4); }); }},
    {"RechargeTypesAreKnown", "rechargeCostType 3 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["EnergySettings"]["rechargeCostType"] = static_cast<EnergyRechargeCostType>(3); }); }},
    {"StagesCostEnergy", "stagePlayCost must be between 1 and maximumEnergy",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["EnergySettings"]["stagePlayCost"] = 0; }); }},
    {"AFullBarPaysForAStage", "stagePlayCost must be between 1 and maximumEnergy",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["EnergySettings"]["stagePlayCost"] = j["EnergySettings"]["maximumEnergy"].get<int>() + 1; }); }},
    {"FirstStagesAreNotNegative", "ftueStage must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["EnergySettings"]["ftueStage"] = -1; }); }},
    {"VideosRecharge", "rewardedVideoRecharge must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["EnergySettings"]["rewardedVideoRecharge"] = 0; }); }},
    {"VideoLimitsAreNotNegative", "rewardedVideoLimit must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["EnergySettings"]["rewardedVideoLimit"] = -1; }); }},
    {"GemRefillsCostGems", "energyHCCost must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["EnergySettings"]["energyHCCost"] = 0; }); }},
    {"GemRefillsGiveEnergy", "energyHCAmount must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["EnergySettings"]["energyHCAmount"] = 0; }); }},
    {"GemPricesDoNotShrink", "HCCostMultiplier must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["EnergySettings"]["hcCostMultiplier"] = 0.5f; }); }},
    // tutorialSettings
    {"ThereAreTutorialSteps", "tutorialStepSettings must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["TutorialSettings"]["tutorialStepSettings"].clear(); }); }},
    {"TheFirstStepIsTheFirstStage", "tutorialStepSettings[0] must be the BasicStage step",
     [](Values& v) { Edit(v, [](JsonValue& j) { std::swap(j["TutorialSettings"]["tutorialStepSettings"][0], j["TutorialSettings"]["tutorialStepSettings"][1]); }); }},
    {"StepsHaveASequence", "has no scripted sequence",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["TutorialSettings"]["tutorialStepSettings"][1]["step"] = "Dance"; }); }},
    {"StepsAreUnique", "is listed twice",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["TutorialSettings"]["tutorialStepSettings"].push_back(j["TutorialSettings"]["tutorialStepSettings"][1]); }); }},
    {"StepTypesAreKnown", "type 7 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["TutorialSettings"]["tutorialStepSettings"][1]["type"] = static_cast<TutorialStepType>(7); }); }},
    {"StepStagesAreNotNegative", "stageId must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["TutorialSettings"]["tutorialStepSettings"][1]["stageId"] = -1; }); }},
    {"StepVersionsAreNotNegative", "version must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["TutorialSettings"]["tutorialStepSettings"][1]["version"] = -1; }); }},
    {"SpeechesHaveTerms", "speechTerm must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { Step(j, "BasicStage")["speechSettings"][2]["speechTerm"].clear(); }); }},
    {"StepsSpeakTheirScriptsLines", "must hold the 6 lines",
     [](Values& v) { Edit(v, [](JsonValue& j) { PopBack(Step(j, "BasicStage")["speechSettings"]); }); }},
    {"TapSpeechesMatchTheScript", "clickable must be true",
     [](Values& v) { Edit(v, [](JsonValue& j) { Step(j, "ColorMatch")["speechSettings"][4]["clickable"] = false; }); }},
    {"RestaurantLevelStepGatesProgression", "needs the RestaurantLevel step",
     [](Values& v) { Edit(v, [](JsonValue& j) { Step(j, "RestaurantLevel")["type"] = TutorialStepType::SagaMapFinishAnimations; }); }},
    {"UpgradesStepGatesTheButtons", "needs the Upgrades step",
     [](Values& v) { Edit(v, [](JsonValue& j) { Step(j, "Upgrades")["type"] = TutorialStepType::SagaMapStartOpen; }); }},
    // helperIndicatorSettings
    {"HintsWaitAPositiveTime", "guideTimer must be positive",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["HelperIndicatorSettings"]["helperIndicatorSettings"][0]["guideTimer"] = 0; }); }},
    {"HintRangesAreOrdered", "startingStage <= endingStage",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["HelperIndicatorSettings"]["helperIndicatorSettings"][0]["endingStage"] = -1; }); }},
    {"HintTableLimitsAreNotNegative", "tableClients must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["HelperIndicatorSettings"]["helperIndicatorSettings"][0]["tableClients"] = -1; }); }},
    {"HintRangesDoNotOverlap", "overlaps the range before it",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["HelperIndicatorSettings"]["helperIndicatorSettings"][1]["startingStage"] = 5; }); }},
    // fastServiceSettings
    {"TheHeartHasFourGrades", "exactly 4 grades",
     [](Values& v) { Edit(v, [](JsonValue& j) { PopBack(j["FastServiceSettings"]["thresholdBonusSettings"]); }); }},
    {"GradesRunBestFirst", "satisfaction must be 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { Grade(j, 1)["satisfaction"] = ServiceQuality::Good; }); }},
    {"GradesPayAtLeastTheReward", "bonusMultiplier must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { Grade(j, 3)["bonusMultiplier"] = 0.5f; }); }},
    {"ThresholdsDescend", "must be below the better grade's",
     [](Values& v) { Edit(v, [](JsonValue& j) { Grade(j, 2)["threshold"] = 0.7f; }); }},
    {"BetterGradesPayMore", "must not exceed the better grade's",
     [](Values& v) { Edit(v, [](JsonValue& j) { Grade(j, 2)["bonusMultiplier"] = 1.4f; }); }},
    {"EveryGroupEarnsAGrade", "thresholdBonusSettings[3].threshold must be 0",
     [](Values& v) { Edit(v, [](JsonValue& j) { Grade(j, 3)["threshold"] = 0.1f; }); }},
    {"HeartKeysStayOnTheBar", "must not exceed 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { Grade(j, 0)["threshold"] = 2; Grade(j, 1)["threshold"] = 1.5f; }); }},
    {"ServeBonusIsNotNegative", "serveDishTimeBonus must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["FastServiceSettings"]["dishServeBonusSettings"]["serveDishTimeBonus"] = -0.1f; }); }},
    {"SurplusBandHasASize", "maximumSurplusTime must be positive",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["FastServiceSettings"]["maximumSurplusTime"] = 0; }); }},
    // companionSettings
    {"NarratorDelayIsNotNegative", "initialDelay must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["CompanionSettings"]["initialDelay"] = -1; }); }},
    {"NarratorTypes", "typeSpeed must be positive",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["CompanionSettings"]["typeSpeed"] = 0; }); }},
    // comboSettings
    {"RushSpeedsUpTheWaiter", "waiterSpeedBonus must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["ComboSettings"]["generalSettings"]["waiterSpeedBonus"] = 0.5f; }); }},
    {"RushSpeedsUpTheCooks", "foodPrepareSpeedBonus must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["ComboSettings"]["generalSettings"]["foodPrepareSpeedBonus"] = 0; }); }},
    {"RushSpeedsUpDeciding", "decisionTimeSpeedBonus must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["ComboSettings"]["generalSettings"]["decisionTimeSpeedBonus"] = 0.9f; }); }},
    {"ComboIntervalsStartOnTheMap", "startingStage must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { Combo(j, 0)["startingStage"] = -1; }); }},
    {"ComboIntervalsAscend", "must be above the one before it",
     [](Values& v) { Edit(v, [](JsonValue& j) { Combo(j, 2)["startingStage"] = 3; }); }},
    {"RushesNeedPoints", "pointsNeeded must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { Combo(j, 1)["pointsNeeded"] = 0; }); }},
    {"PointsDecayIsNotNegative", "pointsDecay must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { Combo(j, 1)["pointsDecay"] = -1; }); }},
    {"RushesLast", "rushDuration must be positive",
     [](Values& v) { Edit(v, [](JsonValue& j) { Combo(j, 1)["rushDuration"] = 0; }); }},
    {"ComboGainsAreNotNegative", "gains must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { Combo(j, 1)["rewardedActions"]["serveFoodGain"] = -1; }); }},
    {"ComboRewardsSomeAction", "must reward some action",
     [](Values& v) { Edit(v, [](JsonValue& j) { Combo(j, 1)["rewardedActions"] = JsonValue::object(); }); }},
    // doubleRewardSettings
    {"DoubleCoinsMultiply", "rewardMultiplier must be at least 2",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["DoubleRewardSettings"]["generalSettings"]["rewardMultiplier"] = 1; }); }},
    {"DoubleCoinsAreDescribed", "description must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["DoubleRewardSettings"]["generalSettings"]["description"].clear(); }); }},
    {"DoubleCoinIntervalsAscend", "must be above the one before it",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["DoubleRewardSettings"]["dynamicSettings"][2]["startingStage"] = 0; }); }},
    {"DoubleCoinCooldownsAreNotNegative", "cooldown must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["DoubleRewardSettings"]["dynamicSettings"][1]["cooldown"] = -1; }); }},
    // clutchAdSettings
    {"ContinueIntervalsAscend", "must be above the one before it",
     [](Values& v) { Edit(v, [](JsonValue& j) { Continue(j, 2)["startingStage"] = 4; }); }},
    {"ContinueCooldownsAreNotNegative", "cooldowns must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { Continue(j, 1)["lastPushCooldown"] = -1; }); }},
    {"SecondChancesAddCustomers", "secondChanceCustomers must lie in (0, 1]",
     [](Values& v) { Edit(v, [](JsonValue& j) { Continue(j, 1)["secondChanceCustomers"] = 0; }); }},
    {"LastPushesAddAShare", "lastPushCustomers must lie in (0, 1]",
     [](Values& v) { Edit(v, [](JsonValue& j) { Continue(j, 1)["lastPushCustomers"] = 1.5f; }); }},
    // dailyDealsSettings
    {"DealIdsAreUnique", "is listed twice",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["DailyDealsSettings"]["values"][1]["id"] = j["DailyDealsSettings"]["values"][0].value("id", 0); }); }},
    {"DealCostTypesAreKnown", "costType 9 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["DailyDealsSettings"]["values"][0]["costType"] = static_cast<DealType>(9); }); }},
    {"BoughtDealsCostSomething", "costAmount must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["DailyDealsSettings"]["values"][2]["costAmount"] = 0; }); }},
    {"DealsPay", "values[0].reward must hold exactly one of",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["DailyDealsSettings"]["values"][0]["reward"] = JsonValue::object(); }); }},
    // randomRewardSettings
    {"GiftStagesAreNotNegative", "minimumStagesRequirement must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RandomRewardSettings"]["generalSettings"]["minimumStagesRequirement"] = -1; }); }},
    {"GiftCooldownsAreNotNegative", "generalSettings.cooldown must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RandomRewardSettings"]["generalSettings"]["cooldown"] = -1; }); }},
    {"GiftsHaveChances", "rewardChances must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RandomRewardSettings"]["generalSettings"]["rewardChances"].clear(); }); }},
    {"GiftKindsPay", "is not a paying kind",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RandomRewardSettings"]["generalSettings"]["rewardChances"][0]["rewardType"] = RandomRewardType::None; }); }},
    {"GiftWeightsArePositive", "rewardChance must be positive",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RandomRewardSettings"]["generalSettings"]["rewardChances"][0]["rewardChance"] = 0; }); }},
    {"GiftsAreNotOnlyEnergy", "needs a kind other than energy",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RandomRewardSettings"]["generalSettings"]["rewardChances"] = JsonValue::array({{{"rewardType", RandomRewardType::Energy}, {"rewardChance", 1}}}); }); }},
    {"GiftVarianceStaysBelowOne", "hcRewardSettings.rewardVariance must lie in [0, 1)",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RandomRewardSettings"]["hcRewardSettings"]["rewardVariance"] = 1; }); }},
    {"GiftKindsHaveAmounts", "energyRewardSettings.rewards must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RandomRewardSettings"]["energyRewardSettings"]["rewards"].clear(); }); }},
    {"EveryPlayerGetsAGift", "restaurantsUnlocked must be at most 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RandomRewardSettings"]["scRewardSettings"]["rewards"][0]["restaurantsUnlocked"] = 2; }); }},
    {"GiftAmountsArePositive", "rewards[1].amount must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RandomRewardSettings"]["scRewardSettings"]["rewards"][1]["amount"] = 0; }); }},
    {"GiftAmountsAscend", "hcRewardSettings.rewards[2].amount must not fall below the one before it",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RandomRewardSettings"]["hcRewardSettings"]["rewards"][2]["amount"] = 6; }); }},
    {"GiftStepsAscend", "must rise from one entry to the next",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RandomRewardSettings"]["scRewardSettings"]["rewards"][2]["restaurantsUnlocked"] = 2; }); }},
    // featureUnlockSettings, walletsManagerSettings, rateUsSettings, localNotificationPopupSettings
    {"ShopUnlockIsNotNegative", "shopUnlock must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["FeatureUnlockSettings"]["shopUnlock"] = -1; }); }},
    {"StartingGemsAreNotNegative", "initialHC must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["WalletsManagerSettings"]["initialHC"] = -1; }); }},
    {"RateUsTriggersAreKnown", "triggerType 3 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RateUsSettings"]["triggerType"] = static_cast<RateUsTriggerType>(3); }); }},
    {"RateUsTriggerIsNotNegative", "rateUsSettings: triggerValue must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RateUsSettings"]["triggerValue"] = -1; }); }},
    {"ReminderTriggerIsNotNegative", "localNotificationPopupSettings: triggerValue must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["LocalNotificationPopupSettings"]["triggerValue"] = -1; }); }},
    // limitedTImeBundleSettings
    {"BundleUidsAreUnique", "uid 1 is listed twice",
     [](Values& v) { Edit(v, [](JsonValue& j) { Offer(j, 1)["uid"] = 1; }); }},
    {"BundlesSellBundles", "is not a bundle product",
     [](Values& v) { Edit(v, [](JsonValue& j) { Offer(j, 0)["product"] = j["IAPSettings"]["values"][0]["id"]; }); }},
    {"BundlesHaveATitle", "bundleName must not be empty",
     [](Values& v) { Edit(v, [](JsonValue& j) { Offer(j, 0)["bundleName"].clear(); }); }},
    {"BundleCharactersAreKnown", "character 9 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) { Offer(j, 0)["character"] = static_cast<CharacterType>(9); }); }},
    {"TimedBundlesLast", "timeLimit must be at least 1",
     [](Values& v) { Edit(v, [](JsonValue& j) { Offer(j, 1)["timeLimit"] = 0; }); }},
    {"BundleStagesAreNotNegative", "minimumCompletedStages must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { Offer(j, 0)["minimumCompletedStages"] = -1; }); }},
    {"BundleTriggersAreKnown", "triggerCondition.type 8 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) { Offer(j, 0)["triggerCondition"]["type"] = static_cast<TriggerType>(8); }); }},
    {"BundleTriggerCountsAreNotNegative", "triggerCondition.amount must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { Offer(j, 0)["triggerCondition"]["amount"] = -1; }); }},
    // stageInterstitialAdSettings
    {"InterstitialCooldownIsNotNegative", "stageInterstitialAdSettings: cooldown must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["StageInterstitialAdSettings"]["cooldown"] = -1; }); }},
    {"InterstitialStagesAreNotNegative", "minimumStages must not be negative",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["StageInterstitialAdSettings"]["minimumStages"] = -1; }); }},
    {"InterstitialPlacementsAreKnown", "placementType 4 is unknown",
     [](Values& v) { Edit(v, [](JsonValue& j) {
         // The cast makes a value that no known placement has. It is written and read back as a
         // plain 4, so the reader lets unknown numbers pass and it is validation that refuses
         // them. The other rows for unknown enum values count on the same thing.
         j["StageInterstitialAdSettings"]["placementType"] = static_cast<InterstitialAdPlacementType>(4);
     }); }},
    // between records
    {"RestaurantsStartOnThePath", "lies beyond the 72 stages",
     [](Values& v) { Edit(v, [](JsonValue& j) { Restaurant(j, 5)["startingStage"] = 100; }); }},
    {"RestaurantsHaveABalance", "gameBalance has no map for restaurant 5",
     [](Values& v) { Edit(v, [](JsonValue& j) { PopBack(j["GameBalance"]["maps"]); }); }},
    {"RestaurantsCanBeUnlocked", "restaurantSettings[1] cannot be unlocked",
     [](Values& v) { Edit(v, [](JsonValue& j) { Restaurant(j, 1)["goals"].back() = 40; }); }},
    {"StageMenusFitTheirRestaurant", "availableDishes 9 exceeds the 4 dishes",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 0)["availableDishes"] = 9; }); }},
    {"StageCountersFitTheirRestaurant", "appliances 3 exceeds the counter products",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 11)["appliances"] = 3; }); }},
    {"StageCountersFitTheCounterPlaces", "appliances 2 exceeds the counter products or places",
     [](Values& v) { Edit(v, [](JsonValue& j) { Map(j, 0)["workshopSettings"]["counter"]["maxCounterSlots"] = 1; }); }},
    {"EveryStageHasItsWavePool", "has no pool for the difficulty 42 of stage 0",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 0)["difficultyIndex"] = 42; }); }},
    {"EveryGroupFitsATable", "fit no table of the stage",
     [](Values& v) { Edit(v, [](JsonValue& j) { for (auto& table : Stage(j, 11)["tables"]) table["size"] = 2; }); }},
    {"CounterItemsNeedACounter", "orders counter items but the stage offers no counter product",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 3)["appliances"] = 0; }); }},
    {"MoneyGoalsCanBeReached", "the money goal 100000 exceeds",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 4)["goal"]["values"] = {30, 45, 100000}; }); }},
    {"EachWaveMapServesItsRestaurant", "wavesBalance map 2 has no pool",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["WavesBalance"]["maps"][2]["pools"].erase(6); }); }},
    {"QuestMapsHaveABalance", "questsSettings map 5 has no map in gameBalance",
     [](Values& v) { Edit(v, [](JsonValue& j) { PopBack(j["RestaurantManagerSettings"]["restaurantSettings"]); PopBack(j["GameBalance"]["maps"]); }); }},
    {"ChefQuestsFitTheKitchen", "asks for more cooks",
     [](Values& v) { Edit(v, [](JsonValue& j) { Quest(j, 0, 3)["objectiveAmount"] = 10; }); }},
    {"CookLevelQuestsFitTheKitchen", "asks for more cook levels",
     [](Values& v) { Edit(v, [](JsonValue& j) { Quest(j, 0, 6)["objectiveAmount"] = 1000; }); }},
    {"DishLevelQuestsFitTheMenu", "asks for more dish levels",
     [](Values& v) { Edit(v, [](JsonValue& j) { Quest(j, 0, 2)["objectiveAmount"] = 1000; }); }},
    {"DishQuestsCountAMenuDish", "counts a dish the menu does not have",
     [](Values& v) { Edit(v, [](JsonValue& j) { ShortenFirstMenu(j, 3); Quest(j, 0, 4)["categoryId"] = QuestCategoryId::ServeDish3; }); }},
    {"EveryRestaurantHasQuests", "has no quests for restaurant 5",
     [](Values& v) { Edit(v, [](JsonValue& j) { PopBack(j["QuestSettings"]["maps"]); }); }},
    {"BundlesSellCatalogueProducts", "which iapSettings does not list",
     [](Values& v) { Edit(v, [](JsonValue& j) { PopBack(j["IAPSettings"]["values"]); }); }},
    {"TutorialsNameAStage", "names stage 100",
     [](Values& v) { Edit(v, [](JsonValue& j) { Step(j, "TableSize")["stageId"] = 100; }); }},
    {"TheFirstTutorialHasItsTable", "BasicStage tutorial needs a seat at table 0",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 0)["tables"][0]["size"] = 0; }); }},
    {"TheColourTutorialHasItsColours", "coloured red, green and blue",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 2)["tables"][1]["color"] = MatchColor::Red; }); }},
    {"TheCounterTutorialHasItsCounter", "ServeReady tutorial needs a counter product",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 3)["tables"][0]["size"] = 0; }); }},
    {"TheTableSizeTutorialHasItsTables", "TableSize tutorial needs a seat at table 0",
     [](Values& v) { Edit(v, [](JsonValue& j) { Stage(j, 5)["tables"][0]["size"] = 0; }); }},
    {"TheUpgradeTutorialIsAffordable", "buys the first dish's level 2 with coins",
     [](Values& v) { Edit(v, [](JsonValue& j) { Dish(j, 0, 0)["levelSettings"][2]["scCost"] = 1000; }); }},
    {"TheFreeEnergyStagesExist", "ftueStage lies beyond the stages",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["EnergySettings"]["ftueStage"] = 72; }); }},
    {"TheShopOpensOnThePath", "shopUnlock lies beyond the stages",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["FeatureUnlockSettings"]["shopUnlock"] = 100; }); }},
    {"InterstitialsCanShow", "minimumStages lies beyond the stages",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["StageInterstitialAdSettings"]["minimumStages"] = 100; }); }},
    {"GiftsCanShow", "minimumStagesRequirement lies beyond the stages",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RandomRewardSettings"]["generalSettings"]["minimumStagesRequirement"] = 100; }); }},
    {"RateUsCanTrigger", "triggerValue can never be reached",
     [](Values& v) { Edit(v, [](JsonValue& j) { j["RateUsSettings"]["triggerValue"] = 100; }); }},
    {"BundlesCanShow", "needs more stages than there are",
     [](Values& v) { Edit(v, [](JsonValue& j) { Offer(j, 0)["minimumCompletedStages"] = 100; }); }},
};

// Creates one test per row, so a broken rule shows up under its own name, for instance
// EveryRule/RemoteSettingsRuleTest.BreakingTheRuleIsReported/ProductIdsAreUnique, and can be run
// alone with a filter. ValuesIn takes the whole array, so a new row needs no registration.
INSTANTIATE_TEST_SUITE_P(EveryRule, RemoteSettingsRuleTest, testing::ValuesIn(Rules),
                         [](const testing::TestParamInfo<BrokenRule>& info) {
                             // Without this generator the tests would be numbered, and inserting a
                             // row would rename all the ones after it.
                             return std::string(info.param.name);
                         });
