#pragma once

#include <optional>
#include <vector>

#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/records/SettingsEnums.h"

/// One customer group of a wave, in spawn order.
struct GroupSpawnEntrySettings {
    /// Seconds waited before this group is created.
    float Delay = 0;
    /// Customers in the group.
    int GroupSize = 0;
    /// Dishes the group orders from the menu.
    int MenuDishes = 0;
    /// Items the group takes from the appliance counter.
    int CounterDishes = 0;
    MatchColor GroupColor = MatchColor::Neutral;

    VELMORA_JSON_RECORD_FIELDS(GroupSpawnEntrySettings, VELMORA_JSON_FIELD_NAMED(Delay, "delay"),
                               VELMORA_JSON_FIELD_NAMED(GroupSize, "groupSize"),
                               VELMORA_JSON_FIELD_NAMED(GroupColor, "groupColor"),
                               VELMORA_JSON_FIELD_NAMED(MenuDishes, "menuDishes"),
                               VELMORA_JSON_FIELD_NAMED(CounterDishes, "counterDishes"))
    bool operator==(const GroupSpawnEntrySettings&) const = default;
};

/// One wave: its groups in spawn order.
struct WaveEntrySettings {
    /// Labels the wave; not read by the game.
    int WaveId = 0;
    std::vector<GroupSpawnEntrySettings> Groups;

    VELMORA_JSON_RECORD_FIELDS(WaveEntrySettings, VELMORA_JSON_FIELD_NAMED(WaveId, "waveId"),
                               VELMORA_JSON_FIELD_NAMED(Groups, "groups"))
    bool operator==(const WaveEntrySettings&) const = default;
};

/// The waves that serve one stage difficulty; one of them is drawn at random.
struct WavePoolEntrySettings {
    int DifficultyIndex = 0;
    std::vector<WaveEntrySettings> Waves;

    VELMORA_JSON_RECORD_FIELDS(WavePoolEntrySettings,
                               VELMORA_JSON_FIELD_NAMED(DifficultyIndex, "difficultyIndex"),
                               VELMORA_JSON_FIELD_NAMED(Waves, "waves"))
    bool operator==(const WavePoolEntrySettings&) const = default;
};

/// The wave pools of one map.
struct MapWaveSettings {
    ::MapId MapId = ::MapId::Restaurant1;
    std::vector<WavePoolEntrySettings> Pools;

    VELMORA_JSON_RECORD_FIELDS(MapWaveSettings, VELMORA_JSON_FIELD_NAMED(MapId, "mapId"),
                               VELMORA_JSON_FIELD_NAMED(Pools, "pools"))
    bool operator==(const MapWaveSettings&) const = default;
};

/// The customer waves of the game (remote key "wavesBalance"). Every map is played with the first
/// entry of `Maps`.
struct WavesBalanceSettings {
    std::vector<MapWaveSettings> Maps;

    VELMORA_JSON_RECORD_FIELDS(WavesBalanceSettings, VELMORA_JSON_FIELD_NAMED(Maps, "maps"))
    bool operator==(const WavesBalanceSettings&) const = default;
};

VELMORA_JSON_EXTERN(WavesBalanceSettings);
VELMORA_JSON_EXTERN(std::optional<WavesBalanceSettings>);
