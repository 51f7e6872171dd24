/*
 * Passes the screen toolkit's requests on to the parts of one game session and keeps none of them.
 * The getters for the click sound, camera, routine host and screen managers first ask whether the
 * session has terminated, and those that reach through another part then check that it exists.
 * Either failure gives null, so callers must be ready for null on each call.
 */
#include "app/session/SessionUIServices.h"

#include "app/session/GameSession.h"
#include "app/session/IApplicationState.h"
#include "app/shell/UIManager.h"
#include "engine/scene/GameObject.h"
#include "foundation/routines/CoroutineRunner.h"
#include "ui/shell/BlackOverlayManager.h"
#include "ui/shell/CloseableUIManager.h"

IButtonClickSoundEffect* SessionUIServices::ButtonClickSound() {
    if (session.Terminated() || session.AudioModel() == nullptr)
        return nullptr;
    return &session.AudioModel()->SFX();
}

ICamera* SessionUIServices::ActiveCamera() {
    if (session.Terminated() || session.CameraManager() == nullptr)
        return nullptr;
    return session.CameraManager()->ActiveCamera();
}

ICoroutineRunner* SessionUIServices::RoutineHost() {
    // Nothing is dereferenced past this check, so a runner that does not exist yet simply comes
    // out as null.
    if (session.Terminated())
        return nullptr;
    return session.CoroutineRunner();
}

ICloseableUIManager* SessionUIServices::CloseableManager() {
    if (session.Terminated() || session.UIManager() == nullptr)
        return nullptr;
    return session.UIManager()->CloseableManager();
}

BlackOverlayManager* SessionUIServices::OverlayManager() {
    if (session.Terminated() || session.UIManager() == nullptr)
        return nullptr;
    return session.UIManager()->OverlayManager();
}

UITagManager* SessionUIServices::TagManager() {
    if (session.Terminated() || session.UIManager() == nullptr)
        return nullptr;
    return &session.UIManager()->TagManager();
}

Engine::Transform* SessionUIServices::SessionRoot() {
    Engine::GameObject* root = session.SessionObject();
    return root != nullptr ? root->GetTransform() : nullptr;
}

bool SessionUIServices::IsQuitting() {
    const IApplicationState* state = session.ApplicationState();
    // Without an application state the session counts as not quitting.
    return state != nullptr && state->IsQuitting();
}

void SessionUIServices::OpenScreen(const std::string& screenId, const std::optional<std::string>& previous) {
    // A missing previous screen is reported as an empty string; without an analytics manager the
    // opening goes unrecorded.
    if (auto* analytics = session.AnalyticsManager())
        analytics->OpenScreen(screenId, previous ? *previous : std::string());
}
