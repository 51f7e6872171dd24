#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ICloseable;
class OverlayedCloseableUI;

/// The one dimming overlay shared by overlay screens: it sits just below the most recently
/// overlay-opened screen that is still open, and a tap on it runs the screen stack's back operation.
class BlackOverlayManager : public Engine::Behaviour {
public:
    /// Whether a tap on the overlay is accepted.
    bool CloseButtonInteractable() const;
    void SetCloseButtonInteractable(bool value);

    /// Shows the overlay below the screen until the screen closes; the tap on it is accepted when
    /// `enableCloseButton` is true.
    void EnableOverlay(OverlayedCloseableUI* screen, bool enableCloseButton);
    /// The close handler of an overlay screen: moves the overlay below the previous overlay screen,
    /// or hides it under the session's root when none is left. A screen that is no overlay screen
    /// is an InvalidCastException.
    void DisableOverlay(ICloseable* screen);
    /// The back operation of the session's screen stack.
    void Close();

    /// The overlay screens that show the overlay, oldest first.
    const std::vector<Engine::Weak<OverlayedCloseableUI>>& Closeables() const { return closeables; }
    /// The dimming image.
    Engine::Image* Overlay() const { return overlay.Get(); }

    /// Template data: the dimming image and the button over it.
    void SetParts(Engine::Image* overlayImage, Engine::Button* button);

protected:
    /// Binds the button to Close, makes it not interactable and hides the overlay.
    void Awake() override;
    void OnDestroy() override;

private:
    void Reposition(OverlayedCloseableUI& screen);

    Engine::Weak<Engine::Image> overlay;
    Engine::Weak<Engine::Button> closeButton;
    // Weak: a screen may be destroyed before the overlay (a scene's teardown), without closing first.
    std::vector<Engine::Weak<OverlayedCloseableUI>> closeables;
    Engine::EventToken clickToken = 0;
};
