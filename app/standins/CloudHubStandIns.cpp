/*
 * The constructor wires the hub's services together, and InitializeFirebase then starts them:
 * listeners hear the result, settings are fetched and a routine repeats the fetch. Dispose undoes
 * this once, whether called directly or by the destructor. The user takes its id from the data
 * folder.
 */
#include "app/standins/CloudHubStandIns.h"

#include "app/journal/StartupJournal.h"
#include "app/startup/ApplicationSession.h"
#include "engine/app/Application.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "platform/device/DeviceId.h"

namespace {
Engine::Routine HourlyFetch(Quorvane::RemoteConfig::RemoteConfigManager* manager) {
    while (true) {
        // The wait comes first because InitializeFirebase has just fetched. The raw manager
        // pointer must stay valid while this routine runs.
        co_yield Engine::WaitForSecondsRealtime{3600.0f};
        manager->FetchRemoteConfig();
    }
}
}  // namespace

FirebaseManager::FirebaseManager()
    : service(
          std::make_unique<Platform::Firebase::RemoteConfigSim>(Engine::Application::persistentDataPath())) {
    Quorvane::RemoteConfig::RemoteConfigManager::Services services;
    services.remoteConfig = service.get();
    services.hasConnection = [] {
        auto* verifier = ApplicationSession::GetConnectionVerifier();
        // A null verifier counts as connected.
        return verifier == nullptr || verifier->HasConnection();
    };
    remoteConfig = std::make_unique<Quorvane::RemoteConfig::RemoteConfigManager>(hub, std::move(services));
    messaging = std::make_unique<Platform::Notifications::PushSim>(Engine::Application::persistentDataPath());
    // The lambda looks the analytics up when called, so they need not exist when the hub is built.
    notifications = std::make_unique<FirebasePushNotification>(hub, dependenciesResult, *messaging, [] {
        return static_cast<IAnalyticsManager*>(ApplicationSession::Analytics());
    });
    StartupJournal::Record("FirebaseManager");
}

FirebaseManager::~FirebaseManager() {
    Dispose();
}

void FirebaseManager::InitializeFirebase() {
    // Set before the event, so a listener that asks Available() gets true.
    hub.SetAvailable(true);
    StartupJournal::Record("FirebaseManager.InitializeFirebase");
    dependenciesResult.Invoke(DependencyStatus::Available);
    remoteConfig->FetchRemoteConfig();
    timer = std::make_unique<UniqueCoroutine>(CoroutineRunner::Instance());
    timer->Start(HourlyFetch(remoteConfig.get()));
}

void FirebaseManager::Dispose() {
    if (disposed)
        return;
    disposed = true;
    hub.SetAvailable(false);
    notifications->Dispose();
    // The timer is null if InitializeFirebase never ran. It stops before the manager its routine
    // uses is disposed.
    if (timer)
        timer->Dispose();
    remoteConfig->Dispose();
}

User::User(IGameSettingsModel*)
    : userId(Platform::Device::DeviceId::LoadOrCreate(Engine::Application::persistentDataPath())) {
    StartupJournal::Record("User");
}

void User::Dispose() {}
