#pragma once

#include "ui/shell/CloseableUI.h"

/// A screen that can open over the session's shared dimming overlay.
class OverlayedCloseableUI : public CloseableUI {
public:
    /// Whether a tap on the overlay may close this screen, for callers that pass it on.
    virtual bool EnableOverlayClose() const { return enableOverlayClose; }
    virtual void SetEnableOverlayClose(bool value) { enableOverlayClose = value; }
    /// Shows the screen (joining the stack) without the overlay.
    virtual void Open();
    /// Shows the screen, then the session's overlay just below it; a tap on the overlay then runs
    /// the back operation when `enableOverlayClose` is true.
    virtual void Open(bool enableOverlayClose);

private:
    bool enableOverlayClose = true;
};
