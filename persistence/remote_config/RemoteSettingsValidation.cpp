/*
 * Checks settings records against the rules the game needs and hands back the first broken rule as
 * text, or an empty optional when nothing is wrong. A `Validate` overload looks at one record on
 * its own, while `ValidateConsistency` compares records with each other, such as stages with
 * menus, waves and tutorials. `ValidateAll` runs the overloads first and the cross checks last,
 * because the latter lean on ranges and orders that the overloads establish. Within a check, a
 * `Rules` object keeps the first failure while the code carries on, so reads that bad data could
 * break need guards of their own.
 */
#include "persistence/remote_config/RemoteSettingsValidation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

namespace {

/// Collects the first broken rule of one record, prefixed with the record's remote key.
class Rules {
public:
    // The key is held as a view, so the text behind it must outlive this object. The checks below
    // pass string literals, which do.
    explicit Rules(std::string_view key) : key(key) {}

    /// Records `format` as the error when `holds` is false and no earlier rule failed; returns `holds`.
    template <class... Args>
    bool Require(bool holds, fmt::format_string<Args...> format, Args&&... args) {
        // The inner call fills in the message and the outer one puts the key in front, giving for
        // example "catalogSettings: catalog[2].id must not be empty". The formatting is skipped
        // when the rule holds, but the arguments have been evaluated by then, so they must be
        // readable in both cases.
        if (!holds && !error) {
            error = fmt::format("{}: {}", key, fmt::format(format, std::forward<Args>(args)...));
        }
        // The result describes this condition alone, whatever failed earlier, so a caller can use
        // it as the guard for a read that depends on the condition.
        return holds;
    }

    bool Failed() const { return error.has_value(); }
    // Moves the text out. The optional still counts as filled afterwards but holds a moved-from
    // string, so this is called once, as the last step of a check.
    std::optional<std::string> Result() { return std::move(error); }

private:
    std::string_view key;
    // Empty until a rule fails. `Require` does not replace it once it is set, so the order of the
    // rules decides which problem is reported.
    std::optional<std::string> error;
};

// Gives the number behind an enum value so that it can be compared with bounds and printed. A
// number without a named enumerator survives the cast, which is what lets the "is unknown" rules
// catch it.
template <class E>
constexpr int Int(E value) {
    return static_cast<int>(value);
}

// Both ends belong to the range: with bounds 0 and 5, the value 5 passes and 6 fails.
bool InRange(int value, int low, int high) {
    return value >= low && value <= high;
}
// The finiteness test is needed for infinity, which would pass the comparison with 0. NaN fails
// either way.
bool Positive(float value) {
    return std::isfinite(value) && value > 0;
}
// The same test as `Positive`, but for values where zero is a usable setting.
bool NonNegative(float value) {
    return std::isfinite(value) && value >= 0;
}

// Both limits come from a default-constructed CustomerCentralSettings, not from the values under
// check. The messages that go with them spell the numbers out ("1 to 4", "1 to 3 tables"), so a
// changed default calls for changed texts as well.
const int MaxTableSeats = CustomerCentralSettings().MaxTableLevel();
const int MaxTables = CustomerCentralSettings().MaxTables();
// Ids count from 0, so the last accepted restaurant or map id is 5. The messages spell out these
// numbers too.
constexpr int MaxRestaurants = 6;
// The upper bounds follow the enumerators named here. A product or visual added behind them is
// rejected until these lines name the new last one.
constexpr int HighestProductId = Int(OrderProductId::Product10);
constexpr int HighestProductVisualId = Int(OrderProductVisualId::Burger);

// A product's family is read from the start of its id alone, so an id that follows none of these
// prefixes is refused by the store check.
constexpr std::string_view GemPackPrefix = "com.quorvane.velmora.hardcurrency";
constexpr std::string_view CoinPackPrefix = "com.quorvane.velmora.softcurrency";
constexpr std::array<std::string_view, 2> BundlePrefixes = {"com.quorvane.velmora.specialoffer",
                                                            "com.quorvane.velmora.onetimeoffer"};

// `substr` shortens the count to the text's length, so a text shorter than the prefix is compared
// whole and simply differs: "ab" against "abc" gives false. An empty text is handled the same way.
bool StartsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// Either bundle prefix is enough. The store check and the limited time offers share this test, so
// both agree on what a bundle is.
bool IsBundleProduct(std::string_view id) {
    return std::any_of(BundlePrefixes.begin(), BundlePrefixes.end(),
                       [&](std::string_view prefix) { return StartsWith(id, prefix); });
}

/// A payout: exactly one part, a known currency with a positive amount, coins into the wallet every
/// coin price is paid from.
void CheckReward(Rules& rules, const GenericRewardSettings& reward, const std::string& path) {
    // Comparing the two flags with `!=` is an exclusive or: both present and both absent fail
    // alike. The early return matters for the absent case, since the else branch below would
    // otherwise read an empty energy reward.
    if (!rules.Require(reward.CurrencyReward().has_value() != reward.EnergyReward().has_value(),
                       "{} must hold exactly one of currencyReward and energyReward", path)) {
        return;
    }
    if (reward.CurrencyReward()) {
        const CurrencyRewardSettings& currency = *reward.CurrencyReward();
        rules.Require(InRange(Int(currency.CurrencyType()), 0, 1),
                      "{}.currencyReward.currencyType {} is unknown", path, Int(currency.CurrencyType()));
        rules.Require(currency.CurrencyAmount() >= 1,
                      "{}.currencyReward.currencyAmount must be at least 1, got {}", path,
                      currency.CurrencyAmount());
        // The map is compared only for coins. For the other currency the left side is already
        // true, so its map id is accepted whatever it is.
        rules.Require(
            currency.CurrencyType() != CurrencyType::Soft || currency.MapId() == MapId::Restaurant1,
            "{}.currencyReward.mapId must be 0 for coins (the coin wallet every price is paid from), got {}",
            path, Int(currency.MapId()));
    } else {
        rules.Require(reward.EnergyReward()->Amount() >= 1,
                      "{}.energyReward.amount must be at least 1, got {}", path,
                      reward.EnergyReward()->Amount());
    }
}

/// Interval lists looked up from the last entry back: ascending, non-negative starting stages.
template <class Interval>
void CheckAscendingIntervals(Rules& rules, const std::vector<Interval>& intervals, std::string_view list) {
    // An empty list passes. Equal starts are refused because a search from the back would stop at
    // the later entry and not reach the earlier one. Starts of 0, 10, 10 therefore fail at index
    // 2, while 0, 10, 25 pass.
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        rules.Require(intervals[i].StartingStage() >= 0, "{}[{}].startingStage must not be negative", list,
                      i);
        // The first entry has nothing before it to compare with, and `i - 1` would wrap around
        // there.
        if (i > 0) {
            rules.Require(intervals[i].StartingStage() > intervals[i - 1].StartingStage(),
                          "{}[{}].startingStage must be above the one before it ({} after {})", list, i,
                          intervals[i].StartingStage(), intervals[i - 1].StartingStage());
        }
    }
}

/// An upgradable entity's level table: prices are never negative, and every level from `firstBought` on
/// can be paid somehow (coins, gems or a rewarded ad), or the entity would stay stuck below it.
template <class Level>
void CheckPurchasableLevels(Rules& rules, const std::vector<Level>& levels, std::size_t firstBought,
                            const std::string& path) {
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Level& entry = levels[level];
        // The sign is checked for each level, also for those the player starts with, although
        // their prices need not be payable.
        rules.Require(entry.UpgradeSCCost() >= 0 && entry.UpgradeHCCost() >= 0,
                      "{}.levelSettings[{}] prices must not be negative", path, level);
        // With `firstBought` 2, levels 0 and 1 may cost nothing and offer no ad, while level 2
        // needs at least one way to be paid. A table that ends before `firstBought` has no level
        // to test here.
        if (level >= firstBought) {
            rules.Require(
                entry.UpgradeSCCost() >= 1 || entry.UpgradeHCCost() >= 1 || entry.IsRewardAdEnabled(),
                "{}.levelSettings[{}] must be purchasable with coins, gems or an ad", path, level);
        }
    }
}

// Checks the level table that dishes and counter products share. The reward of level 0 is left
// unchecked, level 1 must pay at least 1, and from level 2 on a reward may stay equal but not
// drop: 0, 5, 5, 8 passes and 0, 5, 4 fails at level 2. `ValidateConsistency` relies on this order
// when it takes the last level as the best paid one.
void CheckProductRewards(Rules& rules, const std::vector<OrderProductLevelSettings>& levels,
                         const std::string& path) {
    rules.Require(levels.size() >= 2, "{}.levelSettings needs entries for level 0 and level 1 at least",
                  path);
    // Starting at 1 also covers an empty table: the size rule above has recorded the failure
    // without leaving the function, and the loop then does not run.
    for (std::size_t level = 1; level < levels.size(); ++level) {
        rules.Require(levels[level].Reward() >= 1, "{}.levelSettings[{}].reward must be at least 1, got {}",
                      path, level, levels[level].Reward());
        if (level > 1) {
            rules.Require(levels[level].Reward() >= levels[level - 1].Reward(),
                          "{}.levelSettings[{}].reward must not fall below the level before it", path, level);
        }
    }
    // Level 1 needs no price, so the first level that must be payable is 2.
    CheckPurchasableLevels(rules, levels, 2, path);
}

/// The restaurant whose stretch of the path holds `stage` (the first restaurant whose starting stage lies
/// beyond it, minus one; the last restaurant otherwise).
int RestaurantOfStage(const RestaurantManagerSettings& restaurants, int stage) {
    // Needs starting stages in ascending order, which the restaurant settings check requires. With
    // starts 0, 10, 25, stage 9 gives 0, stage 10 gives 1 because 25 is the first start beyond it,
    // and stage 30 falls through to 2.
    const int count = static_cast<int>(restaurants.Restaurants().size());
    for (int i = 1; i < count; ++i) {
        if (restaurants.Restaurants()[i].StartingStage() > stage)
            return i - 1;
    }
    // The `max` turns an empty list into 0 instead of -1.
    return std::max(0, count - 1);
}

