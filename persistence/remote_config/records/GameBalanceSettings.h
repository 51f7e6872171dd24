#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/json/JsonRecord.h"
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
struct GeneralBalanceSettings {
    /// The most groups the waiting line holds.
    int MaxQueueSize = 0;
    /// Seconds a seated group decides before ordering.
    float DecisionTime = 0;

    VELMORA_JSON_RECORD_FIELDS(GeneralBalanceSettings, VELMORA_JSON_FIELD_NAMED(MaxQueueSize, "maxQueueSize"),
                               VELMORA_JSON_FIELD_NAMED(DecisionTime, "decisionTime"))
    bool operator==(const GeneralBalanceSettings&) const = default;
};

/// Patience of the customer groups of a map.
struct CustomerGroupSettings {
    /// The angry reaction always waits this long before the group leaves.
    static constexpr float AngryReactionDelay = 1.0f;

    /// Seconds a group waits in the line before its patience starts to drain.
    float LineTime = 0;
    /// Full patience in seconds.
    float ToleranceTime = 0;
    /// Fraction of the full patience added when the group sits at a table of its colour.
    float MatchTimeBonus = 0;

    VELMORA_JSON_RECORD_FIELDS(CustomerGroupSettings, VELMORA_JSON_FIELD_NAMED(LineTime, "lineTime"),
                               VELMORA_JSON_FIELD_NAMED(ToleranceTime, "toleranceTime"),
                               VELMORA_JSON_FIELD_NAMED(MatchTimeBonus, "matchBonus"))
    bool operator==(const CustomerGroupSettings&) const = default;
};

/// The customer groups of a map; the map builds its groups from the first entry.
struct CustomerManagerSettings {
    std::vector<CustomerGroupSettings> Customers;

    VELMORA_JSON_RECORD_FIELDS(CustomerManagerSettings, VELMORA_JSON_FIELD_NAMED(Customers, "customers"))
    bool operator==(const CustomerManagerSettings&) const = default;
};

/// The fixed table limits of a restaurant; nothing of it is configurable.
struct CustomerCentralSettings {
    static constexpr int MaxTables = 3;
    static constexpr int MinTableLevel = 0;
    static constexpr int MaxTableLevel = 4;

    VELMORA_JSON_RECORD(CustomerCentralSettings)
    bool operator==(const CustomerCentralSettings&) const = default;
};

/// One upgrade level of a dish or counter product; the prices are those of reaching this level. The price
/// keys "SCCost" and "HCCost" are camel-cased like every name, so texts spell them "scCost" and "hcCost".
struct OrderProductLevelSettings {
    /// Coins one served item of this level earns.
    int Reward = 0;
    int UpgradeSCCost = 0;
    int UpgradeHCCost = 0;
    /// A rewarded ad may pay for reaching this level.
    bool IsRewardAdEnabled = false;

    VELMORA_JSON_RECORD_FIELDS(OrderProductLevelSettings, VELMORA_JSON_FIELD_NAMED(Reward, "reward"),
                               VELMORA_JSON_FIELD_NAMED(UpgradeSCCost, "SCCost"),
                               VELMORA_JSON_FIELD_NAMED(UpgradeHCCost, "HCCost"),
                               VELMORA_JSON_FIELD_NAMED(IsRewardAdEnabled, "isRewardAdEnabled"))
    bool operator==(const OrderProductLevelSettings&) const = default;
};

/// One dish type of a map; entry i of `LevelSettings` describes level i.
struct OrderProductSettings {
    OrderProductId Id = OrderProductId::Product0;
    OrderProductVisualId VisualId = OrderProductVisualId::TSteak;
    /// Seconds of cooking work.
    float PrepareDuration = 0;
    float ExpireDuration = 0;
    /// Seconds of cooking work, counted from the start of cooking, after which a dish burns.
    float BurnDuration = 0;
    std::vector<OrderProductLevelSettings> LevelSettings;

    /// The highest level: one less than the number of level entries.
    int MaxLevel() const { return static_cast<int>(LevelSettings.size()) - 1; }

    VELMORA_JSON_RECORD_FIELDS(OrderProductSettings, VELMORA_JSON_FIELD_NAMED(Id, "productId"),
                               VELMORA_JSON_FIELD_NAMED(VisualId, "visualId"),
                               VELMORA_JSON_FIELD_NAMED(PrepareDuration, "prepareDuration"),
                               VELMORA_JSON_FIELD_NAMED(ExpireDuration, "expireDuration"),
                               VELMORA_JSON_FIELD_NAMED(BurnDuration, "burnDuration"),
                               VELMORA_JSON_FIELD_NAMED(LevelSettings, "levelSettings"))
    bool operator==(const OrderProductSettings&) const = default;
};

/// One counter product of a map: ready at once, never cooked.
struct ApplianceProductSettings {
    OrderProductId Id = OrderProductId::Product0;
    OrderProductVisualId VisualId = OrderProductVisualId::TSteak;
    std::vector<OrderProductLevelSettings> LevelSettings;

    /// The highest level: one less than the number of level entries.
    int MaxLevel() const { return static_cast<int>(LevelSettings.size()) - 1; }

