#pragma once

// Stand-ins for the online services the session builds (the session's analytics counters, the
// play-time clock, reminders and their opt-in popup, the notification permission, cloud save and
// backup) until that subsystem lands. Each keeps only what the session and the map context call, and
// records its making and disposal in the start-up journal.

#include <memory>
#include <vector>

#include "app/session/IGameSettingsModel.h"
#include "app/standins/EconomyStandIns.h"
#include "app/standins/ProcessServices.h"
#include "app/standins/ShellStandIns.h"
#include "app/standins/ShopStandIns.h"
#include "app/standins/StageStandIns.h"
#include "app/standins/StartupJournal.h"
#include "app/startup/IApplicationPauseNotifier.h"
#include "foundation/json/SemanticVersion.h"
#include "persistence/IPersistence.h"
#include "persistence/records/AnalyticsData.h"
#include "persistence/remote_config/interfaces/ILocalNotificationPopupSettings.h"

class ICoroutineRunner;

namespace StandIns {

class ISagaMapManager;

/// The session's analytics counters over the saved analytics record.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
};

class Analytics final : public IAnalytics, public ILocalAdsAnalytics {
public:
    explicit Analytics(AnalyticsData* analytics) { StartupJournal::Record("Analytics"); }
};

/// The play-time clock of the session.
class ISessionTimeModel {
public:
    virtual ~ISessionTimeModel() = default;
    /// Starts the clock's routine.
    virtual void Initialize() = 0;
};

class ISessionTimeModelFactory {
public:
    virtual ~ISessionTimeModelFactory() = default;
    virtual std::unique_ptr<ISessionTimeModel> Create(IAnalytics& analytics, ICoroutineRunner* runner,
                                                      IPersistence& persistence) = 0;
};

class SessionTimeModelFactory final : public ISessionTimeModelFactory {
public:
    std::unique_ptr<ISessionTimeModel> Create(IAnalytics& analytics, ICoroutineRunner* runner,
                                              IPersistence& persistence) override;
};

/// One reminder the device may show.
class ILocalNotifiable {
public:
    virtual ~ILocalNotifiable() = default;
};

struct LocalNotificationFactory {
    /// One energy-restored reminder.
    static std::vector<std::unique_ptr<ILocalNotifiable>> CreateAll(IEnergyModel& energyModel);
};

/// The device reminders.
class ILocalNotificationManager {
public:
    virtual ~ILocalNotificationManager() = default;
    /// Replaces the registered reminders with the settings' list.
    virtual void ResetNotifiables() = 0;
    /// Adds one reminder.
    virtual void RegisterNotifiable(std::unique_ptr<ILocalNotifiable> notifiable) = 0;
    /// Initializes local and push notifications.
    virtual void Initialize() = 0;
    /// When reminders are active, cancels and reschedules every registered one.
    virtual void ScheduleAll() = 0;
    virtual void Dispose() = 0;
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

/// The reminder opt-in popup.
class ILocalNotificationPopupModel {
public:
    virtual ~ILocalNotificationPopupModel() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

class LocalNotificationPopupModel final : public ILocalNotificationPopupModel {
public:
    LocalNotificationPopupModel(IEnergyModel& energy, IStageManagerModel& stageManager,
                                ILocalNotificationPopupSettings& settings, IPopupManagerModel& popupManager,
                                IAnalyticsManager& analyticsManager, IGameSettingsModel& gameSettings) {
        StartupJournal::Record("LocalNotificationPopupModel");
    }
    void Initialize() override { StartupJournal::Record("LocalNotificationPopupModel.Initialize"); }
    void Dispose() override { StartupJournal::Record("LocalNotificationPopupModel.Dispose"); }
};

/// The device's permission to show notifications.
class INotificationPermissionRequestModel {
public:
    virtual ~INotificationPermissionRequestModel() = default;
    /// Asks for the permission; the answer comes through OnResult.
    virtual void AskForPermission() = 0;
    virtual Engine::Event<bool>& OnResult() = 0;
};

struct NotificationPermissionRequestModelFactory {
    static std::unique_ptr<INotificationPermissionRequestModel> Create(ICoroutineRunner* runner);
};

/// The cloud save.
class ICloudSaveModel {
public:
    virtual ~ICloudSaveModel() = default;
};

class CloudSaveManager {
public:
    CloudSaveManager(::User& user, IPersistence& persistence, AppTrackingTransparencyModel& att,
                     INotificationPermissionRequestModel& notificationPermission,
                     FirebaseAuthHandler& firebaseAuth, const SemanticVersion& appVersion,
                     PersistentUIView& persistentUI, IAnalyticsManager& analyticsManager,
                     ISagaMapManager& sagaMapManager) {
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
    CloudBackupManager(ICloudSaveModel& cloudSave, IIAPFulfillmentModel& fulfillmentManager,
                       IPersistence& persistence) {
        StartupJournal::Record("CloudBackupManager");
    }
    void Dispose() { StartupJournal::Record("CloudBackupManager.Dispose"); }
};

}  // namespace StandIns