// Searches by id, not by position in the list, and gives null when no map has it. The result
// points into `balance`, so it must not outlive it. Ids are unique in a validated balance, so the
// first hit is the one match.
const MapSettings* FindMap(const GameBalanceSettings& balance, int mapId) {
    for (const MapSettings& map : balance.Maps()) {
        if (Int(map.Id()) == mapId)
            return &map;
    }
    return nullptr;
}

// Finds the pool by its difficulty index, which need not equal its position. Null means that a
// stage of that difficulty has no groups to play with, and callers turn it into an error.
const WavePoolEntrySettings* FindPool(const MapWaveSettings& waves, int difficulty) {
    for (const WavePoolEntrySettings& pool : waves.Pools()) {
        if (pool.DifficultyIndex() == difficulty)
            return &pool;
    }
    return nullptr;
}

// Gives 0 for a stage without tables or with nothing but empty ones. The stage check uses that to
// demand a seat, and the cross check uses the size to see whether the largest group can sit down.
int LargestTable(const StageSettings& stage) {
    int largest = 0;
    for (const TableStageSettings& table : stage.Tables())
        largest = std::max(largest, table.Size());
    return largest;
}

/// What each scripted tutorial sequence speaks: the number of lines and which of them await a tap.
struct TutorialScript {
    // Matched letter for letter with the step name of the tutorial settings.
    std::string_view step;
    // The exact number of speech entries the settings must supply: neither fewer nor more are
    // accepted.
    std::size_t speeches;
    std::vector<std::size_t> clickable;  // 1-based line numbers
};

// The table is built on the first call and then shared. Callers take `begin()` and `end()` from
// separate calls, which works because both calls refer to the same array.
const std::array<TutorialScript, 7>& TutorialScripts() {
    static const std::array<TutorialScript, 7> scripts{{
        {"BasicStage", 6, {}},
        {"ColorMatch", 8, {5}},
        {"ServeReady", 11, {2, 9}},
        {"TableSize", 9, {4, 8}},
        {"SelectStage", 0, {}},
        {"RestaurantLevel", 2, {1, 2}},
        {"Upgrades", 4, {2, 4}},
    }};
    return scripts;
}

// Gives null when the step is missing and does not look at its type, so callers test both. Names
// are unique in validated settings.
const TutorialStepSettings* FindStep(const TutorialSettings& tutorial, std::string_view name) {
    for (const TutorialStepSettings& step : tutorial.StepSettings()) {
        if (step.Step() == name)
            return &step;
    }
    return nullptr;
}

}  // namespace

// Checks the store products: unique ids, a known family, and payouts that fit that family. The
// loop goes on after a failure, and the earliest one is reported.
std::optional<std::string> Validate(
    const Quorvane::IAP::IAPManagerSettings<GenericRewardSettings>& settings) {
    Rules rules("iapSettings");
    std::set<std::string> ids;
    for (std::size_t i = 0; i < settings.IAPs().size(); ++i) {
        const auto& product = settings.IAPs()[i];
        // `insert` reports false when the id is already in the set, so the rule fails at the
        // second occurrence and names its index.
        rules.Require(ids.insert(product.Id()).second, "values[{}].id \"{}\" is listed twice", i,
                      product.Id());
        const bool gemPack = StartsWith(product.Id(), GemPackPrefix);
        // Coin packs pass this rule on purpose, so that the next one can reject them with the more
        // exact reason.
        rules.Require(gemPack || IsBundleProduct(product.Id()) || StartsWith(product.Id(), CoinPackPrefix),
                      "values[{}].id \"{}\" belongs to no product family", i, product.Id());
        rules.Require(!StartsWith(product.Id(), CoinPackPrefix),
                      "values[{}].id \"{}\" is a coin pack, which no purchase can fulfil", i, product.Id());
        rules.Require(!product.Payouts().empty(), "values[{}].rewards must not be empty", i);
        for (std::size_t p = 0; p < product.Payouts().size(); ++p) {
            CheckReward(rules, product.Payouts()[p], fmt::format("values[{}].rewards[{}]", i, p));
            if (gemPack) {
                // The presence test has to come first: `CheckReward` may have recorded a bad
                // payout without stopping this loop, and an energy payout has no currency part to
                // read.
                rules.Require(product.Payouts()[p].CurrencyReward() &&
                                  product.Payouts()[p].CurrencyReward()->CurrencyType() == CurrencyType::Hard,
                              "values[{}].rewards[{}] of a gem pack must pay gems", i, p);
            }
        }
    }
    return rules.Result();
}

// An empty catalogue passes. For each item the empty id is tested before the duplicate, so two
// blank ids are reported as blank at the first of them.
std::optional<std::string> Validate(const CatalogSettings& settings) {
    Rules rules("catalogSettings");
    std::set<std::string> ids;
    for (std::size_t i = 0; i < settings.Items().size(); ++i) {
        rules.Require(!settings.Items()[i].Id().empty(), "catalog[{}].id must not be empty", i);
        rules.Require(ids.insert(settings.Items()[i].Id()).second, "catalog[{}].id \"{}\" is listed twice", i,
                      settings.Items()[i].Id());
    }
    return rules.Result();
}

// An empty list is accepted; an entry in it must hold some text. Repeated ids are not looked at,
// since a second copy adds nothing to a list of ids.
std::optional<std::string> Validate(const DeveloperSettings& settings) {
    Rules rules("developerSettings");
    for (std::size_t i = 0; i < settings.DeveloperIds().size(); ++i) {
        rules.Require(!settings.DeveloperIds()[i].empty(), "developerIds[{}] must not be empty", i);
    }
    return rules.Result();
}

// The rule is on the list as a whole, so entries are not examined one by one. Once a category gets
// a tracker, this is the place where per-entry rules have to take over.
std::optional<std::string> Validate(const AchievementSettings& settings) {
    Rules rules("achievementSettings");
    rules.Require(settings.Achievements().empty(),
                  "achievements must be empty: no achievement category has a tracker, so any entry fails");
    return rules.Result();
}

// Only the two numbers 0 and 1 are accepted, so another one is stopped here before it is used as
// an enum value.
std::optional<std::string> Validate(const AppTrackingTransparencySettings& settings) {
    Rules rules("appTrackingTransparencySettings");
    rules.Require(InRange(Int(settings.Time()), 0, 1), "time {} is unknown", Int(settings.Time()));
    return rules.Result();
}

// Checks the general values and then each map in turn: its customers, dishes, counter products,
// cooks and counter. Whether a stage asks for more than a map offers is left to
// `ValidateConsistency`, which sees both records.
std::optional<std::string> Validate(const GameBalanceSettings& settings) {
    Rules rules("gameBalance");
    const GeneralBalanceSettings& general = settings.GeneralBalanceSettings();
    rules.Require(general.MaxQueueSize() >= 1, "generalSettings.maxQueueSize must be at least 1, got {}",
                  general.MaxQueueSize());
    // Zero is allowed and means no wait, while a queue needs room for at least one.
    rules.Require(NonNegative(general.DecisionTime()), "generalSettings.decisionTime must not be negative");
    rules.Require(!settings.Maps().empty(), "maps must not be empty");
    // Collects the ids seen so far. `FindMap` stops at the first hit, so a second map with the
    // same id would be out of its reach.
    std::set<int> mapIds;
    for (std::size_t m = 0; m < settings.Maps().size(); ++m) {
        const MapSettings& map = settings.Maps()[m];
        rules.Require(InRange(Int(map.Id()), 0, MaxRestaurants - 1),
                      "maps[{}].mapId must be a restaurant, 0 to 5, got {}", m, Int(map.Id()));
        rules.Require(mapIds.insert(Int(map.Id())).second, "maps[{}].mapId {} is listed twice", m,
                      Int(map.Id()));
        rules.Require(InRange(Int(map.VisualId()), 0, Int(MapVisualId::RestaurantRockabilly)),
                      "maps[{}].mapVisualId {} is unknown", m, Int(map.VisualId()));

        const auto& customers = map.CustomerManager().Customers();
        rules.Require(!customers.empty(), "maps[{}].customerManager.customers must not be empty", m);
        for (std::size_t c = 0; c < customers.size(); ++c) {
            rules.Require(NonNegative(customers[c].LineTime()),
                          "maps[{}].customerManager.customers[{}].lineTime must not be negative", m, c);
            // The tolerance must be above zero, whereas the line time before it and the match
            // bonus after it may be zero.
            rules.Require(Positive(customers[c].ToleranceTime()),
                          "maps[{}].customerManager.customers[{}].toleranceTime must be positive", m, c);
            rules.Require(NonNegative(customers[c].MatchTimeBonus()),
                          "maps[{}].customerManager.customers[{}].matchBonus must not be negative", m, c);
        }

        const OrderProductManagerSettings& products = map.OrderProductManager();
        rules.Require(!products.Products().empty(),
                      "maps[{}].productManagerSettings.productSettings must not be empty", m);
        // Dishes and counter products share this set, because they use one range of ids within a
        // map. If a dish has id 3, a counter product with id 3 fails in the second loop. The set
        // is made anew for each map, so two maps may use the same ids.
        std::set<int> productIds;
        for (std::size_t p = 0; p < products.Products().size(); ++p) {
            const OrderProductSettings& dish = products.Products()[p];
            // The prefix is built once and passed on to the helpers, so that their messages point
            // at this very entry, for example "maps[0].productManagerSettings.productSettings[2]".
            const std::string path = fmt::format("maps[{}].productManagerSettings.productSettings[{}]", m, p);
            rules.Require(InRange(Int(dish.Id()), 0, HighestProductId),
                          "{}.productId must be 0 to 10, got {}", path, Int(dish.Id()));
            rules.Require(productIds.insert(Int(dish.Id())).second,
                          "{}.productId {} is already used by another dish or counter product of the map",
                          path, Int(dish.Id()));
            rules.Require(InRange(Int(dish.VisualId()), 0, HighestProductVisualId),
                          "{}.visualId {} is unknown", path, Int(dish.VisualId()));
            rules.Require(Positive(dish.PrepareDuration()), "{}.prepareDuration must be positive", path);
            // Equal times are accepted: a dish prepared in 4 may burn at 4 but not at 3.5. The
            // finiteness test is separate because infinity would pass the comparison.
            rules.Require(std::isfinite(dish.BurnDuration()) && dish.BurnDuration() >= dish.PrepareDuration(),
                          "{}.burnDuration must be at least prepareDuration", path);
            rules.Require(NonNegative(dish.ExpireDuration()), "{}.expireDuration must not be negative", path);
            CheckProductRewards(rules, dish.LevelSettings(), path);
        }
        // Counter products get the same id, visual and level checks as dishes, but have no cooking
        // times to check here.
        for (std::size_t a = 0; a < products.Appliances().size(); ++a) {
            const ApplianceProductSettings& appliance = products.Appliances()[a];
            const std::string path =
                fmt::format("maps[{}].productManagerSettings.applianceSettings[{}]", m, a);
            rules.Require(InRange(Int(appliance.Id()), 0, HighestProductId),
                          "{}.applianceId must be 0 to 10, got {}", path, Int(appliance.Id()));
            rules.Require(productIds.insert(Int(appliance.Id())).second,
                          "{}.applianceId {} is already used by another dish or counter product of the map",
                          path, Int(appliance.Id()));
            rules.Require(InRange(Int(appliance.VisualId()), 0, HighestProductVisualId),
                          "{}.visualId {} is unknown", path, Int(appliance.VisualId()));
            CheckProductRewards(rules, appliance.LevelSettings(), path);
        }

        const WorkshopSettings& workshop = map.Workshop();
        rules.Require(
            workshop.Workers().size() >= 2,
            "maps[{}].workshopSettings.workers needs at least the two cooks a new restaurant starts with", m);
        for (std::size_t w = 0; w < workshop.Workers().size(); ++w) {
            const auto& levels = workshop.Workers()[w].LevelSettings();
            const std::string path = fmt::format("maps[{}].workshopSettings.workers[{}]", m, w);
            // Cooks have no reward, so `CheckProductRewards` does not fit them and the size rule
            // is stated here again.
            rules.Require(levels.size() >= 2,
                          "{}.levelSettings needs entries for level 0 and level 1 at least", path);
            for (std::size_t level = 0; level < levels.size(); ++level) {
                const float speed = levels[level].WorkSpeedMultiplier();
                // Both ends are excluded. By the formula in the message, a multiplier of 1.2 cooks
                // at 0.8 and one of 0.5 at 1.5, while 2 would bring cooking to a halt.
                rules.Require(std::isfinite(speed) && speed > 0 && speed < 2,
                              "{}.levelSettings[{}].speedMultiplier must lie between 0 and 2 (cooking runs "
                              "at 2 - multiplier), got {}",
                              path, level, speed);
                // A smaller multiplier means faster cooking, so a better level must not have a
                // larger one. Equal values pass. Level 1 is not compared with level 0, so the
                // comparison starts with level 2 against level 1.
                if (level > 1) {
                    rules.Require(
                        speed <= levels[level - 1].WorkSpeedMultiplier(),
                        "{}.levelSettings[{}].speedMultiplier must not rise above the level before it", path,
                        level);
                }
            }
            // The first two cooks are hired from the start; every later cook is hired by buying level 1.
            CheckPurchasableLevels(rules, levels, w < 2 ? 2 : 1, path);
        }
        // This is the lower limit alone. `ValidateConsistency` compares the places with the number
        // of counter products each stage uses.
        rules.Require(workshop.Counter().MaxCounterSlots() >= 1,
                      "maps[{}].workshopSettings.counter.maxCounterSlots must be at least 1", m);
    }
    return rules.Result();
}