    VELMORA_JSON_RECORD_FIELDS(ApplianceProductSettings, VELMORA_JSON_FIELD_NAMED(Id, "applianceId"),
                               VELMORA_JSON_FIELD_NAMED(VisualId, "visualId"),
                               VELMORA_JSON_FIELD_NAMED(LevelSettings, "levelSettings"))
    bool operator==(const ApplianceProductSettings&) const = default;
};

/// The dishes and counter products of a map, in menu order.
struct OrderProductManagerSettings {
    std::vector<OrderProductSettings> Products;
    std::vector<ApplianceProductSettings> Appliances;

    VELMORA_JSON_RECORD_FIELDS(OrderProductManagerSettings,
                               VELMORA_JSON_FIELD_NAMED(Products, "productSettings"),
                               VELMORA_JSON_FIELD_NAMED(Appliances, "applianceSettings"))
    bool operator==(const OrderProductManagerSettings&) const = default;
};

/// One level of a cook; the prices are those of reaching this level (level 1 hires the cook). Keys as in
/// `OrderProductLevelSettings`.
struct WorkerLevelSettings {
    /// Cooking runs at (2 - multiplier) times game time: 1 is real time, 0.8 is 1.2 times as fast.
    float WorkSpeedMultiplier = 0;
    int UpgradeSCCost = 0;
    int UpgradeHCCost = 0;
    bool IsRewardAdEnabled = false;

    VELMORA_JSON_RECORD_FIELDS(WorkerLevelSettings,
                               VELMORA_JSON_FIELD_NAMED(WorkSpeedMultiplier, "speedMultiplier"),
                               VELMORA_JSON_FIELD_NAMED(UpgradeSCCost, "SCCost"),
                               VELMORA_JSON_FIELD_NAMED(UpgradeHCCost, "HCCost"),
                               VELMORA_JSON_FIELD_NAMED(IsRewardAdEnabled, "isRewardAdEnabled"))
    bool operator==(const WorkerLevelSettings&) const = default;
};

/// One cook of a map; entry i of `LevelSettings` describes level i, level 0 meaning not hired.
struct WorkerSettings {
    std::vector<WorkerLevelSettings> LevelSettings;

    /// The highest level: one less than the number of level entries.
    int MaxLevel() const { return static_cast<int>(LevelSettings.size()) - 1; }

    VELMORA_JSON_RECORD_FIELDS(WorkerSettings, VELMORA_JSON_FIELD_NAMED(LevelSettings, "levelSettings"))
    bool operator==(const WorkerSettings&) const = default;
};

/// The appliance counter's record; carried, not consulted.
struct CounterSettings {
    int MaxCounterSlots = 0;

    VELMORA_JSON_RECORD_FIELDS(CounterSettings, VELMORA_JSON_FIELD_NAMED(MaxCounterSlots, "maxCounterSlots"))
    bool operator==(const CounterSettings&) const = default;
};

/// The kitchen of a map: its cooks in id order.
struct WorkshopSettings {
    /// Ticket places shown on the kitchen board; fixed, not read from the text.
    static constexpr int DisplayableQueueSlots = 4;

    std::vector<WorkerSettings> Workers;
    CounterSettings Counter;

    VELMORA_JSON_RECORD_FIELDS(WorkshopSettings, VELMORA_JSON_FIELD_NAMED(Workers, "workers"),
                               VELMORA_JSON_FIELD_NAMED(Counter, "counter"))
    bool operator==(const WorkshopSettings&) const = default;
};

/// The balance of one map.
struct MapSettings {
    MapId Id = MapId::Restaurant1;
    MapVisualId VisualId = MapVisualId::RestaurantCamp;
    CustomerManagerSettings CustomerManager;
    CustomerCentralSettings CustomerCentral;
    OrderProductManagerSettings OrderProductManager;
    WorkshopSettings Workshop;

    VELMORA_JSON_RECORD_FIELDS(MapSettings, VELMORA_JSON_FIELD_NAMED(Id, "mapId"),
                               VELMORA_JSON_FIELD_NAMED(VisualId, "mapVisualId"),
                               VELMORA_JSON_FIELD_NAMED(CustomerManager, "customerManager"),
                               VELMORA_JSON_FIELD_NAMED(CustomerCentral, "customerCentral"),
                               VELMORA_JSON_FIELD_NAMED(OrderProductManager, "productManagerSettings"),
                               VELMORA_JSON_FIELD_NAMED(Workshop, "workshopSettings"))
    bool operator==(const MapSettings&) const = default;
};

/// The balance of the game (remote key "gameBalance").
struct GameBalanceSettings {
    ::GeneralBalanceSettings GeneralBalanceSettings;
    std::vector<MapSettings> Maps;

    VELMORA_JSON_RECORD_FIELDS(GameBalanceSettings,
                               VELMORA_JSON_FIELD_NAMED(GeneralBalanceSettings, "generalSettings"),
                               VELMORA_JSON_FIELD_NAMED(Maps, "maps"))
    bool operator==(const GameBalanceSettings&) const = default;
};

VELMORA_JSON_EXTERN(GameBalanceSettings);
VELMORA_JSON_EXTERN(std::optional<GameBalanceSettings>);
