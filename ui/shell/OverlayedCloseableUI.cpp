/*
 * Opens a screen either alone or together with the session's shared overlay.
 */
#include "ui/shell/OverlayedCloseableUI.h"

#include "ui/kit/session/UISessionServices.h"
#include "ui/shell/BlackOverlayManager.h"

void OverlayedCloseableUI::Open() {
    SetActive(true);
}

void OverlayedCloseableUI::Open(bool enableOverlayClose) {
    // The screen is shown first; without a session it simply stays open with no overlay.
    Open();
    IUISessionServices* services = UISessionServices::Current();
    if (services == nullptr)
        return;
    if (BlackOverlayManager* overlay = services->OverlayManager())
        overlay->EnableOverlay(this, enableOverlayClose);
}