// Walks maps, pools, waves and groups, and requires each of these lists to hold something.
// Emptiness matters because a pool without groups would give the cross checks nothing to measure,
// and they would pass it.
std::optional<std::string> Validate(const WavesBalanceSettings& settings) {
    Rules rules("wavesBalance");
    rules.Require(!settings.Maps().empty(),
                  "maps must not be empty: every restaurant is played with its first entry");
    for (std::size_t m = 0; m < settings.Maps().size(); ++m) {
        const MapWaveSettings& map = settings.Maps()[m];
        rules.Require(!map.Pools().empty(), "maps[{}].pools must not be empty", m);
        // Difficulties must be unique within a map, since `FindPool` returns the first match. The
        // same index in another map is fine.
        std::set<int> difficulties;
        for (std::size_t p = 0; p < map.Pools().size(); ++p) {
            const WavePoolEntrySettings& pool = map.Pools()[p];
            rules.Require(difficulties.insert(pool.DifficultyIndex()).second,
                          "maps[{}].pools[{}].difficultyIndex {} is listed twice", m, p,
                          pool.DifficultyIndex());
            rules.Require(!pool.Waves().empty(), "maps[{}].pools[{}].waves must not be empty", m, p);
            for (std::size_t w = 0; w < pool.Waves().size(); ++w) {
                const auto& groups = pool.Waves()[w].Groups();
                rules.Require(!groups.empty(), "maps[{}].pools[{}].waves[{}].groups must not be empty", m, p,
                              w);
                for (std::size_t g = 0; g < groups.size(); ++g) {
                    const GroupSpawnEntrySettings& group = groups[g];
                    // The four indices lead straight to the faulty group, as in
                    // "maps[0].pools[1].waves[2].groups[0]".
                    const std::string path =
                        fmt::format("maps[{}].pools[{}].waves[{}].groups[{}]", m, p, w, g);
                    rules.Require(Positive(group.Delay()), "{}.delay must be positive", path);
                    // The upper limit is the largest table there can be. Whether a given stage has
                    // a table that large is checked later, stage by stage.
                    rules.Require(InRange(group.GroupSize(), 1, MaxTableSeats),
                                  "{}.groupSize must be 1 to 4, got {}", path, group.GroupSize());
                    rules.Require(InRange(Int(group.GroupColor()), 0, Int(MatchColor::Yellow)),
                                  "{}.groupColor {} is unknown", path, Int(group.GroupColor()));
                    // Each count is tested separately because the sum alone can hide a negative
                    // one: -1 and 2 add up to 1 and would pass the next rule.
                    rules.Require(group.MenuDishes() >= 0 && group.CounterDishes() >= 0,
                                  "{} dish counts must not be negative", path);
                    // Either kind of order is enough, so a group may want menu dishes only or
                    // counter items only.
                    rules.Require(group.MenuDishes() + group.CounterDishes() >= 1,
                                  "{} must order at least one dish or counter item", path);
                }
            }
        }
    }
    return rules.Result();
}

// Checks the quests map by map. It covers what the quest record can show by itself; whether a goal
// can be reached in the kitchen of that map is decided in `ValidateConsistency`.
std::optional<std::string> Validate(const QuestManagerSettings& settings) {
    Rules rules("questsSettings");
    std::set<int> mapIds;
    for (std::size_t m = 0; m < settings.Maps().size(); ++m) {
        const QuestMapCollectionSettings& map = settings.Maps()[m];
        rules.Require(InRange(Int(map.MapId()), 0, MaxRestaurants - 1),
                      "maps[{}].mapId must be a restaurant, 0 to 5, got {}", m, Int(map.MapId()));
        rules.Require(mapIds.insert(Int(map.MapId())).second, "maps[{}].mapId {} is listed twice", m,
                      Int(map.MapId()));
        std::set<int> questIds;
        // The ids are gathered before the quests are examined, because a requirement may name a
        // quest that stands later in the list.
        for (const QuestMapSettings& quest : map.MapSettings())
            questIds.insert(quest.Id());
        // A set drops repeats, so a smaller size reveals them: ids 1, 2, 2 leave two entries for
        // three quests.
        rules.Require(questIds.size() == map.MapSettings().size(), "maps[{}].quests hold a questId twice", m);
        for (std::size_t q = 0; q < map.MapSettings().size(); ++q) {
            const QuestMapSettings& quest = map.MapSettings()[q];
            const std::string path = fmt::format("maps[{}].quests[{}]", m, q);
            // The accepted range runs from the first to the last category named here, so a
            // category added outside these two needs this rule widened.
            rules.Require(InRange(Int(quest.CategoryId()), Int(QuestCategoryId::BuyChefs),
                                  Int(QuestCategoryId::ServeDishStreak)),
                          "{}.categoryId {} is unknown", path, Int(quest.CategoryId()));
            rules.Require(Positive(quest.ObjectiveValue()), "{}.objectiveAmount must be positive", path);
            // The list is optional. A quest without one has no condition and skips this part.
            if (quest.Requirements()) {
                for (std::size_t r = 0; r < quest.Requirements()->size(); ++r) {
                    const RequirementSettings& requirement = (*quest.Requirements())[r];
                    // The value is read as a quest id, which makes sense for this kind of
                    // requirement alone. Another kind is recorded as an error and its value is
                    // left alone.
                    if (!rules.Require(requirement.Id() == RequirementId::MissionCompleted,
                                       "{}.requirements[{}].requirementId must be 1 (MissionCompleted), the "
                                       "only kind with a tracker",
                                       path, r)) {
                        continue;
                    }
                    const int required = static_cast<int>(requirement.Value());
                    // A quest that names itself would wait for its own completion. The id must
                    // also belong to the same map, because `questIds` holds the quests of this map
                    // and no others.
                    rules.Require(
                        required != quest.Id() && questIds.count(required) == 1,
                        "{}.requirements[{}].requirementValue must name another quest of the map, got {}",
                        path, r, required);
                }
            }
            rules.Require(!quest.Rewards().empty(), "{}.rewards must not be empty", path);
            for (std::size_t r = 0; r < quest.Rewards().size(); ++r) {
                CheckReward(rules, quest.Rewards()[r], fmt::format("{}.rewards[{}]", path, r));
            }
        }
    }
    return rules.Result();
}

