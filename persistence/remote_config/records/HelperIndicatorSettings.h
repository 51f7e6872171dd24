#pragma once

#include <optional>
#include <tuple>
#include <vector>
#include "foundation/json/JsonRecord.h"
#include "persistence/remote_config/interfaces/IRemoteConfigurable.h"
#include "persistence/remote_config/interfaces/restaurant/IHelperIndicatorIntervalSettings.h"

/// The idle hints of a range of stages.
class HelperIndicatorIntervalSettings : public IHelperIndicatorIntervalSettings {
public:
    HelperIndicatorIntervalSettings() = default;
    HelperIndicatorIntervalSettings(float duration, int startingStage, int endingStage, int tableClients)
        : duration(duration),
          startingStage(startingStage),
          endingStage(endingStage),
          tableClients(tableClients) {}

    /// Seconds a situation lasts before its hint shows (the trash hint waits half of it).
    float Duration() const override { return duration; }
    /// First and last stage index of the range, both included.
    int StartingStage() const override { return startingStage; }
    int EndingStage() const override { return endingStage; }
    /// The line hint is offered only while fewer groups than this sit at tables.
    int TableClients() const override { return tableClients; }

    VELMORA_JSON_RECORD_FIELDS(HelperIndicatorIntervalSettings,
                               VELMORA_JSON_FIELD_NAMED(duration, "guideTimer"),
                               VELMORA_JSON_FIELD_NAMED(startingStage, "startingStage"),
                               VELMORA_JSON_FIELD_NAMED(endingStage, "endingStage"),
                               VELMORA_JSON_FIELD_NAMED(tableClients, "tableClients"))
    bool operator==(const HelperIndicatorIntervalSettings& other) const {
        return std::tie(duration, startingStage, endingStage, tableClients) ==
               std::tie(other.duration, other.startingStage, other.endingStage, other.tableClients);
    }

private:
    float duration = 0;
    int startingStage = 0;
    int endingStage = 0;
    int tableClients = 0;
};

/// The idle hints by stage range (remote key "helperIndicatorSettings"); the first matching range applies.
class HelperIndicatorSettings : public IRemoteConfigurable<HelperIndicatorSettings> {
public:
    HelperIndicatorSettings() = default;
    explicit HelperIndicatorSettings(std::vector<HelperIndicatorIntervalSettings> intervals)
        : intervals(std::move(intervals)) {}

    const std::vector<HelperIndicatorIntervalSettings>& Intervals() const { return intervals; }

    VELMORA_JSON_RECORD_FIELDS(HelperIndicatorSettings,
                               VELMORA_JSON_FIELD_NAMED(intervals, "helperIndicatorSettings"))
    bool operator==(const HelperIndicatorSettings& other) const { return intervals == other.intervals; }

private:
    std::vector<HelperIndicatorIntervalSettings> intervals;
};

VELMORA_JSON_EXTERN(HelperIndicatorSettings);
VELMORA_JSON_EXTERN(std::optional<HelperIndicatorSettings>);
