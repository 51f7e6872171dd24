#pragma once

// Small stand-ins for the process services that later subsystems build (save file, player options,
// remote settings, analytics, the cloud hub, ads, attribution, sign-in). Each keeps only what the
// start-up sequence calls, and records that it was made, so the order can be seen and tested.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "app/session/IGameSettingsModel.h"
#include "persistence/IPersistence.h"
#include "persistence/remote_config/RemoteConfigManager.h"
#include "platform/remote_config/FirebaseManagerSim.h"
#include "platform/remote_config/RemoteConfigSim.h"

class ICoroutineRunner;

/// The names of the services in the order they were made (and other start-up steps).
struct StartupJournal {
    static void Record(const std::string& step);
    static const std::vector<std::string>& Steps();
    static void Clear();
};

class CrashlyticsManager {
public:
    CrashlyticsManager();
    void SetMetadata(const std::string& key, const std::string& value);
    void SetUserId(const std::string& id);
    const std::map<std::string, std::string>& Metadata() const { return metadata; }

private:
    std::map<std::string, std::string> metadata;
};

class AnalyticsManager {
public:
    explicit AnalyticsManager(IPersistence* persistence);
    void PlayTime();
    void Login();
    int PlayTimeReports() const { return playTimeReports; }

private:
    int playTimeReports = 0;
};

/// The cloud hub, as far as remote settings need it: the remote-config service (a local stand-in
/// over the data folder) and its one manager.
class FirebaseManager final : public Platform::Firebase::IFirebaseManager {
public:
    FirebaseManager();
    ~FirebaseManager() override;
    bool Available() const override { return hub.Available(); }
    /// Marks the services available, fetches remote values and fetches again every hour of real time.
    void InitializeFirebase();
    Quorvane::RemoteConfig::RemoteConfigManager& RemoteConfig() { return *remoteConfig; }
    void Dispose();

private:
    Platform::Firebase::FirebaseManagerSim hub{false};
    std::unique_ptr<Platform::Firebase::RemoteConfigSim> service;
    std::unique_ptr<Quorvane::RemoteConfig::RemoteConfigManager> remoteConfig;
    std::unique_ptr<class UniqueCoroutine> timer;
    bool disposed = false;
};

class AppTrackingTransparencyManager {
public:
    AppTrackingTransparencyManager();
    void Dispose();
};

enum class AuthState { Disconnected = 0, Connecting = 1, Connected = 2 };

class User {
public:
    explicit User(IGameSettingsModel* settings);
    Engine::Event<AuthState>& OnFirebaseAuthStateChange() { return authStateChange; }
    std::string FirebaseId() const { return {}; }
    void Dispose();

private:
    Engine::Event<AuthState> authStateChange;
};

class GAManager {
public:
    GAManager();
    void Initialize();
};

class IAdManager {
public:
    virtual ~IAdManager() = default;
    /// Starts initialising the active ad provider; the caller does not wait.
    virtual Engine::Task<> Initialize() = 0;
};

class AdManagerStandIn final : public IAdManager {
public:
    AdManagerStandIn();
    Engine::Task<> Initialize() override;
};

class SingularManager {
public:
    SingularManager();
};

class FacebookManager {
public:
    FacebookManager();
    void Initialize();
};

/// The second attribution wrapper; nothing ever creates it.
class TenjinManager {};
