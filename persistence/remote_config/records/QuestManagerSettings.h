#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "foundation/numbers/Number.h"
#include "persistence/remote_config/records/GenericRewardSettings.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// What a quest counts.
enum class QuestCategoryId : std::int32_t {
    BuyChefs = 2,
    UpgradeChefs = 3,
    UpgradeDishes = 4,
    ServeCustomers = 5,
    EarnSoftCurrency = 6,
    ServeDish0 = 7,
    ServeDish1 = 8,
    ServeDish2 = 9,
    ServeDish3 = 10,
    ServeDishStreak = 11,
};

/// The kind of a condition a quest waits for before it counts.
enum class RequirementId : std::int32_t { Level = 0, MissionCompleted = 1 };

/// One condition of a quest; for `MissionCompleted`, `Value` is the id of the quest that must be complete.
struct RequirementSettings {
    RequirementId Id = RequirementId::Level;
    Quorvane::Number Value;

    VELMORA_JSON_RECORD_FIELDS(RequirementSettings, VELMORA_JSON_FIELD_NAMED(Id, "requirementId"),
                               VELMORA_JSON_FIELD_NAMED(Value, "requirementValue"))
    bool operator==(const RequirementSettings&) const = default;
};

/// One quest of a map.
struct QuestMapSettings {
    /// Unique within the map.
    int Id = 0;
    QuestCategoryId CategoryId{};
    /// The goal.
    float ObjectiveValue = 0;
    /// Conditions before the quest counts; may be absent.
    std::optional<std::vector<RequirementSettings>> Requirements;
    /// Paid when the quest is claimed.
    std::vector<GenericRewardSettings> Rewards;

    VELMORA_JSON_RECORD_FIELDS(QuestMapSettings, VELMORA_JSON_FIELD_NAMED(Id, "questId"),
                               VELMORA_JSON_FIELD_NAMED(CategoryId, "categoryId"),
                               VELMORA_JSON_FIELD_NAMED(ObjectiveValue, "objectiveAmount"),
                               VELMORA_JSON_FIELD_NAMED(Requirements, "requirements"),
                               VELMORA_JSON_FIELD_NAMED(Rewards, "rewards"))
    bool operator==(const QuestMapSettings&) const = default;
};

/// The quests of one map, in configured order.
struct QuestMapCollectionSettings {
    ::MapId MapId = ::MapId::Restaurant1;
    std::vector<QuestMapSettings> MapSettings;

    VELMORA_JSON_RECORD_FIELDS(QuestMapCollectionSettings, VELMORA_JSON_FIELD_NAMED(MapId, "mapId"),
                               VELMORA_JSON_FIELD_NAMED(MapSettings, "quests"))
    bool operator==(const QuestMapCollectionSettings&) const = default;
};

/// The quests of every map (remote key "questsSettings").
struct QuestManagerSettings {
    std::vector<QuestMapCollectionSettings> Maps;

    VELMORA_JSON_RECORD_FIELDS(QuestManagerSettings, VELMORA_JSON_FIELD_NAMED(Maps, "maps"))
    bool operator==(const QuestManagerSettings&) const = default;
};

VELMORA_JSON_EXTERN(QuestManagerSettings);
VELMORA_JSON_EXTERN(std::optional<QuestManagerSettings>);
