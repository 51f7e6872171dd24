#pragma once

#include "engine/core/Event.h"
#include "engine/ui/RectTransform.h"
#include "ui/bottom_bar/BottomBarElementType.h"

/// The button of one bottom-bar panel: its icon, padlock, locked look, open overlay and badge bounce.
class IBottomBarElementUIView {
public:
    virtual ~IBottomBarElementUIView() = default;

    /// The view's own layout rectangle.
    virtual Engine::RectTransform* RectTransform() const = 0;
    /// Raised when the button is clicked.
    virtual Engine::Event<>& OnClick() = 0;
    /// Starts the icon's bounce when active and the button is interactable and shown; otherwise stops
    /// it and puts the icon back at rest.
    virtual void SetBottomBarNotificationActive(bool active) = 0;
    /// Gives the graphics their default look and enables the button, or the locked look and disables it.
    virtual void SetButtonInteractable(bool interactable) = 0;
    /// Shows the icon of the panel type.
    virtual void SetElementType(BottomBarElementType type) = 0;
    /// Shows or hides the overlay of an open panel.
    virtual void SetOverlayActive(bool active) = 0;
    /// Shows the padlock exactly when locked.
    virtual void SetButtonLocked(bool locked) = 0;
    /// Takes the graphics' current colours as their default look.
    virtual void Initialize() = 0;
    /// Destroys the view's object.
    virtual void Destroy() = 0;
};
