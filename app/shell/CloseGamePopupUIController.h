#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "foundation/lazy/ILazy.h"

class CloseGameModel;
class CloseGamePopupUIView;

/// Opens the close-game popup when the model asks for it and answers its two buttons: accepting
/// closes the popup and leaves the game, rejecting closes the popup.
class CloseGamePopupUIController {
public:
    /// Follows the model's open requests, and the view's buttons when the view exists already. The
    /// model must outlive the controller or its Dispose.
    CloseGamePopupUIController(CloseGameModel& model,
                               std::unique_ptr<Quorvane::Lazy::ILazy<CloseGamePopupUIView>> view);
    ~CloseGamePopupUIController();
    CloseGamePopupUIController(const CloseGamePopupUIController&) = delete;
    CloseGamePopupUIController& operator=(const CloseGamePopupUIController&) = delete;

    /// Makes the popup (and follows it) when it does not exist yet, then opens it.
    void Enable();
    /// The popup's close handler.
    void Disable();
    /// Raised with true once the popup has opened and with false when it has closed, for what must
    /// wait while the player is asked (the narrator's typing).
    Engine::Event<bool>& OnShownChanged() { return shownChanged; }
    /// Follows the popup's buttons and close event.
    void SetupView();
    /// Stops following the popup and the model. Once only.
    void Dispose();

    /// The lazily made popup.
    Quorvane::Lazy::ILazy<CloseGamePopupUIView>& View() const { return *view; }

private:
    void SubscribeView(CloseGamePopupUIView& popup);
    void UnsubscribeView();
    void HandleAccept();
    void HandleReject();

    CloseGameModel& model;
    std::unique_ptr<Quorvane::Lazy::ILazy<CloseGamePopupUIView>> view;
    Engine::Weak<CloseGamePopupUIView> subscribed;
    Engine::EventToken closeToken = 0;
    Engine::Event<bool> shownChanged;
    bool shown = false;
    bool disposed = false;
};
