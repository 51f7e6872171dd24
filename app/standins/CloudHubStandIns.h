#pragma once

// Stand-in for the signed-in user: it never signs in. It records its making in the start-up journal.

#include <string>

#include "app/options/IGameSettingsModel.h"
#include "engine/core/Event.h"
#include "online/AuthState.h"
#include "online/UserAuthHandler.h"

class User {
public:
    explicit User(IGameSettingsModel* settings);
    Engine::Event<AuthState>& OnFirebaseAuthStateChange() { return authStateChange; }
    std::string FirebaseId() const { return {}; }
    /// The signed-in user's id, else the device's unique identifier.
    const std::string& UserId() const { return userId; }
    UserAuthHandler& AuthHandler() { return authHandler; }
    void Dispose();

private:
    UserAuthHandler authHandler;
    Engine::Event<AuthState> authStateChange;
    std::string userId;
};
