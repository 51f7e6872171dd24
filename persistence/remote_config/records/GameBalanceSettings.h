#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/restaurant/ICounterSettings.h"
#include "persistence/remote_config/interfaces/restaurant/ICustomerCentralSettings.h"
#include "persistence/remote_config/interfaces/restaurant/ICustomerGroupSettings.h"
#include "persistence/remote_config/interfaces/restaurant/ICustomerManagerSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IGeneralBalanceSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IMapSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IOrderProductLevelSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IOrderProductManagerSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IOrderProductSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IWorkerLevelSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IWorkerSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IWorkshopSettings.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// The art and music set of a map.
enum class MapVisualId : std::int32_t {
    Null = -1,  ///< no art set
    RestaurantCamp = 0,
    RestaurantCabin = 1,
    RestaurantCity = 2,
    RestaurantCoconutBay = 3,
    RestaurantIce = 4,
    RestaurantRockabilly = 5,
};

/// The key of a dish or counter product inside its map; dishes and counter products share the ids.
enum class OrderProductId : std::int32_t {
    Rotten = -1,
    Product0 = 0,
    Product1,
    Product2,
    Product3,
    Product4,
    Product5,
    Product6,
    Product7,
    Product8,
    Product9,
    Product10,
};

/// The look of a dish or counter product.
enum class OrderProductVisualId : std::int32_t {
    TSteak = 0,
    Marshmallow,
    BarbequeSkewer,
    HotDog,
    Nuts,
    Honey,
    Fruits,
    FishFillet,
    Waffles,
    BaconNEggs,
    ButteredToast,
    OrangeJuice,
    Pretzel,
    ChocolateCake,
    Sandwich,
    Croissant,
    SaladBowl,
    WrapSandwich,
    Donut,
    Coffee,
    Muffin,
    Crab,
    OctopusSkewer,
    Shrimp,
    Lobster,
    CoconutWater,
    PineappleSlice,
    Watermelon,
    HotSoup,
    FishAndChips,
    Salmon,
    HotChocolate,
    Fondue,
    Burger,
};

/// Settings shared by every map: the waiting line and the deciding time.
class GeneralBalanceSettings : public IGeneralBalanceSettings {
public:
    GeneralBalanceSettings() = default;
    GeneralBalanceSettings(int maxQueueSize, float decisionTime)
        : maxQueueSize(maxQueueSize), decisionTime(decisionTime) {}

    /// The most groups the waiting line holds.
    int MaxQueueSize() const override { return maxQueueSize; }
    /// Seconds a seated group decides before ordering.
    float DecisionTime() const override { return decisionTime; }

    VELMORA_JSON_RECORD_FIELDS(GeneralBalanceSettings, VELMORA_JSON_FIELD_NAMED(maxQueueSize, "maxQueueSize"),
                               VELMORA_JSON_FIELD_NAMED(decisionTime, "decisionTime"))
    bool operator==(const GeneralBalanceSettings& other) const {
        return std::tie(maxQueueSize, decisionTime) == std::tie(other.maxQueueSize, other.decisionTime);
    }

private:
    int maxQueueSize = 0;
    float decisionTime = 0;
};

/// Patience of the customer groups of a map.
class CustomerGroupSettings : public ICustomerGroupSettings {
public:
    /// The angry reaction always waits this long before the group leaves.
    static constexpr float AngryReactionDelay = 1.0f;
    CustomerGroupSettings() = default;
    CustomerGroupSettings(float lineTime, float toleranceTime, float matchTimeBonus)
        : lineTime(lineTime), toleranceTime(toleranceTime), matchTimeBonus(matchTimeBonus) {}

    /// Seconds a group waits in the line before its patience starts to drain.
    float LineTime() const override { return lineTime; }
    /// Full patience in seconds.
    float ToleranceTime() const override { return toleranceTime; }
    /// Fraction of the full patience added when the group sits at a table of its colour.
    float MatchTimeBonus() const override { return matchTimeBonus; }