// Checks each stage for goals, limits, menu size and tables. References to other records, such as
// the difficulty index, are tested for their sign here and resolved in `ValidateConsistency`.
std::optional<std::string> Validate(const StageManagerSettings& settings) {
    Rules rules("stageSettings");
    rules.Require(!settings.Stages().empty(), "levels must not be empty");
    rules.Require(Positive(settings.General().StageObjectiveDisplayTime()),
                  "generalSettings.stageObjectiveDisplayTime must be positive");
    for (std::size_t s = 0; s < settings.Stages().size(); ++s) {
        const StageSettings& stage = settings.Stages()[s];
        // The list holds one value per star, lowest first, and its size is the number of stars the
        // stage can give.
        const std::vector<int>& goals = stage.Goal().Values();
        rules.Require(InRange(Int(stage.Goal().Type()), 0, 1), "levels[{}].goal.type {} is unknown", s,
                      Int(stage.Goal().Type()));
        rules.Require(!goals.empty(), "levels[{}].goal.values must not be empty", s);
        for (std::size_t g = 0; g < goals.size(); ++g) {
            rules.Require(goals[g] >= 1, "levels[{}].goal.values[{}] must be at least 1, got {}", s, g,
                          goals[g]);
            if (g > 0) {
                // Equal goals would hand out two stars for the same result, so 10, 20, 20 fails
                // while 10, 20, 30 passes.
                rules.Require(goals[g] > goals[g - 1],
                              "levels[{}].goal.values must rise from one star to the next", s);
            }
        }
        rules.Require(stage.Constraint().ClientAmount() >= 1,
                      "levels[{}].constraint.clientAmount must be at least 1, got {}", s,
                      stage.Constraint().ClientAmount());
        // Zero passes here, unlike the client amount, which must be at least 1.
        rules.Require(stage.Constraint().StageTime() >= 0,
                      "levels[{}].constraint.stageTime must not be negative, got {}", s,
                      stage.Constraint().StageTime());
        // The test for an empty list protects `back()`, as the rule above records the failure but
        // does not leave the loop. Goals rise, so testing the last one covers the rest: goals 5,
        // 8, 12 with 10 groups fail because 12 is above 10.
        if (stage.Goal().Type() == StageGoalType::ServeCustomer && !goals.empty()) {
            rules.Require(goals.back() <= stage.Constraint().ClientAmount(),
                          "levels[{}].goal.values[{}] ({}) serves more groups than the {} the stage lets in",
                          s, goals.size() - 1, goals.back(), stage.Constraint().ClientAmount());
        }
        rules.Require(stage.DifficultyIndex() >= 0, "levels[{}].difficultyIndex must not be negative", s);
        // At least one dish is needed, while a stage may do without counter products, so the
        // appliance count may be 0.
        rules.Require(stage.AvailableDishes() >= 1, "levels[{}].availableDishes must be at least 1, got {}",
                      s, stage.AvailableDishes());
        rules.Require(stage.Appliances() >= 0, "levels[{}].appliances must not be negative", s);
        rules.Require(InRange(static_cast<int>(stage.Tables().size()), 1, MaxTables),
                      "levels[{}].tables must hold 1 to 3 tables, got {}", s, stage.Tables().size());
        for (std::size_t t = 0; t < stage.Tables().size(); ++t) {
            // A single table may have size 0. The rule after the loop sees to it that not all of
            // them do.
            rules.Require(InRange(stage.Tables()[t].Size(), 0, MaxTableSeats),
                          "levels[{}].tables[{}].size must be 0 to 4, got {}", s, t,
                          stage.Tables()[t].Size());
            rules.Require(InRange(Int(stage.Tables()[t].Color()), 0, Int(MatchColor::Yellow)),
                          "levels[{}].tables[{}].color {} is unknown", s, t, Int(stage.Tables()[t].Color()));
        }
        // With sizes 0, 0, 2 the largest table is 2 and the stage passes; with 0, 0, 0 nobody
        // could be seated.
        rules.Require(LargestTable(stage) >= 1, "levels[{}].tables must seat someone", s);
    }
    return rules.Result();
}

// All five values must be finite and above zero. Zero is refused for the speeds as well as for the
// durations.
std::optional<std::string> Validate(const GameSpeedSettings& settings) {
    Rules rules("gameSpeedSettings");
    rules.Require(Positive(settings.MoveOrderToCounterDuration()),
                  "moveOrderToCounterDuration must be positive");
    rules.Require(Positive(settings.MoveOrderToTableDuration()), "moveOrderToTableDuration must be positive");
    rules.Require(Positive(settings.CustomerMoveSpeed()), "customerMoveSpeed must be positive");
    rules.Require(Positive(settings.WaiterMoveSpeed()), "waiterMoveSpeed must be positive");
    rules.Require(Positive(settings.MoveTicketToQueueDuration()),
                  "moveTicketToQueueDuration must be positive");
    return rules.Result();
}

// Checks the list of restaurants, whose order carries meaning: position, id and starting stage
// must all rise together. Whether the stages yield enough stars to open them is worked out in
// `ValidateConsistency`.
std::optional<std::string> Validate(const RestaurantManagerSettings& settings) {
    Rules rules("restaurantSettings");
    const auto& restaurants = settings.Restaurants();
    rules.Require(InRange(static_cast<int>(restaurants.size()), 1, MaxRestaurants),
                  "restaurantSettings must hold 1 to 6 restaurants, got {}", restaurants.size());
    for (std::size_t i = 0; i < restaurants.size(); ++i) {
        const RestaurantSettings& restaurant = restaurants[i];
        // Other code here takes the position in this list as the map id, for instance when
        // `RestaurantOfStage` feeds its result to `FindMap`. If ids and positions parted, stages
        // would be checked against the wrong map.
        rules.Require(restaurant.RestaurantId() == static_cast<int>(i),
                      "restaurantSettings[{}].restaurantId must equal its position, got {}", i,
                      restaurant.RestaurantId());
        // The first restaurant must begin at stage 0, as `RestaurantOfStage` counts each stage
        // before the second start as its own.
        if (i == 0) {
            rules.Require(restaurant.StartingStage() == 0,
                          "restaurantSettings[0].startingStage must be 0, got {}",
                          restaurant.StartingStage());
        } else {
            // Equal starts would leave the earlier restaurant without a stage.
            rules.Require(restaurant.StartingStage() > restaurants[i - 1].StartingStage(),
                          "restaurantSettings[{}].startingStage must come after the restaurant before it", i);
        }
        rules.Require(restaurant.CloudOffset() >= 0,
                      "restaurantSettings[{}].cloudOffset must not be negative", i);
        rules.Require(!restaurant.Goals().empty(), "restaurantSettings[{}].goals must not be empty", i);
        for (std::size_t g = 0; g < restaurant.Goals().size(); ++g) {
            // Zero is allowed because the first restaurant costs nothing. The last goal of a
            // restaurant is its price in stars.
            rules.Require(restaurant.Goals()[g] >= 0, "restaurantSettings[{}].goals[{}] must not be negative",
                          i, g);
            if (g > 0) {
                rules.Require(restaurant.Goals()[g] > restaurant.Goals()[g - 1],
                              "restaurantSettings[{}].goals must rise from one level to the next", i);
            }
        }
    }
    // Both lists may still be empty at this point, since the rules above do not stop the check,
    // and `back()` on an empty vector is undefined. Together with the rules for rising and
    // non-negative goals this leaves {0} as the one list that passes for the first restaurant.
    if (!restaurants.empty() && !restaurants[0].Goals().empty()) {
        rules.Require(restaurants[0].Goals().back() == 0,
                      "restaurantSettings[0].goals must end with 0: the first restaurant is open from the "
                      "start, and its price is taken from the star pool of a new player");
    }
    return rules.Result();
}

// Checks the energy values one by one. Amounts and prices start at 1, while the first-time stage
// and the video limit may be 0.
std::optional<std::string> Validate(const EnergySettings& settings) {
    Rules rules("energySettings");
    rules.Require(settings.TimePerEnergy() >= 1, "timePerEnergy must be at least 1, got {}",
                  settings.TimePerEnergy());
    rules.Require(settings.EnergyPerGain() >= 1, "energyPerGain must be at least 1, got {}",
                  settings.EnergyPerGain());
    rules.Require(InRange(Int(settings.EnergyCostType()), 0, 1), "energyCostType {} is unknown",
                  Int(settings.EnergyCostType()));
    rules.Require(InRange(Int(settings.RechargeCostType()), 0, 2), "rechargeCostType {} is unknown",
                  Int(settings.RechargeCostType()));
    // This also bounds the maximum energy, which has no rule of its own: a maximum of 0 leaves no
    // valid cost. With a maximum of 5, costs 1 to 5 pass and 6 could not be paid even from a full
    // store.
    rules.Require(settings.StagePlayCost() >= 1 && settings.StagePlayCost() <= settings.MaxEnergy(),
                  "stagePlayCost must be between 1 and maximumEnergy ({}), got {}", settings.MaxEnergy(),
                  settings.StagePlayCost());
    rules.Require(settings.FtueStage() >= 0, "ftueStage must not be negative");
    rules.Require(settings.RewardedVideoRecharge() >= 1, "rewardedVideoRecharge must be at least 1");
    rules.Require(settings.RewardedVideoLimit() >= 0, "rewardedVideoLimit must not be negative");
    rules.Require(settings.EnergyHCCost() >= 1, "energyHCCost must be at least 1");
    rules.Require(settings.EnergyHCAmount() >= 1, "energyHCAmount must be at least 1");
    // A factor of exactly 1 is allowed. Infinity would pass the comparison, so it is excluded
    // first.
    rules.Require(std::isfinite(settings.HCCostMultiplier()) && settings.HCCostMultiplier() >= 1,
                  "HCCostMultiplier must be at least 1, got {}", settings.HCCostMultiplier());
    return rules.Result();
}

