#pragma once

#include <chrono>
#include <map>
#include <set>

#include "foundation/json/JsonConverter.h"
#include "foundation/json/JsonRecord.h"

/// The saved state of one quest's progress tracker.
struct QuestTrackerData {
    using TimePoint = std::chrono::system_clock::time_point;

    /// The quest.
    int Id = 0;
    /// What the counting trackers have added up so far.
    float Progress = 0;
    /// When progress tracking first started; the zero instant until then.
    TimePoint StartTimeUtc{};
    /// When the quest was completed by force; the zero instant while it was not.
    TimePoint CompleteTimeUtc{};

    QuestTrackerData() = default;
    explicit QuestTrackerData(int id) : Id(id) {}

    VELMORA_JSON_RECORD(QuestTrackerData, Id, Progress, StartTimeUtc, CompleteTimeUtc)
};

/// The saved quests of a map: which were claimed, shown and completed, and every tracker's state.
struct QuestProgressData {
    std::set<int> ClaimedQuestsIds;
    /// The visible quests when last evaluated, ascending.
    std::set<int> VisibleQuestIds;
    /// Quests that reached completion at least once.
    std::set<int> CompletedQuestsIds;
    /// By quest id, every quest that ever had a tracker.
    std::map<int, QuestTrackerData> TrackersData;

    VELMORA_JSON_RECORD(QuestProgressData, ClaimedQuestsIds, VisibleQuestIds, CompletedQuestsIds,
                        TrackersData)
};

/// Older saves kept the claimed quests under "completedQuestIds": that key is read into the claimed set,
/// and "claimedQuestsIds", where present, replaces it.
template <>
struct Quorvane::Serialization::Json::JsonConverter<QuestProgressData> {
    static Value Write(const QuestProgressData& value);
    static QuestProgressData Read(const Value& json);
    static bool IsDefault(const QuestProgressData&) { return false; }
};