    VELMORA_JSON_RECORD_FIELDS(CustomerGroupSettings, VELMORA_JSON_FIELD_NAMED(lineTime, "lineTime"),
                               VELMORA_JSON_FIELD_NAMED(toleranceTime, "toleranceTime"),
                               VELMORA_JSON_FIELD_NAMED(matchTimeBonus, "matchBonus"))
    bool operator==(const CustomerGroupSettings& other) const {
        return std::tie(lineTime, toleranceTime, matchTimeBonus) ==
               std::tie(other.lineTime, other.toleranceTime, other.matchTimeBonus);
    }

private:
    float lineTime = 0;
    float toleranceTime = 0;
    float matchTimeBonus = 0;
};

/// The customer groups of a map; the map builds its groups from the first entry.
class CustomerManagerSettings : public ICustomerManagerSettings {
public:
    CustomerManagerSettings() = default;
    explicit CustomerManagerSettings(std::vector<CustomerGroupSettings> customers)
        : customers(std::move(customers)) {}

    const std::vector<CustomerGroupSettings>& Customers() const override { return customers; }

    VELMORA_JSON_RECORD_FIELDS(CustomerManagerSettings, VELMORA_JSON_FIELD_NAMED(customers, "customers"))
    bool operator==(const CustomerManagerSettings& other) const { return customers == other.customers; }

private:
    std::vector<CustomerGroupSettings> customers;
};

/// The fixed table limits of a restaurant; nothing of it is configurable, so the record has no fields.
class CustomerCentralSettings : public ICustomerCentralSettings {
public:
    CustomerCentralSettings() = default;

    int MaxTables() const override { return 3; }
    int MinTableLevel() const override { return 0; }
    int MaxTableLevel() const override { return 4; }

    VELMORA_JSON_RECORD_FIELDS(CustomerCentralSettings)
    bool operator==(const CustomerCentralSettings&) const { return true; }
};

/// One upgrade level of a dish or counter product; the prices are those of reaching this level. The price
/// keys "SCCost" and "HCCost" are camel-cased like every name, so they are written "scCost" and "hcCost";
/// a text that spells them "SCCost" and "HCCost" is read all the same (keys match ignoring case).
class OrderProductLevelSettings : public IOrderProductLevelSettings {
public:
    OrderProductLevelSettings() = default;
    OrderProductLevelSettings(int reward, int upgradeSCCost, int upgradeHCCost, bool isRewardAdEnabled)
        : reward(reward),
          upgradeSCCost(upgradeSCCost),
          upgradeHCCost(upgradeHCCost),
          isRewardAdEnabled(isRewardAdEnabled) {}

    /// Coins one served item of this level earns.
    int Reward() const override { return reward; }
    int UpgradeSCCost() const override { return upgradeSCCost; }
    int UpgradeHCCost() const override { return upgradeHCCost; }
    /// A rewarded ad may pay for reaching this level.
    bool IsRewardAdEnabled() const override { return isRewardAdEnabled; }

    VELMORA_JSON_RECORD_FIELDS(OrderProductLevelSettings, VELMORA_JSON_FIELD_NAMED(reward, "reward"),
                               VELMORA_JSON_FIELD_NAMED(upgradeSCCost, "SCCost"),
                               VELMORA_JSON_FIELD_NAMED(upgradeHCCost, "HCCost"),
                               VELMORA_JSON_FIELD_NAMED(isRewardAdEnabled, "isRewardAdEnabled"))
    bool operator==(const OrderProductLevelSettings& other) const {
        return std::tie(reward, upgradeSCCost, upgradeHCCost, isRewardAdEnabled) ==
               std::tie(other.reward, other.upgradeSCCost, other.upgradeHCCost, other.isRewardAdEnabled);
    }

private:
    int reward = 0;
    int upgradeSCCost = 0;
    int upgradeHCCost = 0;
    bool isRewardAdEnabled = false;
};

/// One dish type of a map; entry i of `LevelSettings` describes level i.
class OrderProductSettings : public IOrderProductSettings {
public:
    OrderProductSettings() = default;
    OrderProductSettings(OrderProductId id, OrderProductVisualId visualId, float prepareDuration,
                         float expireDuration, float burnDuration,
                         std::vector<OrderProductLevelSettings> levelSettings)
        : id(id),
          visualId(visualId),
          prepareDuration(prepareDuration),
          expireDuration(expireDuration),
          burnDuration(burnDuration),
          levelSettings(std::move(levelSettings)) {}

