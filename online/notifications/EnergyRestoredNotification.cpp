/*
 * Builds the energy-full reminder: checks that energy is missing, picks a random text, then turns
 * the time to full energy into a delay.
 */
#include "online/notifications/EnergyRestoredNotification.h"

#include "online/notifications/NotificationUtils.h"

bool EnergyRestoredNotification::CanNotify() const {
    return !energyModel.HasMaxEnergy();
}

ILocalNotifiable::TimeSpan EnergyRestoredNotification::GetNotificationTime(TimeSpan notificationTime,
                                                                           bool persistent) const {
    return NotificationUtils::GetSafeTimeSpan(notificationTime, persistent);
}

std::pair<LocalNotificationInfo, std::optional<LocalNotificationDatabaseEntry>>
EnergyRestoredNotification::GetNotification() const {
    if (!CanNotify())
        return {LocalNotificationInfo{TimeSpan::zero(), notificationType}, std::nullopt};
    const LocalNotificationDatabase& texts =
        database != nullptr ? *database : LocalNotificationDatabase::Instance();
    // The entry is picked before the delay is worked out, because its Persistent flag goes into
    // GetSafeTimeSpan along with the energy model's time.
    LocalNotificationDatabaseEntry entry = texts.GetRandomNotificationByType(notificationType);
    const TimeSpan delay = GetNotificationTime(energyModel.GetTimeToFullEnergy(), entry.Persistent);
    return {LocalNotificationInfo{delay, notificationType}, std::move(entry)};
}
