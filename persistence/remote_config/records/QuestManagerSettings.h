/*
 * Describes the quests of the game as a tree: maps hold quests, and a quest holds its goal, its
 * optional requirements and its rewards. In JSON the levels follow the keys "maps", "quests",
 * "requirements" and "rewards". Quest ids are scoped to their map, so a quest is identified by map
 * and id together, and a requirement can point to another quest by its id. The records hold
 * settings and no progress, and they compare by value at every level, with list order included.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "foundation/numbers/Number.h"
#include "persistence/remote_config/interfaces/IRemoteConfigurable.h"
#include "persistence/remote_config/interfaces/progress/IQuestMapCollectionSettings.h"
#include "persistence/remote_config/records/GenericRewardSettings.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// What a quest counts.
enum class QuestCategoryId : std::int32_t {
    // Numbering starts at 2, so 0 and 1 are not named categories.
    BuyChefs = 2,
    UpgradeChefs = 3,
    UpgradeDishes = 4,
    ServeCustomers = 5,
    EarnSoftCurrency = 6,
    // The four dish categories are consecutive: dish n has the value 7 + n, so `ServeDish2` is 9.
    ServeDish0 = 7,
    ServeDish1 = 8,
    ServeDish2 = 9,
    ServeDish3 = 10,
    ServeDishStreak = 11,
};

/// The kind of a condition a quest waits for before it counts.
enum class RequirementId : std::int32_t { Level = 0, MissionCompleted = 1 };

/// One condition of a quest; for `MissionCompleted`, `Value` is the id of the quest that must be complete.
class RequirementSettings {
public:
    RequirementSettings() = default;
    RequirementSettings(RequirementId id, Quorvane::Number value) : id(id), value(std::move(value)) {}

    RequirementId Id() const { return id; }
    // How to read this depends on `Id()`: with `MissionCompleted` a value of 4 means that quest 4
    // must be complete, so check the kind before using the number.
    const Quorvane::Number& Value() const { return value; }

    VELMORA_JSON_RECORD_FIELDS(RequirementSettings, VELMORA_JSON_FIELD_NAMED(id, "requirementId"),
                               VELMORA_JSON_FIELD_NAMED(value, "requirementValue"))
    bool operator==(const RequirementSettings& other) const {
        return std::tie(id, value) == std::tie(other.id, other.value);
    }

private:
    RequirementId id = RequirementId::Level;
    Quorvane::Number value;
};

/// One quest of a map.
class QuestMapSettings {
public:
    QuestMapSettings() = default;
    // `requirements` may be passed as `std::nullopt` for a quest without conditions, whereas
    // `rewards` is a plain list and is empty when there is nothing to pay.
    QuestMapSettings(int id, QuestCategoryId categoryId, float objectiveValue,
                     std::optional<std::vector<RequirementSettings>> requirements,
                     std::vector<GenericRewardSettings> rewards)
        : id(id),
          categoryId(categoryId),
          objectiveValue(objectiveValue),
          requirements(std::move(requirements)),
          rewards(std::move(rewards)) {}

    /// Unique within the map.
    int Id() const { return id; }
    QuestCategoryId CategoryId() const { return categoryId; }
    /// The goal.
    float ObjectiveValue() const { return objectiveValue; }
    /// Conditions before the quest counts; may be absent.
    const std::optional<std::vector<RequirementSettings>>& Requirements() const { return requirements; }
    /// Paid when the quest is claimed.
    const std::vector<GenericRewardSettings>& Rewards() const { return rewards; }

    // The keys do not all match the members: `id` is stored as "questId" and `objectiveValue` as
    // "objectiveAmount".
    VELMORA_JSON_RECORD_FIELDS(QuestMapSettings, VELMORA_JSON_FIELD_NAMED(id, "questId"),
                               VELMORA_JSON_FIELD_NAMED(categoryId, "categoryId"),
                               VELMORA_JSON_FIELD_NAMED(objectiveValue, "objectiveAmount"),
                               VELMORA_JSON_FIELD_NAMED(requirements, "requirements"),
                               VELMORA_JSON_FIELD_NAMED(rewards, "rewards"))
    bool operator==(const QuestMapSettings& other) const {
        // Absent requirements and an empty list are different values here, although neither holds
        // a condition. The objective is compared exactly, without a tolerance.
        return std::tie(id, categoryId, objectiveValue, requirements, rewards) ==
               std::tie(other.id, other.categoryId, other.objectiveValue, other.requirements, other.rewards);
    }

private:
    int id = 0;
    // The empty braces give 0, which matches no enumerator, so a default-constructed quest has no
    // named category until one is set.
    QuestCategoryId categoryId{};
    // A float holds whole numbers exactly up to 16,777,216; a goal of 16,777,217 would be stored
    // as 16,777,216.
    float objectiveValue = 0;
    // Test for a value before dereferencing; an absent list is a normal state.
    std::optional<std::vector<RequirementSettings>> requirements;
    std::vector<GenericRewardSettings> rewards;
};

/// The quests of one map, in configured order.
class QuestMapCollectionSettings : public IQuestMapCollectionSettings {
public:
    QuestMapCollectionSettings() = default;
    QuestMapCollectionSettings(::MapId mapId, std::vector<QuestMapSettings> mapSettings)
        : mapId(mapId), mapSettings(std::move(mapSettings)) {}

    ::MapId MapId() const override { return mapId; }
    // Returns the list owned by this collection without copying it, so it must not be used after
    // the collection is gone.
    const std::vector<QuestMapSettings>& MapSettings() const override { return mapSettings; }

    VELMORA_JSON_RECORD_FIELDS(QuestMapCollectionSettings, VELMORA_JSON_FIELD_NAMED(mapId, "mapId"),
                               VELMORA_JSON_FIELD_NAMED(mapSettings, "quests"))
    bool operator==(const QuestMapCollectionSettings& other) const {
        return std::tie(mapId, mapSettings) == std::tie(other.mapId, other.mapSettings);
    }

private:
    ::MapId mapId = ::MapId::Restaurant1;
    std::vector<QuestMapSettings> mapSettings;
};

/// The quests of every map (remote key "questsSettings").
class QuestManagerSettings : public IRemoteConfigurable<QuestManagerSettings> {
public:
    QuestManagerSettings() = default;
    // Takes the list as given; it neither sorts it nor checks that a map appears once.
    explicit QuestManagerSettings(std::vector<QuestMapCollectionSettings> maps) : maps(std::move(maps)) {}

    const std::vector<QuestMapCollectionSettings>& Maps() const { return maps; }

    VELMORA_JSON_RECORD_FIELDS(QuestManagerSettings, VELMORA_JSON_FIELD_NAMED(maps, "maps"))
    bool operator==(const QuestManagerSettings& other) const { return maps == other.maps; }

private:
    std::vector<QuestMapCollectionSettings> maps;
};

VELMORA_JSON_EXTERN(QuestManagerSettings);
VELMORA_JSON_EXTERN(std::optional<QuestManagerSettings>);
