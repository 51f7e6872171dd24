/*
 * Nests the wave configuration as value records: maps hold pools, pools hold waves, and waves hold
 * customer groups. Each level owns the vector of the level below and hands it out by const
 * reference, so a reader walks down without copying. The four inner records implement stage
 * interfaces, while the outermost one is the remotely configurable root. Equality runs down the
 * same chain, so a change in a single group makes two whole configurations unequal. A field added
 * to a record has to go into its JSON list and its comparison as well as its constructor.
 */
#pragma once

#include <optional>
#include <tuple>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/IRemoteConfigurable.h"
#include "persistence/remote_config/interfaces/stages/IGroupSpawnEntrySettings.h"
#include "persistence/remote_config/interfaces/stages/IMapWaveSettings.h"
#include "persistence/remote_config/interfaces/stages/IWaveEntrySettings.h"
#include "persistence/remote_config/interfaces/stages/IWavePoolEntrySettings.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// One customer group of a wave, in spawn order.
class GroupSpawnEntrySettings : public IGroupSpawnEntrySettings {
public:
    GroupSpawnEntrySettings() = default;
    // The three counts are neighbouring ints, so swapping two of them still compiles. For example
    // (1.5f, 4, 2, 1, color) means a wait of 1.5 seconds, four customers, two menu dishes and one
    // counter item.
    GroupSpawnEntrySettings(float delay, int groupSize, int menuDishes, int counterDishes,
                            MatchColor groupColor)
        : delay(delay),
          groupSize(groupSize),
          menuDishes(menuDishes),
          counterDishes(counterDishes),
          groupColor(groupColor) {}

    /// Seconds waited before this group is created.
    float Delay() const override { return delay; }
    /// Customers in the group.
    int GroupSize() const override { return groupSize; }
    /// Dishes the group orders from the menu.
    int MenuDishes() const override { return menuDishes; }
    /// Items the group takes from the appliance counter.
    int CounterDishes() const override { return counterDishes; }
    MatchColor GroupColor() const override { return groupColor; }

    // The key strings are the contract with stored JSON: renaming a C++ member is harmless as long
    // as its string stays. The colour comes third here but last in the constructor, so the two
    // lists must not be matched by position.
    VELMORA_JSON_RECORD_FIELDS(GroupSpawnEntrySettings, VELMORA_JSON_FIELD_NAMED(delay, "delay"),
                               VELMORA_JSON_FIELD_NAMED(groupSize, "groupSize"),
                               VELMORA_JSON_FIELD_NAMED(groupColor, "groupColor"),
                               VELMORA_JSON_FIELD_NAMED(menuDishes, "menuDishes"),
                               VELMORA_JSON_FIELD_NAMED(counterDishes, "counterDishes"))
    bool operator==(const GroupSpawnEntrySettings& other) const {
        // Compares the delay exactly, with no tolerance, so delays that differ only by rounding
        // make the groups unequal. Both ties must list the members in the same order.
        return std::tie(delay, groupSize, menuDishes, counterDishes, groupColor) ==
               std::tie(other.delay, other.groupSize, other.menuDishes, other.counterDishes,
                        other.groupColor);
    }

private:
    float delay = 0;
    int groupSize = 0;
    int menuDishes = 0;
    int counterDishes = 0;
    MatchColor groupColor = MatchColor::Neutral;
};

/// One wave: its groups in spawn order.
class WaveEntrySettings : public IWaveEntrySettings {
public:
    WaveEntrySettings() = default;
    // Takes the vector by value and moves it in, so a caller that passes a temporary or a moved
    // vector avoids copying the groups.
    WaveEntrySettings(int waveId, std::vector<GroupSpawnEntrySettings> groups)
        : waveId(waveId), groups(std::move(groups)) {}

    /// Labels the wave; not read by the game.
    int WaveId() const override { return waveId; }
    // The reference points into this record: it must not outlive the record, and keeping a copy
    // means copying the vector.
    const std::vector<GroupSpawnEntrySettings>& Groups() const override { return groups; }

