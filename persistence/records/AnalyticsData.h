#pragma once

#include <chrono>

#include <cstdint>
#include <set>
#include <string>
#include "engine/core/WallClock.h"

#include "foundation/json/JsonRecord.h"
#include "foundation/json/SerializableDateTime.h"

/// The saved analytics counters.
struct AnalyticsData {
    /// Binary date-time (UTC) of the record's creation.
    std::int64_t CreationTime =
        Quorvane::Serialization::SerializableDateTime::ToBinary(Engine::WallClock::Now());
    /// Names of the once-per-player events already sent.
    std::set<std::string> UniqueEvents;
    /// Dishes and counter items handed to customer groups, over every session.
    int TotalOrdersDelivered = 0;

    VELMORA_JSON_RECORD(AnalyticsData, CreationTime, UniqueEvents, TotalOrdersDelivered)
};