// Checks the tutorial steps against the built-in scripts, then makes sure that the steps other
// parts depend on exist. The stage numbers get their upper limit in `ValidateConsistency`, where
// the stages are known.
std::optional<std::string> Validate(const TutorialSettings& settings) {
    Rules rules("tutorialSettings");
    const auto& steps = settings.StepSettings();
    // Leaving here is necessary because the next rule reads `steps[0]`.
    if (!rules.Require(!steps.empty(),
                       "tutorialStepSettings must not be empty: the first entry is the first-launch step")) {
        return rules.Result();
    }
    rules.Require(steps[0].Step() == "BasicStage" && steps[0].Type() == TutorialStepType::Stage,
                  "tutorialStepSettings[0] must be the BasicStage step of type 0 (Stage), played on a new "
                  "player's first stage");
    std::set<std::string> names;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const TutorialStepSettings& step = steps[i];
        // Looks the step up by name. Without a match the iterator equals `end()` and must not be
        // dereferenced, hence the `continue` further down.
        const auto script =
            std::find_if(TutorialScripts().begin(), TutorialScripts().end(),
                         [&](const TutorialScript& known) { return known.step == step.Step(); });
        rules.Require(script != TutorialScripts().end(),
                      "tutorialStepSettings[{}].step \"{}\" has no scripted sequence", i, step.Step());
        rules.Require(names.insert(step.Step()).second,
                      "tutorialStepSettings[{}].step \"{}\" is listed twice", i, step.Step());
        rules.Require(InRange(Int(step.Type()), 0, 2), "tutorialStepSettings[{}].type {} is unknown", i,
                      Int(step.Type()));
        // `ValidateConsistency` uses this number as an index and tests the upper limit alone, so a
        // negative one has to be stopped here.
        rules.Require(step.StageId() >= 0, "tutorialStepSettings[{}].stageId must not be negative", i);
        rules.Require(step.Version() >= 0, "tutorialStepSettings[{}].version must not be negative", i);
        // Speech terms are checked before the `continue`, so a step without a script gets this
        // check too.
        for (std::size_t s = 0; s < step.SpeechSettings().size(); ++s) {
            rules.Require(!step.SpeechSettings()[s].SpeechTerm().empty(),
                          "tutorialStepSettings[{}].speechSettings[{}].speechTerm must not be empty", i, s);
        }
        if (script == TutorialScripts().end())
            continue;
        rules.Require(step.SpeechSettings().size() == script->speeches,
                      "tutorialStepSettings[{}] ({}) must hold the {} lines its sequence speaks, got {}", i,
                      step.Step(), script->speeches, step.SpeechSettings().size());
        // The loop follows the lines the settings hold, not the number the script wants, so a
        // wrong count does not lead past the end. The count error was recorded first and stays the
        // one reported.
        for (std::size_t s = 0; s < step.SpeechSettings().size(); ++s) {
            const bool tap = std::count(script->clickable.begin(), script->clickable.end(), s + 1) > 0;
            rules.Require(step.SpeechSettings()[s].Clickable() == tap,
                          "tutorialStepSettings[{}].speechSettings[{}].clickable must be {}: the {} sequence "
                          "{} a tap there",
                          i, s, tap, step.Step(), tap ? "waits for" : "does not wait for");
        }
    }
    const TutorialStepSettings* level = FindStep(settings, "RestaurantLevel");
    // `level` may be null when the step is missing; the short-circuit avoids reading its type
    // then. Unlike "BasicStage", this step may stand at any position.
    rules.Require(level && level->Type() == TutorialStepType::SagaMapStartOpen,
                  "tutorialStepSettings needs the RestaurantLevel step of type 2 (SagaMapStartOpen), which "
                  "decides how long the restaurant progression stays hidden");
    // The same kind of test as for "RestaurantLevel": one message covers both a missing step and a
    // wrong type.
    const TutorialStepSettings* upgrades = FindStep(settings, "Upgrades");
    rules.Require(upgrades && upgrades->Type() == TutorialStepType::SagaMapFinishAnimations,
                  "tutorialStepSettings needs the Upgrades step of type 1 (SagaMapFinishAnimations), which "
                  "decides how long the upgrade buttons stay locked");
    return rules.Result();
}

// Checks a list of stage ranges that must be in order and must not overlap. An empty list is
// accepted.
std::optional<std::string> Validate(const HelperIndicatorSettings& settings) {
    Rules rules("helperIndicatorSettings");
    const auto& intervals = settings.Intervals();
    for (std::size_t i = 0; i < intervals.size(); ++i) {
        const HelperIndicatorIntervalSettings& interval = intervals[i];
        rules.Require(Positive(interval.Duration()),
                      "helperIndicatorSettings[{}].guideTimer must be positive", i);
        // Start and end may be equal, which makes a range of a single stage.
        rules.Require(interval.StartingStage() >= 0 && interval.StartingStage() <= interval.EndingStage(),
                      "helperIndicatorSettings[{}] must have 0 <= startingStage <= endingStage, got {} to {}",
                      i, interval.StartingStage(), interval.EndingStage());
        rules.Require(interval.TableClients() >= 0,
                      "helperIndicatorSettings[{}].tableClients must not be negative", i);
        if (i > 0) {
            // The end belongs to the range, so the next one has to start behind it: after 0 to 4,
            // a start of 5 passes and a start of 4 fails. A gap, such as a start of 7, is allowed.
            rules.Require(interval.StartingStage() > intervals[i - 1].EndingStage(),
                          "helperIndicatorSettings[{}] overlaps the range before it", i);
        }
    }
    return rules.Result();
}

// Checks the four service grades, which must run from best to worst, and the time bonuses around
// them.
std::optional<std::string> Validate(const FastServiceSettings& settings) {
    Rules rules("fastServiceSettings");
    const auto& thresholds = settings.Thresholds();
    // The return protects the fixed accesses below, `thresholds[1]` and `back()`, which need the
    // full list.
    if (!rules.Require(
            thresholds.size() == 4,
            "thresholdBonusSettings must hold exactly 4 grades (the patience heart takes four), got {}",
            thresholds.size())) {
        return rules.Result();
    }
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        const ThresholdSettings& threshold = thresholds[i];
        // The quality number must equal the position, so index 0 is the best grade.
        // `ValidateConsistency` takes its multiplier as the highest one.
        rules.Require(Int(threshold.Quality()) == static_cast<int>(i),
                      "thresholdBonusSettings[{}].satisfaction must be {}, the grades running best first", i,
                      i);
        rules.Require(std::isfinite(threshold.BonusMultiplier()) && threshold.BonusMultiplier() >= 1,
                      "thresholdBonusSettings[{}].bonusMultiplier must be at least 1", i);
        if (i > 0) {
            // Thresholds must fall strictly, because two grades with the same threshold could not
            // be told apart. Multipliers may stay equal, so two neighbouring grades can pay the
            // same.
            rules.Require(threshold.Value() < thresholds[i - 1].Value(),
                          "thresholdBonusSettings[{}].threshold must be below the better grade's", i);
            rules.Require(threshold.BonusMultiplier() <= thresholds[i - 1].BonusMultiplier(),
                          "thresholdBonusSettings[{}].bonusMultiplier must not exceed the better grade's", i);
        }
    }
    // As the values fall strictly, a last value of 0 puts the other three above zero, as in 1.2,
    // 0.8, 0.4, 0.
    rules.Require(thresholds.back().Value() == 0,
                  "thresholdBonusSettings[3].threshold must be 0, so that every served group earns a grade");
    // The limit applies from the second grade down, since the later ones are smaller still. The
    // best grade may ask for more than 1.
    rules.Require(thresholds[1].Value() <= 1, "thresholdBonusSettings[1].threshold must not exceed 1");
    rules.Require(NonNegative(settings.ServeBonus().DishTimeBonus()),
                  "dishServeBonusSettings.serveDishTimeBonus must not be negative");
    rules.Require(Positive(settings.MaximumSurplusTime()), "maximumSurplusTime must be positive");
    return rules.Result();
}

// The delay may be zero, but the typing speed must be above it.
std::optional<std::string> Validate(const CompanionSettings& settings) {
    Rules rules("companionSettings");
    rules.Require(NonNegative(settings.InitialDelay()), "initialDelay must not be negative");
    rules.Require(Positive(settings.TypeSpeed()), "typeSpeed must be positive");
    return rules.Result();
}

// Checks the general speed bonuses and then the intervals, whose contents matter only where the
// feature is switched on.
std::optional<std::string> Validate(const ComboSettings& settings) {
    Rules rules("comboSettings");
    const ComboGeneralSettings& general = settings.GeneralSettings();
    rules.Require(std::isfinite(general.WaiterSpeedBonus()) && general.WaiterSpeedBonus() >= 1,
                  "generalSettings.waiterSpeedBonus must be at least 1");
    rules.Require(std::isfinite(general.FoodPrepareSpeedBonus()) && general.FoodPrepareSpeedBonus() >= 1,
                  "generalSettings.foodPrepareSpeedBonus must be at least 1");
    rules.Require(std::isfinite(general.DecisionTimeSpeedBonus()) && general.DecisionTimeSpeedBonus() >= 1,
                  "generalSettings.decisionTimeSpeedBonus must be at least 1");
    // Runs for the whole list, including intervals that are switched off: they take part in the
    // lookup by stage too, so their starts must be in order.
    CheckAscendingIntervals(rules, settings.DynamicSettings(), "dynamicSettings");
    for (std::size_t i = 0; i < settings.DynamicSettings().size(); ++i) {
        const ComboIntervalSettings& interval = settings.DynamicSettings()[i];
        // An interval that is switched off may leave its remaining numbers unset, so they are not
        // judged.
        if (!interval.EnableFeature())
            continue;
        const ComboRewardedScoreSettings& gains = interval.RewardedActions();
        rules.Require(interval.PointsNeeded() >= 1, "dynamicSettings[{}].pointsNeeded must be at least 1", i);
        rules.Require(NonNegative(interval.PointsDecay()),
                      "dynamicSettings[{}].pointsDecay must not be negative", i);
        rules.Require(Positive(interval.RushDuration()), "dynamicSettings[{}].rushDuration must be positive",
                      i);
        // Each gain is tested by itself so that the sum in the next rule can be trusted: 3, -1, 0,
        // 0 adds up to 2 although one of them takes points away.
        rules.Require(gains.ClientSetGain() >= 0 && gains.ColorMatchGain() >= 0 &&
                          gains.GetOrderGain() >= 0 && gains.ServeFoodGain() >= 0,
                      "dynamicSettings[{}].rewardedActions gains must not be negative", i);
        // With no negative gain left, a sum above zero means that at least one action earns
        // points, without which the needed points could not be collected.
        rules.Require(
            gains.ClientSetGain() + gains.ColorMatchGain() + gains.GetOrderGain() + gains.ServeFoodGain() > 0,
            "dynamicSettings[{}].rewardedActions must reward some action", i);
    }
    return rules.Result();
}

