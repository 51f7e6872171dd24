#pragma once

#include "engine/core/Event.h"

/// Relays the application's pause (true) and resume (false).
class IPausableSession {
public:
    virtual ~IPausableSession() = default;
    virtual Engine::Event<bool>& OnPause() = 0;
};
