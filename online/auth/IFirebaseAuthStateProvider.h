#pragma once

#include <string>

#include "engine/core/Event.h"
#include "online/auth/AuthState.h"

/// The cloud session as the settings screen and the cloud save see it.
class IFirebaseAuthStateProvider {
public:
    virtual ~IFirebaseAuthStateProvider() = default;
    /// The cloud user's id; empty when no cloud user is signed in.
    virtual std::string FirebaseId() const = 0;
    virtual AuthState State() const = 0;
    /// Raised on the main thread after the state changed.
    virtual Engine::Event<AuthState>& OnAuthStateChange() = 0;
};
