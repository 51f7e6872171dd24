#pragma once

/// The templates of the screen shell: the screen stack, the shared overlay, the input blocker, the
/// popups' canvas and the three generic popups.
class ShellTemplates {
public:
    /// Registers "UI/CloseableUIManager", "OverlayManager", "UI/FullscreenRaycastBlocker",
    /// "Popups/PopupManager", "Popups/SimplePopup", "Popups/AlertPopup" and
    /// "Popups/ConfirmationPopup" (replacing earlier registrations).
    static void Register();

    /// The sorting order of the input blocker's canvas: above every other screen canvas.
};
