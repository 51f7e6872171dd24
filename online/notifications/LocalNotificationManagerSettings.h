/*
 * Carries the reminder limits and the notifiable objects behind a read-only interface. The
 * constructor fills the fields and no method changes them afterwards; LocalNotificationScheduler
 * copies the four numbers when it is constructed.
 */
#pragma once

#include "online/notifications/ILocalNotificationManagerSettings.h"

/// Reminder tuning set once by its constructor.
class LocalNotificationManagerSettings final : public ILocalNotificationManagerSettings {
public:
    // The list is taken by value and moved in, so later changes to the caller's vector do not
    // reach it, while the notifiables themselves stay shared.
    LocalNotificationManagerSettings(float minimumTimeToNotify, float notificationInterval, int startHour,
                                     int endHour,
                                     std::vector<std::shared_ptr<ILocalNotifiable>> localNotifiables)
        : minimumTimeToNotify(minimumTimeToNotify),
          notificationInterval(notificationInterval),
          startHour(startHour),
          endHour(endHour),
          localNotifiables(std::move(localNotifiables)) {}

    // In seconds, as the scheduler converts it.
    float MinimumTimeToNotify() const override { return minimumTimeToNotify; }
    float NotificationInterval() const override { return notificationInterval; }
    int StartHour() const override { return startHour; }
    // The scheduler treats this hour as excluded: with 21, a target at 21:00 is already too late.
    int EndHour() const override { return endHour; }
    // The reference is valid only as long as these settings live.
    const std::vector<std::shared_ptr<ILocalNotifiable>>& LocalNotifiables() const override {
        return localNotifiables;
    }

private:
    float minimumTimeToNotify;
    float notificationInterval;
    int startHour;
    int endHour;
    std::vector<std::shared_ptr<ILocalNotifiable>> localNotifiables;
};
