#pragma once

#include <vector>

#include "foundation/json/JsonRecord.h"
#include "online/notifications/LocalNotificationDatabaseEntry.h"

/// Every set of reminder texts of the text resource.
class LocalNotificationSettings {
public:
    std::vector<LocalNotificationDatabaseEntry> LocalNotifications;

    VELMORA_JSON_RECORD(LocalNotificationSettings, LocalNotifications)
    /// Equal when the entries are equal one by one.
    bool operator==(const LocalNotificationSettings&) const = default;
};

VELMORA_JSON_EXTERN(LocalNotificationSettings);
