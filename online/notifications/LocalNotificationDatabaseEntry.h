#pragma once

#include <string>

#include "common/analytics/LocalNotificationType.h"
#include "foundation/json/JsonRecord.h"

/// One set of reminder texts: the localization terms of a title and a body for one kind of reminder.
class LocalNotificationDatabaseEntry {
public:
    LocalNotificationType NotificationType = LocalNotificationType::Invalid;
    std::string Title;
    std::string Body;
    /// A persistent reminder whose time has passed is shown at once; any other is dropped.
    bool Persistent = false;
    /// Read from the resource; only shown in the text form.
    float ScheduleTime = 0;

    VELMORA_JSON_RECORD(LocalNotificationDatabaseEntry, NotificationType, Title, Body, Persistent,
                        ScheduleTime)
    bool operator==(const LocalNotificationDatabaseEntry&) const = default;
    /// "Type: {0}, Title: {1}, Body: {2}, ScheduleTime: {3}".
    std::string ToString() const;
};
