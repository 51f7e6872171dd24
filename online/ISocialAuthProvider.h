#pragma once

#include "engine/core/Event.h"
#include "online/AuthState.h"

/// The platform account sign-in as its listeners see it.
class ISocialAuthProvider {
public:
    virtual ~ISocialAuthProvider() = default;
    /// The state is Connected.
    virtual bool Authenticated() const = 0;
    virtual Engine::Event<AuthState>& OnStateChange() = 0;
};
