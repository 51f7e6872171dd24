/*
 * Declares the single call that wires up a reminder manager, so that callers need to supply only
 * the session's services.
 */
#pragma once

#include <memory>

#include "common/analytics/IAnalyticsManager.h"
#include "common/options/IGameSettingsModel.h"
#include "common/shell/IApplicationPauseNotifier.h"
#include "online/notifications/ILocalNotificationManager.h"
#include "online/notifications/IPushNotificationManager.h"

/// Builds the session's reminders over the device's platform.
struct LocalNotificationManagerFactory {
    // The caller owns the result. The manager keeps references to the settings model, analytics
    // and push messages, so these must outlive it.
    static std::unique_ptr<ILocalNotificationManager> Create(IGameSettingsModel& gameSettings,
                                                             IApplicationPauseNotifier& pauseNotifier,
                                                             IAnalyticsManager& analytics,
                                                             IPushNotificationManager& pushNotifications);
};
