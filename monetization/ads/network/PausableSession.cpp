/*
 * Relays the engine's pause changes to OnPause; the destructor unsubscribes because the listener
 * captures this.
 */
#include "monetization/ads/network/PausableSession.h"

#include "engine/app/Application.h"

PausableSession::PausableSession() {
    token = Engine::Application::PauseChanged().Add([this](bool paused) { pause.Invoke(paused); });
}

PausableSession::~PausableSession() {
    Engine::Application::PauseChanged().Remove(token);
}
