/*
 * Shows and hides the touch layer by switching its object, and sets the back key of the session's
 * stack along with it.
 */
#include "ui/shell/FullscreenRaycastBlocker.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "ui/kit/session/UISessionServices.h"
#include "ui/shell/CloseableUIManager.h"
#include "ui/shell/ICloseableUIManager.h"

void FullscreenRaycastBlocker::Awake() {
    if (auto* canvas = GetComponent<Engine::Canvas>())
        canvas->SetRenderMode(Engine::RenderMode::ScreenSpaceCamera);
    GetGameObject()->SetActive(false);
}

void FullscreenRaycastBlocker::Enable(bool disableBackButton) {
    CloseableUIManager::SetSessionBackKeyHandled(!disableBackButton);
    GetGameObject()->SetActive(true);
}

void FullscreenRaycastBlocker::Disable() {
    // Calls are not counted: a single Disable ends any number of Enable calls.
    CloseableUIManager::SetSessionBackKeyHandled(true);
    GetGameObject()->SetActive(false);
}
