#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

/// The loading scene: builds the process services, loads "Main", starts the game session and fades
/// out once the first map context is ready.
class LoadingScene final : public Engine::Behaviour {
public:
    static constexpr float MINIMUM_TIME = 2.0f;
    /// The preference that remembers whether a first start saw its remote values arrive (0 or 1).
    static constexpr const char* REMOTE_CONFIG_FETCHED = "RemoteConfigFetched";
    /// Seconds a first start waits for remote values in WaitForRemoteConfig.
    static constexpr float REMOTE_CONFIG_WAIT = 10.0f;
    /// Seconds of real time after which a map context that has not initialized is reported as an error.
    static constexpr float WAIT_TIMEOUT = 30.0f;
    static bool IsLoading() { return isLoading; }
    static bool LoadedOnce() { return loadedOnce; }
    static void ResetForTests() {
        isLoading = false;
        loadedOnce = false;
    }

    /// The version label, and a second label that is hidden at start; set by the scene's content.
    Engine::Weak<Engine::Text> versionLabel;
    Engine::Weak<Engine::Text> meta;

    /// On the very first start with a connection, waits up to REMOTE_CONFIG_WAIT seconds for the first
    /// successful remote-config fetch of the process and notes the outcome in REMOTE_CONFIG_FETCHED; at once
    /// when that preference exists. The loading sequence does not start it.
    static Engine::Routine WaitForRemoteConfig();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Run();
    void HandleGameContextChange();
    void HandleContextInitialized();
    void Finish();
    /// What the loading still waits for, for the timeout's error.
    static std::string WaitingFor();

    bool contextReady = false;
    Engine::EventToken contextChangeToken = 0;
    Engine::EventToken initializedToken = 0;
    static inline bool isLoading = false;
    static inline bool loadedOnce = false;
};
