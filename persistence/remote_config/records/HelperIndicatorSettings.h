#pragma once

#include <optional>
#include <vector>
#include "foundation/json/JsonRecord.h"

/// The idle hints of a range of stages.
struct HelperIndicatorIntervalSettings {
    /// Seconds a situation lasts before its hint shows (the trash hint waits half of it).
    float Duration = 0;
    /// First and last stage index of the range, both included.
    int StartingStage = 0;
    int EndingStage = 0;
    /// The line hint is offered only while fewer groups than this sit at tables.
    int TableClients = 0;

    VELMORA_JSON_RECORD_FIELDS(HelperIndicatorIntervalSettings,
                               VELMORA_JSON_FIELD_NAMED(Duration, "guideTimer"),
                               VELMORA_JSON_FIELD_NAMED(StartingStage, "startingStage"),
                               VELMORA_JSON_FIELD_NAMED(EndingStage, "endingStage"),
                               VELMORA_JSON_FIELD_NAMED(TableClients, "tableClients"))
    bool operator==(const HelperIndicatorIntervalSettings&) const = default;
};

/// The idle hints by stage range (remote key "helperIndicatorSettings"); the first matching range applies.
struct HelperIndicatorSettings {
    std::vector<HelperIndicatorIntervalSettings> Intervals;

    VELMORA_JSON_RECORD_FIELDS(HelperIndicatorSettings,
                               VELMORA_JSON_FIELD_NAMED(Intervals, "helperIndicatorSettings"))
    bool operator==(const HelperIndicatorSettings&) const = default;
};

VELMORA_JSON_EXTERN(HelperIndicatorSettings);
VELMORA_JSON_EXTERN(std::optional<HelperIndicatorSettings>);
