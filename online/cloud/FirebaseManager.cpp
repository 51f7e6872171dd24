/*
 * Builds the cloud services over the platform, checks the platform's dependencies and shuts
 * everything down again. The check's answer is handed to the scheduler, which leads to
 * OnCheckEnded; that records the status, initialises the services if the platform is available,
 * and raises the result event. Initialize then starts the refresh timer and the first fetch of the
 * remote settings. Status, checking flag and app pointer are atomic, while the disposed flag is a
 * plain bool and relies on the scheduler bringing the answer to the main thread.
 */
#include "online/cloud/FirebaseManager.h"

#include "common/analytics/IAnalyticsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Routine.h"
#include "foundation/routines/CoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"

namespace {
Engine::Routine FetchTimerRoutine(Quorvane::RemoteConfig::RemoteConfigManager* manager) {
    while (true) {
        // The wait comes before the fetch because Initialize makes the first one itself: fetches
        // fall at about 0, 3600 and 7200 seconds.
        co_yield Engine::WaitForSecondsRealtime{FirebaseManager::SECONDS_TO_UPDATE};
        manager->FetchRemoteConfig();
    }
}
}  // namespace

FirebaseManager::FirebaseManager(Platform::Firebase::FirebaseSim& platform, Services givenServices)
    : platform(platform),
      services(std::move(givenServices)),
      timerRoutine(std::make_unique<UniqueCoroutine>(
          services.runner != nullptr ? services.runner : CoroutineRunner::Instance())),
      userProperties(
          *this,
          [&platform](const std::string& name, const std::string& value) {
              platform.SetUserProperty(name, value);
          },
          services.counters),
      functions(*this,
                [this]() -> Platform::Firebase::FunctionsHost* {
                    // Read at each call, not now: the pointer is null until a check succeeds, and
                    // the functions object gets null as its host until then.
                    auto* checked = app.load();
                    return checked != nullptr ? &checked->Functions() : nullptr;
                }),
      crashlytics(*this, platform.Crashlytics()) {
    if (!services.schedule)
        services.schedule = [](std::function<void()> action) { action(); };
    auto remote = services.remoteConfig;
    // Overrides whatever remote-config service the caller put in the copied settings, so the
    // manager always works on this platform's one.
    remote.remoteConfig = &platform.RemoteConfig();
    remoteConfig = std::make_unique<Quorvane::RemoteConfig::RemoteConfigManager>(*this, std::move(remote));
    notifications =
        std::make_unique<FirebasePushNotification>(*this, dependenciesResult, platform.Messaging(),
                                                   [analytics = services.analytics] { return analytics; });
}

FirebaseManager::~FirebaseManager() {
    Dispose();
}

void FirebaseManager::InitializeFirebase() {
    checking.store(true);
    auto check = platform.CheckAndFixDependenciesAsync();
    std::weak_ptr<Alive> weak = alive;
    // Copied out because the callback may run when the hub, and its services member with it, no
    // longer exists.
    auto schedule = services.schedule;
    // The answer may come on the platform's thread: everything it leads to happens on the main thread.
    // The callback holds the task's state weakly, as the state holds the callback.
    std::weak_ptr<Engine::Task<DependencyStatus>::State> weakState = check.GetState();
    check.OnCompleted([this, weak, schedule, weakState] {
        auto state = weakState.lock();
        if (!state)
            return;
        // The action takes a strong hold on the task's state, so the answer survives until the
        // scheduler runs it. The hub may be destroyed in between, which is why the weak token is
        // tested before any member is touched.
        schedule([this, weak, check = Engine::Task<DependencyStatus>(state)] {
            if (weak.expired())
                return;
            if (check.IsFaulted())
                OnCheckEnded(DependencyStatus::UnavailableOther, check.Exception());
            else
                OnCheckEnded(check.Result(), nullptr);
        });
    });
}

void FirebaseManager::OnCheckEnded(DependencyStatus result, std::exception_ptr failure) {
    if (disposed)
        return;
    // A check that fails to run counts as "other": logged and reported like any unavailable status, and
    // the result event is still raised, so nothing waits for it for ever.
    status.store(result);
    if (result != DependencyStatus::Available) {
        Engine::Debug::LogError(std::string("Failed to fix firebase dependencies. Status=") +
                                Platform::Firebase::DependencyStatusName(result));
        if (failure)
            Engine::Debug::LogException(failure);
        if (services.analytics != nullptr)
            services.analytics->FirebaseModuleFail(result);
    } else {
        // Set before the services are initialised, as the functions object finds its host through
        // this pointer.
        app.store(&platform);
        crashlytics.Initialize();
        auth.Initialize(&platform.Auth());
        functions.Initialize();
        storage.Initialize(&platform.Storage());
    }
    if (services.setCrashMetadata)
        services.setCrashMetadata("firebase_status", Platform::Firebase::DependencyStatusName(result));
    // Cleared before the event, so a listener sees the check as finished, the status stored and,
    // when available, the services ready.
    checking.store(false);
    dependenciesResult.Invoke(result);
    Initialize();
}

void FirebaseManager::Initialize() {
    // Tested again because a listener of the result event may have disposed the hub just before
    // this call.
    if (disposed)
        return;
    if (Available()) {
        platform.SetAnalyticsCollectionEnabled(true);
        platform.SetSessionTimeoutDuration(SessionTimeout);
    }
    timerRoutine->Start(FetchTimerRoutine(remoteConfig.get()));
    remoteConfig->FetchRemoteConfig();
}

void FirebaseManager::Dispose() {
    if (disposed)
        return;
    // Changed first, so Available() already answers false while the services shut down. The timer
    // stops before the remote-config manager is disposed, since its routine calls that manager
    // through a raw pointer.
    status.store(DependencyStatus::UnavailableDisabled);
    timerRoutine->Dispose();
    notifications->Dispose();
    functions.Dispose();
    storage.Dispose();
    auth.Dispose();
    crashlytics.Dispose();
    remoteConfig->Dispose();
    disposed = true;
}