    OrderProductId Id() const override { return id; }
    OrderProductVisualId VisualId() const override { return visualId; }
    /// Seconds of cooking work.
    float PrepareDuration() const override { return prepareDuration; }
    float ExpireDuration() const override { return expireDuration; }
    /// Seconds of cooking work, counted from the start of cooking, after which a dish burns.
    float BurnDuration() const override { return burnDuration; }
    const std::vector<OrderProductLevelSettings>& LevelSettings() const override { return levelSettings; }
    /// The highest level: one less than the number of level entries.
    int MaxLevel() const override { return static_cast<int>(levelSettings.size()) - 1; }

    VELMORA_JSON_RECORD_FIELDS(OrderProductSettings, VELMORA_JSON_FIELD_NAMED(id, "productId"),
                               VELMORA_JSON_FIELD_NAMED(visualId, "visualId"),
                               VELMORA_JSON_FIELD_NAMED(prepareDuration, "prepareDuration"),
                               VELMORA_JSON_FIELD_NAMED(expireDuration, "expireDuration"),
                               VELMORA_JSON_FIELD_NAMED(burnDuration, "burnDuration"),
                               VELMORA_JSON_FIELD_NAMED(levelSettings, "levelSettings"))
    bool operator==(const OrderProductSettings& other) const {
        return std::tie(id, visualId, prepareDuration, expireDuration, burnDuration, levelSettings) ==
               std::tie(other.id, other.visualId, other.prepareDuration, other.expireDuration,
                        other.burnDuration, other.levelSettings);
    }

private:
    OrderProductId id = OrderProductId::Product0;
    OrderProductVisualId visualId = OrderProductVisualId::TSteak;
    float prepareDuration = 0;
    float expireDuration = 0;
    float burnDuration = 0;
    std::vector<OrderProductLevelSettings> levelSettings;
};

/// One counter product of a map: ready at once, never cooked.
class ApplianceProductSettings : public IOrderProductSettings {
public:
    ApplianceProductSettings() = default;
    ApplianceProductSettings(OrderProductId id, OrderProductVisualId visualId,
                             std::vector<OrderProductLevelSettings> levelSettings)
        : id(id), visualId(visualId), levelSettings(std::move(levelSettings)) {}

    OrderProductId Id() const override { return id; }
    OrderProductVisualId VisualId() const override { return visualId; }
    float PrepareDuration() const override { return 0; }
    float ExpireDuration() const override { return 0; }
    float BurnDuration() const override { return 0; }
    const std::vector<OrderProductLevelSettings>& LevelSettings() const override { return levelSettings; }
    /// The highest level: one less than the number of level entries.
    int MaxLevel() const override { return static_cast<int>(levelSettings.size()) - 1; }

    VELMORA_JSON_RECORD_FIELDS(ApplianceProductSettings, VELMORA_JSON_FIELD_NAMED(id, "applianceId"),
                               VELMORA_JSON_FIELD_NAMED(visualId, "visualId"),
                               VELMORA_JSON_FIELD_NAMED(levelSettings, "levelSettings"))
    bool operator==(const ApplianceProductSettings& other) const {
        return std::tie(id, visualId, levelSettings) ==
               std::tie(other.id, other.visualId, other.levelSettings);
    }

private:
    OrderProductId id = OrderProductId::Product0;
    OrderProductVisualId visualId = OrderProductVisualId::TSteak;
    std::vector<OrderProductLevelSettings> levelSettings;
};

/// The dishes and counter products of a map, in menu order.
class OrderProductManagerSettings : public IOrderProductManagerSettings {
public:
    OrderProductManagerSettings() = default;
    OrderProductManagerSettings(std::vector<OrderProductSettings> products,
                                std::vector<ApplianceProductSettings> appliances)
        : products(std::move(products)), appliances(std::move(appliances)) {}

    const std::vector<OrderProductSettings>& Products() const override { return products; }
    const std::vector<ApplianceProductSettings>& Appliances() const override { return appliances; }

