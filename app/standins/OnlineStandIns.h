#pragma once

// Stand-ins for the online services the session builds (reminders and their opt-in popup, the notification
// permission, cloud save and backup). Each keeps only what the session and the map context call, and records
// its making and disposal in the start-up journal.

#include <memory>
#include <vector>

#include "app/journal/StartupJournal.h"
#include "app/options/IGameSettingsModel.h"
#include "app/shell/IApplicationPauseNotifier.h"
#include "app/standins/CloudHubStandIns.h"
#include "app/standins/ConsentStandIns.h"
#include "app/standins/EconomyStandIns.h"
#include "app/standins/ShellStandIns.h"
#include "app/standins/ShopStandIns.h"
#include "app/standins/StageStandIns.h"
#include "economy/energy/IEnergyModel.h"
#include "foundation/json/SemanticVersion.h"
#include "monetization/IIAPFulfillmentModel.h"
#include "monetization/ILocalAdsAnalytics.h"
#include "online/FirebaseAuthHandler.h"
#include "online/IAnalytics.h"
#include "online/IAnalyticsManager.h"
#include "online/ICloudSaveModel.h"
#include "online/ILocalNotifiable.h"
#include "online/ILocalNotificationManager.h"
#include "online/ILocalNotificationPopupModel.h"
#include "online/INotificationPermissionRequestModel.h"
#include "online/IPushNotificationManager.h"
#include "persistence/IPersistence.h"
#include "persistence/records/AnalyticsData.h"
#include "persistence/remote_config/interfaces/ILocalNotificationPopupSettings.h"
#include "service/IStageManagerModel.h"
#include "world/saga_map/ISagaMapManager.h"

class ICoroutineRunner;

namespace StandIns {

struct LocalNotificationFactory {
    /// One energy-restored reminder.
    static std::vector<std::unique_ptr<ILocalNotifiable>> CreateAll(IEnergyModel& energyModel);
};

class LocalNotificationManager final : public ILocalNotificationManager {
public:
    LocalNotificationManager() { StartupJournal::Record("LocalNotificationManager"); }
    void ResetNotifiables() override;
    void RegisterNotifiable(std::unique_ptr<ILocalNotifiable> notifiable) override;
    void Initialize() override { StartupJournal::Record("LocalNotificationManager.Initialize"); }
    void ScheduleAll() override { ++schedules; }
    void Dispose() override { StartupJournal::Record("LocalNotificationManager.Dispose"); }
    /// How many reminders are registered, and how often ScheduleAll ran.
    int Registered() const { return static_cast<int>(notifiables.size()); }
    int Schedules() const { return schedules; }

private:
    std::vector<std::unique_ptr<ILocalNotifiable>> notifiables;
    int schedules = 0;
};

struct LocalNotificationManagerFactory {
    static std::unique_ptr<ILocalNotificationManager> Create(IGameSettingsModel& gameSettings,
                                                             IApplicationPauseNotifier& pauseNotifier,
                                                             IAnalyticsManager& analytics,
                                                             IPushNotificationManager& pushNotifications);
};

class LocalNotificationPopupModel final : public ILocalNotificationPopupModel {
public:
    LocalNotificationPopupModel(IEnergyModel& /*energy*/, IStageManagerModel& /*stageManager*/,
                                ILocalNotificationPopupSettings& /*settings*/,
                                IPopupManagerModel& /*popupManager*/, IAnalyticsManager& /*analyticsManager*/,
                                IGameSettingsModel& /*gameSettings*/) {
        StartupJournal::Record("LocalNotificationPopupModel");
    }
    void Initialize() override { StartupJournal::Record("LocalNotificationPopupModel.Initialize"); }
    void Dispose() override { StartupJournal::Record("LocalNotificationPopupModel.Dispose"); }
};

struct NotificationPermissionRequestModelFactory {
    static std::unique_ptr<INotificationPermissionRequestModel> Create(ICoroutineRunner* runner);
};

class CloudSaveManager {
public:
    CloudSaveManager(::User& /*user*/, IPersistence& /*persistence*/, AppTrackingTransparencyModel& /*att*/,
                     INotificationPermissionRequestModel& /*notificationPermission*/,
                     FirebaseAuthHandler& /*firebaseAuth*/, const SemanticVersion& /*appVersion*/,
                     PersistentUIView& /*persistentUI*/, IAnalyticsManager& /*analyticsManager*/,
                     ISagaMapManager& /*sagaMapManager*/) {
        StartupJournal::Record("CloudSaveManager");
    }
    ICloudSaveModel& Model() { return model; }
    void Dispose() { StartupJournal::Record("CloudSaveManager.Dispose"); }

private:
    class CloudSaveModel final : public ICloudSaveModel {};
    CloudSaveModel model;
};

/// Keeps a backup of the save around cloud conflicts and purchases.
class CloudBackupManager {
public:
    CloudBackupManager(ICloudSaveModel& /*cloudSave*/, IIAPFulfillmentModel& /*fulfillmentManager*/,
                       IPersistence& /*persistence*/) {
        StartupJournal::Record("CloudBackupManager");
    }
    void Dispose() { StartupJournal::Record("CloudBackupManager.Dispose"); }
};

}  // namespace StandIns
