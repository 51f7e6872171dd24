#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "common/analytics/DependencyStatus.h"
#include "common/options/IGameSettingsModel.h"
#include "engine/core/Event.h"
#include "foundation/threading/PendingWork.h"
#include "online/auth/AuthState.h"
#include "online/auth/UserAuthHandler.h"
#include "online/cloud/CloudPersistence.h"
#include "persistence/IPersistence.h"

class FirebaseManager;

/// The application's user: the player's identifiers, the social sign-ins, and the cloud save store, which
/// exists exactly while the cloud session is connected.
class User {
public:
    /// What the user is built over; each must outlive it.
    struct Services {
        FirebaseManager* firebase = nullptr;
        IPersistence* persistence = nullptr;
        Platform::Auth::PlayGamesSim* playGames = nullptr;
        /// The Facebook SDK; null leaves the Facebook sign-in out.
        Platform::Social::FacebookSim* facebook = nullptr;
        std::function<bool()> hasConnection;
        Engine::Event<bool>* connectionStatusChanged = nullptr;
        /// The device's unique identifier, the id of a player without a cloud user.
        std::string deviceUniqueIdentifier;
        ICoroutineRunner* runner = nullptr;
    };

    User(IGameSettingsModel& settings, Services services);
    ~User();
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    /// Raised on the main thread after the cloud session changed and the cloud store was prepared.
    Engine::Event<AuthState>& OnFirebaseAuthStateChange() { return authStateChange; }
    /// The cloud user's id; empty without one.
    std::string FirebaseId() const;
    /// The cloud user's id, else the device's identifier.
    std::string UserId() const;
    UserAuthHandler& AuthHandler() { return *authHandler; }
    /// Refuses new sign-ins; the owner then waits for Idle before it destroys the user and the hub.
    void Close() { authHandler->Close(); }
    /// No sign-in and no cloud transfer is running.
    bool Idle() const { return authHandler->Idle() && cloudWork.Idle(); }
    AuthState FirebaseAuthState() const { return firebaseAuthState.load(); }
    /// The cloud save store; null while the cloud session is not connected.
    std::shared_ptr<::CloudPersistence> CloudPersistence() const;

    void HandleFirebaseInitialization(DependencyStatus status);
    void OnAuthStateChangeHandler(AuthState state);
    void Dispose();

private:
    Services services;
    std::unique_ptr<UserAuthHandler> authHandler;
    std::atomic<AuthState> firebaseAuthState{AuthState::Disconnected};
    mutable std::mutex mutex;
    std::shared_ptr<::CloudPersistence> cloudPersistence;
    // Shared with every store this user makes, also those replaced while their transfers still run.
    Quorvane::Threading::PendingWork cloudWork;
    Engine::Event<AuthState> authStateChange;
    Engine::EventToken dependencyToken = 0;
    Engine::EventToken authToken = 0;
    bool disposed = false;
};