    VELMORA_JSON_RECORD_FIELDS(OrderProductManagerSettings,
                               VELMORA_JSON_FIELD_NAMED(products, "productSettings"),
                               VELMORA_JSON_FIELD_NAMED(appliances, "applianceSettings"))
    bool operator==(const OrderProductManagerSettings& other) const {
        return std::tie(products, appliances) == std::tie(other.products, other.appliances);
    }

private:
    std::vector<OrderProductSettings> products;
    std::vector<ApplianceProductSettings> appliances;
};

/// One level of a cook; the prices are those of reaching this level (level 1 hires the cook). Keys as in
/// `OrderProductLevelSettings`.
class WorkerLevelSettings : public IWorkerLevelSettings {
public:
    WorkerLevelSettings() = default;
    WorkerLevelSettings(float workSpeedMultiplier, int upgradeSCCost, int upgradeHCCost,
                        bool isRewardAdEnabled)
        : workSpeedMultiplier(workSpeedMultiplier),
          upgradeSCCost(upgradeSCCost),
          upgradeHCCost(upgradeHCCost),
          isRewardAdEnabled(isRewardAdEnabled) {}

    /// Cooking runs at (2 - multiplier) times game time: 1 is real time, 0.8 is 1.2 times as fast.
    float WorkSpeedMultiplier() const override { return workSpeedMultiplier; }
    int UpgradeSCCost() const override { return upgradeSCCost; }
    int UpgradeHCCost() const override { return upgradeHCCost; }
    bool IsRewardAdEnabled() const override { return isRewardAdEnabled; }

    VELMORA_JSON_RECORD_FIELDS(WorkerLevelSettings,
                               VELMORA_JSON_FIELD_NAMED(workSpeedMultiplier, "speedMultiplier"),
                               VELMORA_JSON_FIELD_NAMED(upgradeSCCost, "SCCost"),
                               VELMORA_JSON_FIELD_NAMED(upgradeHCCost, "HCCost"),
                               VELMORA_JSON_FIELD_NAMED(isRewardAdEnabled, "isRewardAdEnabled"))
    bool operator==(const WorkerLevelSettings& other) const {
        return std::tie(workSpeedMultiplier, upgradeSCCost, upgradeHCCost, isRewardAdEnabled) ==
               std::tie(other.workSpeedMultiplier, other.upgradeSCCost, other.upgradeHCCost,
                        other.isRewardAdEnabled);
    }

private:
    float workSpeedMultiplier = 0;
    int upgradeSCCost = 0;
    int upgradeHCCost = 0;
    bool isRewardAdEnabled = false;
};

/// One cook of a map; entry i of `LevelSettings` describes level i, level 0 meaning not hired.
class WorkerSettings : public IWorkerSettings {
public:
    WorkerSettings() = default;
    explicit WorkerSettings(std::vector<WorkerLevelSettings> levelSettings)
        : levelSettings(std::move(levelSettings)) {}

    const std::vector<WorkerLevelSettings>& LevelSettings() const override { return levelSettings; }
    /// The highest level: one less than the number of level entries.
    int MaxLevel() const override { return static_cast<int>(levelSettings.size()) - 1; }

    VELMORA_JSON_RECORD_FIELDS(WorkerSettings, VELMORA_JSON_FIELD_NAMED(levelSettings, "levelSettings"))
    bool operator==(const WorkerSettings& other) const { return levelSettings == other.levelSettings; }

private:
    std::vector<WorkerLevelSettings> levelSettings;
};

/// The appliance counter's record; carried, not consulted.
class CounterSettings : public ICounterSettings {
public:
    CounterSettings() = default;
    explicit CounterSettings(int maxCounterSlots) : maxCounterSlots(maxCounterSlots) {}

    int MaxCounterSlots() const override { return maxCounterSlots; }

    VELMORA_JSON_RECORD_FIELDS(CounterSettings, VELMORA_JSON_FIELD_NAMED(maxCounterSlots, "maxCounterSlots"))
    bool operator==(const CounterSettings& other) const { return maxCounterSlots == other.maxCounterSlots; }

private:
    int maxCounterSlots = 0;
};