    VELMORA_JSON_RECORD_FIELDS(WaveEntrySettings, VELMORA_JSON_FIELD_NAMED(waveId, "waveId"),
                               VELMORA_JSON_FIELD_NAMED(groups, "groups"))
    bool operator==(const WaveEntrySettings& other) const {
        // Vector equality also checks length and order, so the same groups in another spawn order
        // make a different wave.
        return std::tie(waveId, groups) == std::tie(other.waveId, other.groups);
    }

private:
    int waveId = 0;
    std::vector<GroupSpawnEntrySettings> groups;
};

/// The waves that serve one stage difficulty; one of them is drawn at random.
class WavePoolEntrySettings : public IWavePoolEntrySettings {
public:
    WavePoolEntrySettings() = default;
    WavePoolEntrySettings(int difficultyIndex, std::vector<WaveEntrySettings> waves)
        : difficultyIndex(difficultyIndex), waves(std::move(waves)) {}

    // Zero in a default-built pool, which cannot be told apart from a pool deliberately given
    // index zero.
    int DifficultyIndex() const override { return difficultyIndex; }
    // May be empty, as it is in a default-built pool, so a random draw needs a check that there is
    // something to draw from.
    const std::vector<WaveEntrySettings>& Waves() const override { return waves; }

    VELMORA_JSON_RECORD_FIELDS(WavePoolEntrySettings,
                               VELMORA_JSON_FIELD_NAMED(difficultyIndex, "difficultyIndex"),
                               VELMORA_JSON_FIELD_NAMED(waves, "waves"))
    bool operator==(const WavePoolEntrySettings& other) const {
        return std::tie(difficultyIndex, waves) == std::tie(other.difficultyIndex, other.waves);
    }

private:
    int difficultyIndex = 0;
    std::vector<WaveEntrySettings> waves;
};

/// The wave pools of one map.
class MapWaveSettings : public IMapWaveSettings {
public:
    MapWaveSettings() = default;
    // The leading colons are needed because the method MapId hides the enum of the same name
    // inside this class.
    MapWaveSettings(::MapId mapId, std::vector<WavePoolEntrySettings> pools)
        : mapId(mapId), pools(std::move(pools)) {}

    ::MapId MapId() const override { return mapId; }
    const std::vector<WavePoolEntrySettings>& Pools() const override { return pools; }

    VELMORA_JSON_RECORD_FIELDS(MapWaveSettings, VELMORA_JSON_FIELD_NAMED(mapId, "mapId"),
                               VELMORA_JSON_FIELD_NAMED(pools, "pools"))
    bool operator==(const MapWaveSettings& other) const {
        return std::tie(mapId, pools) == std::tie(other.mapId, other.pools);
    }

private:
    ::MapId mapId = ::MapId::Restaurant1;
    std::vector<WavePoolEntrySettings> pools;
};

/// The customer waves of the game (remote key "wavesBalance"). Every map is played with the first
/// entry of `Maps`.
class WavesBalanceSettings : public IRemoteConfigurable<WavesBalanceSettings> {
public:
    WavesBalanceSettings() = default;
    explicit WavesBalanceSettings(std::vector<MapWaveSettings> maps) : maps(std::move(maps)) {}

    // Empty in a default-built record, so code that takes the first entry has to check for that
    // first.
    const std::vector<MapWaveSettings>& Maps() const { return maps; }

    VELMORA_JSON_RECORD_FIELDS(WavesBalanceSettings, VELMORA_JSON_FIELD_NAMED(maps, "maps"))
    bool operator==(const WavesBalanceSettings& other) const { return maps == other.maps; }

private:
    std::vector<MapWaveSettings> maps;
};

VELMORA_JSON_EXTERN(WavesBalanceSettings);
VELMORA_JSON_EXTERN(std::optional<WavesBalanceSettings>);