// The smallest multiplier accepted is 2, since anything less would not double the reward. The
// intervals are checked for order and cooldown, where 0 is allowed.
std::optional<std::string> Validate(const DoubleRewardSettings& settings) {
    Rules rules("doubleRewardSettings");
    rules.Require(settings.GeneralSettings().RewardMultiplier() >= 2,
                  "generalSettings.rewardMultiplier must be at least 2");
    rules.Require(!settings.GeneralSettings().Description().empty(),
                  "generalSettings.description must not be empty");
    CheckAscendingIntervals(rules, settings.DynamicSettings(), "dynamicSettings");
    for (std::size_t i = 0; i < settings.DynamicSettings().size(); ++i) {
        rules.Require(settings.DynamicSettings()[i].Cooldown() >= 0,
                      "dynamicSettings[{}].cooldown must not be negative", i);
    }
    return rules.Result();
}

// Cooldowns are checked for each interval, but the customer shares only where the feature is
// enabled, which is why the `continue` stands between the two.
std::optional<std::string> Validate(const ClutchAdSettings& settings) {
    Rules rules("clutchAdSettings");
    CheckAscendingIntervals(rules, settings.DynamicSettings(), "dynamicSettings");
    for (std::size_t i = 0; i < settings.DynamicSettings().size(); ++i) {
        const ClutchAdIntervalSettings& interval = settings.DynamicSettings()[i];
        rules.Require(interval.SecondChanceCooldown() >= 0 && interval.LastPushCooldown() >= 0,
                      "dynamicSettings[{}] cooldowns must not be negative", i);
        if (!interval.EnableFeature())
            continue;
        // `Positive` excludes 0 and NaN, and the second test includes 1, so 0.5 and 1 pass while 0
        // and 1.2 fail.
        rules.Require(Positive(interval.SecondChanceCustomers()) && interval.SecondChanceCustomers() <= 1,
                      "dynamicSettings[{}].secondChanceCustomers must lie in (0, 1]", i);
        rules.Require(Positive(interval.LastPushCustomers()) && interval.LastPushCustomers() <= 1,
                      "dynamicSettings[{}].lastPushCustomers must lie in (0, 1]", i);
    }
    return rules.Result();
}

// Checks the deals one by one: unique id, known kind of cost, a price where one applies, and the
// reward. An empty list passes.
std::optional<std::string> Validate(const DailyDealsSettings& settings) {
    Rules rules("dailyDealsSettings");
    std::set<int> ids;
    for (std::size_t i = 0; i < settings.Deals().size(); ++i) {
        const DailyDealsEntrySettings& deal = settings.Deals()[i];
        rules.Require(ids.insert(deal.Id()).second, "values[{}].id {} is listed twice", i, deal.Id());
        rules.Require(InRange(Int(deal.CostType()), 0, 3), "values[{}].costType {} is unknown", i,
                      Int(deal.CostType()));
        // Two of the four kinds are paid in a currency and need an amount. For the other two the
        // amount is not examined.
        if (deal.CostType() == DealType::SoftCurrency || deal.CostType() == DealType::HardCurrency) {
            rules.Require(deal.CostAmount() >= 1,
                          "values[{}].costAmount must be at least 1 for a coin or gem deal", i);
        }
        // The shared reward check gets the path of this deal, so that its messages name the entry.
        CheckReward(rules, deal.Reward(), fmt::format("values[{}].reward", i));
    }
    return rules.Result();
}

// Checks the general limits and chances, then applies one set of rules to the amount tables for
// coins, gems and energy.
std::optional<std::string> Validate(const RandomRewardSettings& settings) {
    Rules rules("randomRewardSettings");
    const RandomRewardGeneralSettings& general = settings.General();
    rules.Require(general.MinimumStages() >= 0,
                  "generalSettings.minimumStagesRequirement must not be negative");
    rules.Require(general.Cooldown() >= 0, "generalSettings.cooldown must not be negative");
    rules.Require(!general.Chances().empty(), "generalSettings.rewardChances must not be empty");
    // Becomes true as soon as one listed kind is not energy and stays so. With an empty list it
    // stays false, but the error about the empty list was recorded earlier and is the one
    // reported.
    bool anyWithoutEnergy = false;
    for (std::size_t i = 0; i < general.Chances().size(); ++i) {
        const RandomRewardChance& chance = general.Chances()[i];
        rules.Require(InRange(Int(chance.Type()), 0, 2),
                      "generalSettings.rewardChances[{}].rewardType {} is not a paying kind", i,
                      Int(chance.Type()));
        // Each chance needs a value above zero, but the sum is left free, so 1, 1, 2 is as valid
        // as 0.25, 0.25, 0.5.
        rules.Require(Positive(chance.Chance()),
                      "generalSettings.rewardChances[{}].rewardChance must be positive", i);
        anyWithoutEnergy = anyWithoutEnergy || chance.Type() != RandomRewardType::Energy;
    }
    rules.Require(anyWithoutEnergy,
                  "generalSettings.rewardChances needs a kind other than energy, which is left out while "
                  "energy is infinite");
    // Pairs each table with its name in the settings, so that one loop serves all three. The
    // pointers refer to members of `settings` and are used within this call only.
    const std::array<std::pair<std::string_view, const RandomCurrencyRewardSettings*>, 3> kinds{{
        {"scRewardSettings", &settings.SoftCurrency()},
        {"hcRewardSettings", &settings.HardCurrency()},
        {"energyRewardSettings", &settings.Energy()},
    }};
    for (const auto& [name, kind] : kinds) {
        rules.Require(std::isfinite(kind->Variance()) && kind->Variance() >= 0 && kind->Variance() < 1,
                      "{}.rewardVariance must lie in [0, 1)", name);
        // An empty table is recorded and skipped, because the next rule reads its first entry.
        if (!rules.Require(!kind->Rewards().empty(), "{}.rewards must not be empty", name))
            continue;
        rules.Require(
            kind->Rewards()[0].RestaurantsUnlocked() <= 1,
            "{}.rewards[0].restaurantsUnlocked must be at most 1, so that every player gets an amount", name);
        for (std::size_t i = 0; i < kind->Rewards().size(); ++i) {
            rules.Require(kind->Rewards()[i].Amount() >= 1, "{}.rewards[{}].amount must be at least 1", name,
                          i);
            // The restaurant counts must rise strictly, while amounts may repeat: (1, 50), (2,
            // 50), (4, 80) passes. With (1, 50), (2, 40) a player would get less for having more
            // restaurants.
            if (i > 0) {
                rules.Require(
                    kind->Rewards()[i].RestaurantsUnlocked() > kind->Rewards()[i - 1].RestaurantsUnlocked(),
                    "{}.rewards[{}].restaurantsUnlocked must rise from one entry to the next", name, i);
                rules.Require(kind->Rewards()[i].Amount() >= kind->Rewards()[i - 1].Amount(),
                              "{}.rewards[{}].amount must not fall below the one before it", name, i);
            }
        }
    }
    return rules.Result();
}

// The lower limit is tested here; that the number also lies within the existing stages is tested
// in `ValidateConsistency`.
std::optional<std::string> Validate(const FeatureUnlockSettings& settings) {
    Rules rules("featureUnlockSettings");
    rules.Require(settings.ShopUnlock() >= 0, "shopUnlock must not be negative");
    return rules.Result();
}

// Checks each offer on its own. That the product it sells exists in the store list takes both
// records and is left to `ValidateConsistency`.
std::optional<std::string> Validate(const LimitedTimeBundleSettings& settings) {
    Rules rules("limitedTImeBundleSettings");
    std::set<int> uids;
    for (std::size_t i = 0; i < settings.LimitedTimeOffers().size(); ++i) {
        const LimitedTimeOfferSettings& offer = settings.LimitedTimeOffers()[i];
        rules.Require(uids.insert(offer.UID()).second, "limitedTimeOffers[{}].uid {} is listed twice", i,
                      offer.UID());
        // The id must start with a bundle prefix, so gem and coin packs cannot be sold as an
        // offer.
        rules.Require(IsBundleProduct(offer.BundleId()),
                      "limitedTimeOffers[{}].product \"{}\" is not a bundle product", i, offer.BundleId());
        rules.Require(!offer.LocalizationName().empty(), "limitedTimeOffers[{}].bundleName must not be empty",
                      i);
        rules.Require(InRange(Int(offer.Character()), 0, Int(CharacterType::Tiger)),
                      "limitedTimeOffers[{}].character {} is unknown", i, Int(offer.Character()));
        // A one-time offer has no use for a time limit, so its value is not examined.
        if (!offer.OneTime()) {
            rules.Require(offer.TimeLimit() >= 1,
                          "limitedTimeOffers[{}].timeLimit must be at least 1 for a timed offer", i);
        }
        rules.Require(offer.MinimumCompletedStages() >= 0,
                      "limitedTimeOffers[{}].minimumCompletedStages must not be negative", i);
        rules.Require(InRange(Int(offer.TriggerCondition().Type()), 0, 3),
                      "limitedTimeOffers[{}].triggerCondition.type {} is unknown", i,
                      Int(offer.TriggerCondition().Type()));
        // The amount is checked in the same way for the four kinds of trigger, with 0 allowed.
        rules.Require(offer.TriggerCondition().Amount() >= 0,
                      "limitedTimeOffers[{}].triggerCondition.amount must not be negative", i);
    }
    return rules.Result();
}

// A new player may start with no gems, but not with a debt.
std::optional<std::string> Validate(const WalletsManagerSettings& settings) {
    Rules rules("walletsManagerSettings");
    rules.Require(settings.InitialHC() >= 0, "initialHC must not be negative");
    return rules.Result();
}

// The trigger value counts stages or restaurants depending on the type, so its upper limit is left
// to `ValidateConsistency`, which knows both counts.
std::optional<std::string> Validate(const RateUsSettings& settings) {
    Rules rules("rateUsSettings");
    rules.Require(InRange(Int(settings.TriggerType()), 0, 1), "triggerType {} is unknown",
                  Int(settings.TriggerType()));
    rules.Require(settings.TriggerValue() >= 0, "triggerValue must not be negative");
    return rules.Result();
}

// Zero is allowed. There is no comparison with the number of stages for this value.
std::optional<std::string> Validate(const LocalNotificationPopupSettings& settings) {
    Rules rules("localNotificationPopupSettings");
    rules.Require(settings.TriggerValue() >= 0, "triggerValue must not be negative");
    return rules.Result();
}

