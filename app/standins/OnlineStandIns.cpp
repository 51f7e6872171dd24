#include "app/standins/OnlineStandIns.h"

namespace StandIns {

namespace {

class EnergyRestoredNotification final : public ILocalNotifiable {};

class NotificationPermissionRequestModel final : public INotificationPermissionRequestModel {
public:
    NotificationPermissionRequestModel() { StartupJournal::Record("NotificationPermissionRequestModel"); }
    void AskForPermission() override {
        StartupJournal::Record("NotificationPermissionRequestModel.AskForPermission");
        result.Invoke(true);
    }
    Engine::Event<bool>& OnResult() override { return result; }

private:
    Engine::Event<bool> result;
};

}  // namespace

std::vector<std::unique_ptr<ILocalNotifiable>> LocalNotificationFactory::CreateAll(IEnergyModel&) {
    std::vector<std::unique_ptr<ILocalNotifiable>> all;
    all.push_back(std::make_unique<EnergyRestoredNotification>());
    return all;
}

void LocalNotificationManager::ResetNotifiables() {
    notifiables.clear();
    StartupJournal::Record("LocalNotificationManager.ResetNotifiables");
}

void LocalNotificationManager::RegisterNotifiable(std::unique_ptr<ILocalNotifiable> notifiable) {
    notifiables.push_back(std::move(notifiable));
    StartupJournal::Record("LocalNotificationManager.RegisterNotifiable");
}

std::unique_ptr<ILocalNotificationManager> LocalNotificationManagerFactory::Create(
    IGameSettingsModel&, IApplicationPauseNotifier&, IAnalyticsManager&, IPushNotificationManager&) {
    return std::make_unique<LocalNotificationManager>();
}

std::unique_ptr<INotificationPermissionRequestModel> NotificationPermissionRequestModelFactory::Create(
    ICoroutineRunner*) {
    return std::make_unique<NotificationPermissionRequestModel>();
}

}  // namespace StandIns
