/*
 * Ties the engine's pause subscription to the component's life, from Awake to OnDestroy;
 * ForcePause finishes raising the first event before the late one.
 */
#include "app/startup/ApplicationPauseNotifier.h"

#include "engine/app/Application.h"

void ApplicationPauseNotifier::Awake() {
    Engine::Application::PauseChanged().Add(this, &ApplicationPauseNotifier::HandlePause);
}

void ApplicationPauseNotifier::OnDestroy() {
    Engine::Application::PauseChanged().Remove(this, &ApplicationPauseNotifier::HandlePause);
}

void ApplicationPauseNotifier::ForcePause(bool pauseStatus) {
    onPause.Invoke(pauseStatus);
    onLatePause.Invoke(pauseStatus);
}