// A cooldown of 0 and a minimum of 0 stages are both valid. The minimum is compared with the stage
// count in `ValidateConsistency`.
std::optional<std::string> Validate(const StageInterstitialAdSettings& settings) {
    Rules rules("stageInterstitialAdSettings");
    rules.Require(settings.Cooldown() >= 0, "cooldown must not be negative");
    rules.Require(settings.MinimumStages() >= 0, "minimumStages must not be negative");
    rules.Require(InRange(Int(settings.PlacementType()), 0, 1), "placementType {} is unknown",
                  Int(settings.PlacementType()));
    return rules.Result();
}

// This record has no rules, so whatever it holds passes. `ValidateAll` does not include it in its
// list.
std::optional<std::string> Validate(const Quorvane::RemoteConfig::RemoteConfigMetadata&) {
    return std::nullopt;
}

// Compares the records with each other and expects that each one has passed its own check. It
// leans on that, for instance, for stage numbers that are not negative and for restaurants in
// ascending order. The parts run in sequence and share one `Rules` object, so the first mismatch
// found is the one returned.
std::optional<std::string> ValidateConsistency(const RemoteSettingsValues& values) {
    Rules rules("consistency");
    const auto& stages = values.StageSettings.Stages();
    const auto& restaurants = values.RestaurantManagerSettings.Restaurants();
    const int stageCount = static_cast<int>(stages.size());

    // Restaurants against the stage path and the balance.
    int starsBefore = 0;
    // The three running totals carry over from one restaurant to the next. Suppose starts at 0, 5
    // and 10, prices 0, 12 and 20, and three stars per stage. The second restaurant needs 12 of 15
    // stars and passes. The third needs 12 + 20 = 32 of 30 and fails.
    int pricesSoFar = 0;
    int nextStage = 0;
    for (std::size_t r = 0; r < restaurants.size(); ++r) {
        const RestaurantSettings& restaurant = restaurants[r];
        rules.Require(restaurant.StartingStage() < stageCount,
                      "restaurantSettings[{}].startingStage {} lies beyond the {} stages of stageSettings", r,
                      restaurant.StartingStage(), stageCount);
        rules.Require(FindMap(values.GameBalance, static_cast<int>(r)) != nullptr,
                      "gameBalance has no map for restaurant {}", r);
        // `nextStage` is not reset, so a stage is counted once. The `min` keeps the index within
        // the list when a starting stage lies beyond it. A stage gives one star per goal value.
        for (; nextStage < std::min(restaurant.StartingStage(), stageCount); ++nextStage) {
            starsBefore += static_cast<int>(stages[nextStage].Goal().Values().size());
        }
        // The last goal is the price of the restaurant. It adds to the earlier prices because the
        // stars spent on those are gone.
        if (!restaurant.Goals().empty())
            pricesSoFar += restaurant.Goals().back();
        rules.Require(pricesSoFar <= starsBefore,
                      "restaurantSettings[{}] cannot be unlocked: the restaurants up to it cost {} stars, "
                      "the stages before it give at most {}",
                      r, pricesSoFar, starsBefore);
    }
    // Goes from stage to restaurant and from there to the map with the same number. Gives null
    // when the balance has no such map.
    const auto mapOfStage = [&](int stage) -> const MapSettings* {
        return FindMap(values.GameBalance, RestaurantOfStage(values.RestaurantManagerSettings, stage));
    };

    // Stages against their restaurant's menu, counter and waves. Every restaurant is played with the first
    // entry of the waves balance, so that entry must serve every stage.
    const MapWaveSettings* waves =
        values.WavesBalance.Maps().empty() ? nullptr : &values.WavesBalance.Maps().front();
    // Each stage is tested against its own map and against the first waves entry. A missing map
    // skips the rules that need it, while a missing pool ends the work on that stage.
    for (int s = 0; s < stageCount; ++s) {
        const StageSettings& stage = stages[s];
        const MapSettings* map = mapOfStage(s);
        // A missing map was already recorded in the restaurant loop, so it is passed over here
        // without a second message.
        if (map) {
            const auto& products = map->OrderProductManager();
            rules.Require(stage.AvailableDishes() <= static_cast<int>(products.Products().size()),
                          "stageSettings levels[{}].availableDishes {} exceeds the {} dishes of map {}", s,
                          stage.AvailableDishes(), products.Products().size(), Int(map->Id()));
            // Both limits count: with three counter products but two places, a stage may use two
            // at most.
            rules.Require(
                stage.Appliances() <= static_cast<int>(products.Appliances().size()) &&
                    stage.Appliances() <= map->Workshop().Counter().MaxCounterSlots(),
                "stageSettings levels[{}].appliances {} exceeds the counter products or places of map {}", s,
                stage.Appliances(), Int(map->Id()));
        }
        // Without waves the pool is null as well, so one rule covers a missing entry and a missing
        // difficulty.
        const WavePoolEntrySettings* pool = waves ? FindPool(*waves, stage.DifficultyIndex()) : nullptr;
        if (!rules.Require(pool != nullptr,
                           "wavesBalance maps[0] has no pool for the difficulty {} of stage {}",
                           stage.DifficultyIndex(), s)) {
            continue;
        }
        // These three describe the most demanding groups of the pool. The maxima are taken
        // separately, so the largest group and the largest order may come from different groups.
        int largestGroup = 0;
        int mostItems = 0;
        bool wantsCounter = false;
        for (const WaveEntrySettings& wave : pool->Waves()) {
            for (const GroupSpawnEntrySettings& group : wave.Groups()) {
                largestGroup = std::max(largestGroup, group.GroupSize());
                mostItems = std::max(mostItems, group.MenuDishes() + group.CounterDishes());
                wantsCounter = wantsCounter || group.CounterDishes() > 0;
            }
        }
        // A group sits at one table, so the largest table decides, not the sum of seats: a group
        // of 4 does not fit a stage with tables of 2 and 3.
        rules.Require(largestGroup <= LargestTable(stage),
                      "stage {}: groups of {} from pool {} fit no table of the stage (largest {})", s,
                      largestGroup, stage.DifficultyIndex(), LargestTable(stage));
        rules.Require(!wantsCounter || stage.Appliances() >= 1,
                      "stage {}: pool {} orders counter items but the stage offers no counter product", s,
                      stage.DifficultyIndex());
        // Estimates from above what the stage can pay, so that a goal is rejected only when even
        // perfect play falls short of it. Goals for served groups were compared with the group
        // count in the stage check.
        if (map && stage.Goal().Type() == StageGoalType::CollectMoney && !stage.Goal().Values().empty()) {
            int bestReward = 0;
            for (const auto& dish : map->OrderProductManager().Products()) {
                // Rewards do not fall from level to level, so the last level pays best. Counter
                // products compete for the same maximum in the next loop.
                if (!dish.LevelSettings().empty())
                    bestReward = std::max(bestReward, dish.LevelSettings().back().Reward());
            }
            for (const auto& item : map->OrderProductManager().Appliances()) {
                if (!item.LevelSettings().empty())
                    bestReward = std::max(bestReward, item.LevelSettings().back().Reward());
            }
            // The first grade has the highest multiplier. Without grades the factor is 1.
            const float bestMultiplier = values.FastServiceSettings.Thresholds().empty()
                                             ? 1.0f
                                             : values.FastServiceSettings.Thresholds()[0].BonusMultiplier();
            // Each group is taken to order the largest amount of the best product at the best
            // grade. Ten groups, three items, a reward of 8 and a multiplier of 1.5 give 360
            // coins, so a last goal of 400 fails. The first factor is cast to double so that the
            // product cannot overflow an int.
            const double mostCoins = static_cast<double>(stage.Constraint().ClientAmount()) * mostItems *
                                     bestReward * std::max(1.0f, bestMultiplier);
            rules.Require(stage.Goal().Values().back() <= mostCoins,
                          "stage {}: the money goal {} exceeds the {} coins its groups can pay at most", s,
                          stage.Goal().Values().back(), mostCoins);
        }
    }
    // The loop above used the first waves entry for all stages. Here each entry must also cover
    // the stages of the restaurant it names, so that its own pools match the difficulties found
    // there. An entry whose restaurant has no stage is not tested.
    for (const MapWaveSettings& map : values.WavesBalance.Maps()) {
        for (int s = 0; s < stageCount; ++s) {
            if (RestaurantOfStage(values.RestaurantManagerSettings, s) != Int(map.MapId()))
                continue;
            rules.Require(FindPool(map, stages[s].DifficultyIndex()) != nullptr,
                          "wavesBalance map {} has no pool for the difficulty {} of its stage {}",
                          Int(map.MapId()), stages[s].DifficultyIndex(), s);
        }
    }

    // Quests against the kitchens and menus they count.
    for (const QuestMapCollectionSettings& collection : values.QuestSettings.Maps()) {
        const MapSettings* map = FindMap(values.GameBalance, Int(collection.MapId()));
        // The rules below read the kitchen and the menu through this pointer, so a collection
        // without a map is recorded and skipped.
        if (!rules.Require(map != nullptr, "questsSettings map {} has no map in gameBalance",
                           Int(collection.MapId()))) {
            continue;
        }
        // Sums the highest levels of all cooks, which bounds how far a quest about cook upgrades
        // can count. `dishLevels` does the same for the menu.
        int cookLevels = 0;
        for (const WorkerSettings& cook : map->Workshop().Workers())
            cookLevels += cook.MaxLevel();
        int dishLevels = 0;
        for (const OrderProductSettings& dish : map->OrderProductManager().Products())
            dishLevels += dish.MaxLevel();
        const int dishes = static_cast<int>(map->OrderProductManager().Products().size());
        for (const QuestMapSettings& quest : collection.MapSettings()) {
            const int category = Int(quest.CategoryId());
            const float goal = quest.ObjectiveValue();
            // Each branch compares the goal with what the map can offer at most. Categories
            // without a branch have no such limit in these records and pass.
            if (quest.CategoryId() == QuestCategoryId::BuyChefs) {
                rules.Require(goal <= map->Workshop().Workers().size(),
                              "questsSettings map {} quest {} asks for more cooks than the kitchen has",
                              Int(collection.MapId()), quest.Id());
            } else if (quest.CategoryId() == QuestCategoryId::UpgradeChefs) {
                rules.Require(goal <= cookLevels,
                              "questsSettings map {} quest {} asks for more cook levels than exist",
                              Int(collection.MapId()), quest.Id());
            } else if (quest.CategoryId() == QuestCategoryId::UpgradeDishes) {
                rules.Require(goal <= dishLevels,
                              "questsSettings map {} quest {} asks for more dish levels than exist",
                              Int(collection.MapId()), quest.Id());
            } else if (category >= Int(QuestCategoryId::ServeDish0) &&
                       category <= Int(QuestCategoryId::ServeDish3)) {
                // The distance from the first of these categories is the position of the dish on
                // the menu, counted from 0. A distance of 2 therefore needs at least three dishes.
                rules.Require(category - Int(QuestCategoryId::ServeDish0) < dishes,
                              "questsSettings map {} quest {} counts a dish the menu does not have",
                              Int(collection.MapId()), quest.Id());
            }
        }
    }
    // Looks from the other side: the loop above tests the collections there are, this one makes
    // sure that no restaurant is left without one.
    for (std::size_t r = 0; r < restaurants.size(); ++r) {
        const auto& maps = values.QuestSettings.Maps();
        rules.Require(std::any_of(maps.begin(), maps.end(),
                                  [&](const auto& collection) {
                                      return Int(collection.MapId()) == static_cast<int>(r);
                                  }),
                      "questsSettings has no quests for restaurant {}", r);
    }

    // Bundle offers sell products of the store catalogue.
    for (const LimitedTimeOfferSettings& offer : values.LimitedTimeBundleSettings.LimitedTimeOffers()) {
        const auto& products = values.IAPSettings.IAPs();
        // The offer refers to its product by id alone, so the ids must match exactly. Having the
        // right prefix, as tested earlier, does not prove that the product is listed.
        rules.Require(std::any_of(products.begin(), products.end(),
                                  [&](const auto& product) { return product.Id() == offer.BundleId(); }),
                      "limitedTImeBundleSettings offer {} sells \"{}\", which iapSettings does not list",
                      offer.UID(), offer.BundleId());
    }

    // The stage tutorials play scripted customers on fixed tables; their stages must lay them out so.
    const TutorialSettings& tutorial = values.TutorialSettings;
    for (const TutorialStepSettings& step : tutorial.StepSettings()) {
        // Applies to steps of each type, since they all name a stage. The `continue` protects the
        // index into `stages` below, whose lower limit comes from the tutorial check.
        if (!rules.Require(step.StageId() < stageCount,
                           "tutorial step {} names stage {}, beyond the {} stages", step.Step(),
                           step.StageId(), stageCount)) {
            continue;
        }
        // Only steps played inside a stage depend on its tables; the others need no more than a
        // stage that exists.
        if (step.Type() != TutorialStepType::Stage)
            continue;
        const StageSettings& stage = stages[step.StageId()];
        // A table that does not exist counts as one without seats, and for the colour as neutral.
        // The rules below can thus name fixed table numbers and fail in the normal way on a stage
        // with fewer tables, instead of reading past the end.
        const auto seats = [&](std::size_t table) {
            return table < stage.Tables().size() ? stage.Tables()[table].Size() : 0;
        };
        const auto color = [&](std::size_t table) {
            return table < stage.Tables().size() ? stage.Tables()[table].Color() : MatchColor::Neutral;
        };
        if (step.Step() == "BasicStage") {
            rules.Require(seats(0) >= 1, "stage {} of the BasicStage tutorial needs a seat at table 0",
                          step.StageId());
        } else if (step.Step() == "ColorMatch") {
            // The positions matter as well as the colours: the same three colours in another order
            // fail.
            rules.Require(
                color(0) == MatchColor::Red && color(1) == MatchColor::Green &&
                    color(2) == MatchColor::Blue && seats(0) >= 1 && seats(1) >= 1 && seats(2) >= 1,
                "stage {} of the ColorMatch tutorial needs tables 0, 1 and 2 coloured red, green and blue",
                step.StageId());
        } else if (step.Step() == "ServeReady") {
            rules.Require(stage.Appliances() >= 1 && seats(0) >= 1,
                          "stage {} of the ServeReady tutorial needs a counter product and a seat at table 0",
                          step.StageId());
        } else if (step.Step() == "TableSize") {
            // Table 1 is left open, as no condition is placed on it. The stage needs three tables
            // all the same, because a missing table 2 counts as 0 seats.
            rules.Require(seats(0) >= 1 && seats(2) >= 2,
                          "stage {} of the TableSize tutorial needs a seat at table 0 and two at table 2",
                          step.StageId());
        }
    }
    // The upgrade tutorial leads the player to buy the first dish's next level with coins and offers no way
    // out, so the stages before it must pay that price even when won at their first goal.
    const TutorialStepSettings* upgrades = FindStep(tutorial, "Upgrades");
    const MapSettings* firstMap = FindMap(values.GameBalance, 0);
    // Each part guards a read below: the step, the map, the first dish, and the stage index. A
    // missing step or a stage out of range has been reported by an earlier rule, so skipping the
    // block hides nothing.
    if (upgrades && firstMap && !firstMap->OrderProductManager().Products().empty() &&
        upgrades->StageId() < stageCount) {
        const auto& levels = firstMap->OrderProductManager().Products().front().LevelSettings();
        // Finds the lowest level 1 reward on the menu. Here 0 means that none has been found yet,
        // which works because valid rewards from level 1 on are at least 1. A dish with a single
        // level entry is passed over.
        int cheapestItem = 0;
        for (const auto& dish : firstMap->OrderProductManager().Products()) {
            if (dish.LevelSettings().size() > 1) {
                const int reward = dish.LevelSettings()[1].Reward();
                cheapestItem = cheapestItem == 0 ? reward : std::min(cheapestItem, reward);
            }
        }
        // Adds up what a player has earned at the very least, counting the tutorial's own stage. A
        // money goal counts in full, and a goal of served groups counts one cheapest item per
        // group. A money goal of 30 and then 5 groups at 4 coins give 30 + 20 = 50, so the upgrade
        // may cost up to 50.
        int earned = 0;
        for (int s = 0; s <= upgrades->StageId(); ++s) {
            if (stages[s].Goal().Values().empty())
                continue;
            // The first goal is the lowest one, so it stands for a player who just passes the
            // stage.
            const int mainGoal = stages[s].Goal().Values().front();
            earned +=
                stages[s].Goal().Type() == StageGoalType::CollectMoney ? mainGoal : mainGoal * cheapestItem;
        }
        // The dish starts at level 1, so the upgrade leads to level 2, which is the third entry of
        // the table. The size test comes first to keep `levels[2]` within bounds, and the rule
        // repeats the flag for the same reason. A price of 0 coins fails too, since the tutorial
        // pays in coins.
        const bool upgradable = levels.size() > 2 && levels[2].UpgradeSCCost() >= 1;
        rules.Require(upgradable && levels[2].UpgradeSCCost() <= earned,
                      "the Upgrades tutorial after stage {} buys the first dish's level 2 with coins, which "
                      "must cost at most the {} coins the stages up to it earn",
                      upgrades->StageId(), earned);
    }

    // Features that name stage or restaurant indices.
    const int restaurantCount = static_cast<int>(restaurants.size());
    // Stages count from 0, so with 30 stages the highest usable index is 29 and 30 is refused. The
    // same limit applies to the three rules that follow.
    rules.Require(values.EnergySettings.FtueStage() < stageCount,
                  "energySettings.ftueStage lies beyond the stages");
    rules.Require(values.FeatureUnlockSettings.ShopUnlock() < stageCount,
                  "featureUnlockSettings.shopUnlock lies beyond the stages");
    rules.Require(values.StageInterstitialAdSettings.MinimumStages() < stageCount,
                  "stageInterstitialAdSettings.minimumStages lies beyond the stages");
    rules.Require(values.RandomRewardSettings.General().MinimumStages() < stageCount,
                  "randomRewardSettings.generalSettings.minimumStagesRequirement lies beyond the stages");
    // The type decides which count the value is measured against. With 30 stages and 6
    // restaurants, a value of 10 is valid for the stage type and out of reach for the other.
    rules.Require(
        values.RateUsSettings.TriggerValue() <
            (values.RateUsSettings.TriggerType() == RateUsTriggerType::Stage ? stageCount : restaurantCount),
        "rateUsSettings.triggerValue can never be reached");
    for (const LimitedTimeOfferSettings& offer : values.LimitedTimeBundleSettings.LimitedTimeOffers()) {
        rules.Require(offer.MinimumCompletedStages() < stageCount,
                      "limitedTImeBundleSettings offer {} needs more stages than there are", offer.UID());
    }
    return rules.Result();
}

