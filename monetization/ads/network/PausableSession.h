#pragma once

#include "engine/core/Event.h"
#include "monetization/ads/network/IPausableSession.h"

/// Raises OnPause with the engine's pause flag whenever the application is paused or resumed.
class PausableSession final : public IPausableSession {
public:
    PausableSession();
    ~PausableSession() override;
    Engine::Event<bool>& OnPause() override { return pause; }

private:
    Engine::EventToken token = 0;
    Engine::Event<bool> pause;
};
