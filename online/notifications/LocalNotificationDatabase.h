#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/providers/IRandomProvider.h"
#include "online/notifications/LocalNotificationSettings.h"

/// The reminder texts of the text resource "LocalNotifications/local-notifications", read and parsed
/// once, on first use, for the life of the process.
class LocalNotificationDatabase {
public:
    static constexpr const char* Path = "LocalNotifications/local-notifications";

    /// A database over the given texts (tests, tools).
    explicit LocalNotificationDatabase(LocalNotificationSettings settings) : settings(std::move(settings)) {}

    /// The process's database. Throws InvalidOperationException naming the resource when it is missing
    /// or cannot be read (asked again at the next use).
    static LocalNotificationDatabase& Instance();

    const std::vector<LocalNotificationDatabaseEntry>& LocalNotifications() const {
        return settings.LocalNotifications;
    }
    const LocalNotificationSettings& Settings() const { return settings; }

    /// One of the entries of the kind, picked uniformly (a single one without drawing). Throws
    /// ArgumentOutOfRangeException "Collection needs at least one entry to call Random()" when the
    /// resource has none of that kind.
    LocalNotificationDatabaseEntry GetRandomNotificationByType(
        LocalNotificationType type, Quorvane::IRandomProvider* random = nullptr) const;

private:
    LocalNotificationSettings settings;
};