// Runs the check of each record in the list and then the cross checks. The order of the list
// decides which error is returned when several records are wrong.
std::optional<std::string> ValidateAll(const RemoteSettingsValues& values) {
    // Building the array runs all of these checks before the first result is looked at. A record
    // missing from this list would reach `ValidateConsistency` without its own check, so a new one
    // has to be added here.
    const std::optional<std::string> results[] = {
        Validate(values.IAPSettings),
        Validate(values.CatalogSettings),
        Validate(values.DeveloperSettings),
        Validate(values.AchievementSettings),
        Validate(values.AppTrackingTransparencySettings),
        Validate(values.GameBalance),
        Validate(values.WavesBalance),
        Validate(values.QuestSettings),
        Validate(values.StageSettings),
        Validate(values.GameSpeedSettings),
        Validate(values.RestaurantManagerSettings),
        Validate(values.EnergySettings),
        Validate(values.TutorialSettings),
        Validate(values.HelperIndicatorSettings),
        Validate(values.FastServiceSettings),
        Validate(values.CompanionSettings),
        Validate(values.ComboSettings),
        Validate(values.DoubleRewardSettings),
        Validate(values.ClutchAdSettings),
        Validate(values.DailyDealsSettings),
        Validate(values.RandomRewardSettings),
        Validate(values.FeatureUnlockSettings),
        Validate(values.LimitedTimeBundleSettings),
        Validate(values.WalletsManagerSettings),
        Validate(values.RateUsSettings),
        Validate(values.LocalNotificationPopupSettings),
        Validate(values.StageInterstitialAdSettings),
    };
    for (const auto& result : results) {
        if (result)
            return result;
    }
    // Reached only when no single record failed, which is what the cross checks count on when they
    // index by stage number or take a first or last entry as the extreme.
    return ValidateConsistency(values);
}