/// The kitchen of a map: its cooks in id order.
class WorkshopSettings : public IWorkshopSettings {
public:
    /// Ticket places shown on the kitchen board; fixed, not read from the text.
    static constexpr int DisplayableQueueSlots = 4;
    WorkshopSettings() = default;
    WorkshopSettings(std::vector<WorkerSettings> workers, CounterSettings counter)
        : workers(std::move(workers)), counter(std::move(counter)) {}

    const std::vector<WorkerSettings>& Workers() const override { return workers; }
    const CounterSettings& Counter() const override { return counter; }

    VELMORA_JSON_RECORD_FIELDS(WorkshopSettings, VELMORA_JSON_FIELD_NAMED(workers, "workers"),
                               VELMORA_JSON_FIELD_NAMED(counter, "counter"))
    bool operator==(const WorkshopSettings& other) const {
        return std::tie(workers, counter) == std::tie(other.workers, other.counter);
    }

private:
    std::vector<WorkerSettings> workers;
    CounterSettings counter;
};

/// The balance of one map.
class MapSettings : public IMapSettings {
public:
    MapSettings() = default;
    MapSettings(MapId id, MapVisualId visualId, CustomerManagerSettings customerManager,
                CustomerCentralSettings customerCentral, OrderProductManagerSettings orderProductManager,
                WorkshopSettings workshop)
        : id(id),
          visualId(visualId),
          customerManager(std::move(customerManager)),
          customerCentral(std::move(customerCentral)),
          orderProductManager(std::move(orderProductManager)),
          workshop(std::move(workshop)) {}

    MapId Id() const override { return id; }
    MapVisualId VisualId() const override { return visualId; }
    const CustomerManagerSettings& CustomerManager() const override { return customerManager; }
    const CustomerCentralSettings& CustomerCentral() const override { return customerCentral; }
    const OrderProductManagerSettings& OrderProductManager() const override { return orderProductManager; }
    const WorkshopSettings& Workshop() const override { return workshop; }

    VELMORA_JSON_RECORD_FIELDS(MapSettings, VELMORA_JSON_FIELD_NAMED(id, "mapId"),
                               VELMORA_JSON_FIELD_NAMED(visualId, "mapVisualId"),
                               VELMORA_JSON_FIELD_NAMED(customerManager, "customerManager"),
                               VELMORA_JSON_FIELD_NAMED(customerCentral, "customerCentral"),
                               VELMORA_JSON_FIELD_NAMED(orderProductManager, "productManagerSettings"),
                               VELMORA_JSON_FIELD_NAMED(workshop, "workshopSettings"))
    bool operator==(const MapSettings& other) const {
        return std::tie(id, visualId, customerManager, customerCentral, orderProductManager, workshop) ==
               std::tie(other.id, other.visualId, other.customerManager, other.customerCentral,
                        other.orderProductManager, other.workshop);
    }

private:
    MapId id = MapId::Restaurant1;
    MapVisualId visualId = MapVisualId::RestaurantCamp;
    CustomerManagerSettings customerManager;
    CustomerCentralSettings customerCentral;
    OrderProductManagerSettings orderProductManager;
    WorkshopSettings workshop;
};

/// The balance of the game (remote key "gameBalance").
class GameBalanceSettings {
public:
    GameBalanceSettings() = default;
    GameBalanceSettings(::GeneralBalanceSettings generalBalanceSettings, std::vector<MapSettings> maps)
        : generalBalanceSettings(std::move(generalBalanceSettings)), maps(std::move(maps)) {}

    const ::GeneralBalanceSettings& GeneralBalanceSettings() const { return generalBalanceSettings; }
    const std::vector<MapSettings>& Maps() const { return maps; }

    VELMORA_JSON_RECORD_FIELDS(GameBalanceSettings,
                               VELMORA_JSON_FIELD_NAMED(generalBalanceSettings, "generalSettings"),
                               VELMORA_JSON_FIELD_NAMED(maps, "maps"))
    bool operator==(const GameBalanceSettings& other) const {
        return std::tie(generalBalanceSettings, maps) == std::tie(other.generalBalanceSettings, other.maps);
    }

private:
    ::GeneralBalanceSettings generalBalanceSettings;
    std::vector<MapSettings> maps;
};

VELMORA_JSON_EXTERN(GameBalanceSettings);
VELMORA_JSON_EXTERN(std::optional<GameBalanceSettings>);
