/*
 * Turns the model's open request into an open popup, and the popup's clicks back into actions. A
 * request reaches Enable, which makes and follows the popup if needed. A click closes the popup,
 * whose close event ends in Disable, and accepting also tells the model to quit. The shown flag
 * keeps shownChanged to real changes.
 */
#include "app/shell/CloseGamePopupUIController.h"

#include "app/shell/CloseGameModel.h"
#include "app/shell/CloseGamePopupUIView.h"

CloseGamePopupUIController::CloseGamePopupUIController(
    CloseGameModel& model, std::unique_ptr<Quorvane::Lazy::ILazy<CloseGamePopupUIView>> view)
    : model(model), view(std::move(view)) {
    // Value() would make a popup that does not exist yet, so only an existing one is followed
    // here; Enable follows the rest.
    if (this->view->IsValueCreated())
        SubscribeView(this->view->Value());
    model.OnPopupOpenRequested().Add(this, &CloseGamePopupUIController::Enable);
}

CloseGamePopupUIController::~CloseGamePopupUIController() {
    Dispose();
}

void CloseGamePopupUIController::Enable() {
    if (!view->IsValueCreated())
        SubscribeView(view->Value());
    view->Value().Open();
    // A repeated request while shown raises nothing, nor does an Open that leaves the popup
    // closed.
    if (!shown && view->Value().IsOpen()) {
        shown = true;
        shownChanged.Invoke(true);
    }
}

void CloseGamePopupUIController::Disable() {
    if (!shown)
        return;
    shown = false;
    shownChanged.Invoke(false);
}

void CloseGamePopupUIController::SetupView() {
    SubscribeView(view->Value());
}

void CloseGamePopupUIController::SubscribeView(CloseGamePopupUIView& popup) {
    // Following the same popup twice would answer each click twice.
    UnsubscribeView();
    popup.OnAcceptClick().Add(this, &CloseGamePopupUIController::HandleAccept);
    popup.OnRejectClick().Add(this, &CloseGamePopupUIController::HandleReject);
    // A lambda cannot be named again for removal, so its token is kept for UnsubscribeView.
    closeToken = popup.OnClose().Add([this] { Disable(); });
    subscribed = &popup;
}

void CloseGamePopupUIController::UnsubscribeView() {
    CloseGamePopupUIView* popup = subscribed.Get();
    subscribed.Reset();
    if (popup == nullptr)
        return;
    popup->OnAcceptClick().Remove(this, &CloseGamePopupUIController::HandleAccept);
    popup->OnRejectClick().Remove(this, &CloseGamePopupUIController::HandleReject);
    popup->OnClose().Remove(closeToken);
}

void CloseGamePopupUIController::HandleAccept() {
    if (CloseGamePopupUIView* popup = subscribed.Get())
        popup->Close();
    // Runs even when the popup is gone; closing comes first so that the question is not left open
    // in a session that keeps running.
    model.QuitGame();
}

void CloseGamePopupUIController::HandleReject() {
    if (CloseGamePopupUIView* popup = subscribed.Get())
        popup->Close();
}

void CloseGamePopupUIController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    UnsubscribeView();
    model.OnPopupOpenRequested().Remove(this, &CloseGamePopupUIController::Enable);
}
