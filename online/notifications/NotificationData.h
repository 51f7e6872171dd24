#pragma once

#include <map>
#include <string>

#include "common/analytics/LocalNotificationType.h"

/// The data of a push message that stands for a local reminder.
struct NotificationData {
    static constexpr const char* IsLocalKey = "isLocal";
    static constexpr const char* NotificationTypeKey = "notificationType";

    NotificationData() = default;
    NotificationData(bool isLocal, LocalNotificationType notificationType)
        : isLocal(isLocal), notificationType(notificationType) {}

    bool IsLocal() const { return isLocal; }
    LocalNotificationType NotificationType() const { return notificationType; }

    /// "isLocal" read as a boolean text (false when it is not one or is missing); "notificationType" read
    /// as a kind's name or number, `EnergyFull` when it is missing or not a kind the game knows.
    static NotificationData FromDictionary(const std::map<std::string, std::string>& dict);
    /// "isLocal" → "True" or "False", "notificationType" → the kind's name.
    std::map<std::string, std::string> ToDictionary() const;
    /// {"isLocal": …, "notificationType": …} with the kind as its number.
    std::string ToJson() const;

private:
    bool isLocal = false;
    LocalNotificationType notificationType = LocalNotificationType::EnergyFull;
};
