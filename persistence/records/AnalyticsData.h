#pragma once

#include <chrono>
#include <cstdint>
#include <set>
#include <string>

#include "engine/core/WallClock.h"
#include "foundation/json/JsonRecord.h"
#include "foundation/json/SerializableDateTime.h"

/// The play counters of one save.
struct AnalyticsData {
    /// When the record was created (UTC), in the binary date-time form.
    std::int64_t FirstPlayTimeUtcBinary =
        Quorvane::Serialization::SerializableDateTime::ToBinary(Engine::WallClock::Now());
    /// Seconds played over the life of the save.
    std::int64_t TotalTimePlayed = 0;
    /// Seconds played since the play-time clock last started.
    std::int64_t SessionTimePlayed = 0;
    /// Stamped with every counted second.
    std::chrono::system_clock::time_point LastTimePlayedUtc{};
    std::int32_t TotalAdsWatched = 0;
    std::int32_t TotalAdsDismissed = 0;
    std::int32_t ItemsBought = 0;
    std::int32_t IAPBought = 0;
    std::int32_t TimesRequestedReview = 0;
    /// Names of the once-per-save events already sent.
    std::set<std::string> UniqueAnalyticsSent;
    std::int32_t TotalOrdersDelivered = 0;

    /// The keys saves of earlier builds wrote ("creationTime", "uniqueEvents"); read only, and folded
    /// into the fields above by AdoptEarlierKeys.
    std::int64_t CreationTime = 0;
    std::set<std::string> UniqueEvents;

    /// Moves what a save of an earlier build kept under its old keys into the current fields.
    void AdoptEarlierKeys() {
        // A new record stamps its creation at construction, so the earlier key must win whenever a save
        // holds it: only saves of earlier builds write a non-zero "creationTime".
        if (CreationTime != 0)
            FirstPlayTimeUtcBinary = CreationTime;
        CreationTime = 0;
        if (!UniqueEvents.empty()) {
            UniqueAnalyticsSent.merge(UniqueEvents);
            UniqueEvents.clear();
        }
    }

    VELMORA_JSON_RECORD_FIELDS(AnalyticsData, VELMORA_JSON_FIELD(FirstPlayTimeUtcBinary),
                               VELMORA_JSON_FIELD(TotalTimePlayed), VELMORA_JSON_FIELD(SessionTimePlayed),
                               VELMORA_JSON_FIELD(LastTimePlayedUtc), VELMORA_JSON_FIELD(TotalAdsWatched),
                               VELMORA_JSON_FIELD(TotalAdsDismissed), VELMORA_JSON_FIELD(ItemsBought),
                               VELMORA_JSON_FIELD_NAMED(IAPBought, "iapBought"),
                               VELMORA_JSON_FIELD(TimesRequestedReview),
                               VELMORA_JSON_FIELD(UniqueAnalyticsSent),
                               VELMORA_JSON_FIELD(TotalOrdersDelivered), VELMORA_JSON_FIELD(CreationTime),
                               VELMORA_JSON_FIELD_DEFAULT(UniqueEvents, std::set<std::string>{}))
};
