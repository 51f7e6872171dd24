/*
 * Runs the tracking pre-prompt between the model and a lazily made view. The model's popup event
 * leads to Enable, which fills in and shows the popup; a click starts the system request through
 * the model and then closes the popup. The subscribed pointer remembers which popup carries the
 * handlers, so they can move when the lazy view yields another one.
 */
#include "monetization/consent/AppTrackingTransparencyController.h"

#include "common/audio/IPopupSoundEffect.h"

namespace Quorvane::ATT {

AppTrackingTransparencyController::AppTrackingTransparencyController(
    AppTrackingTransparencyModel& model, Quorvane::Lazy::ILazy<IAppTrackingTransparencyView>& view,
    IPopupSoundEffect& sound, const AppTrackingTransparencyPopupText& popupText)
    : model(model), view(view), sound(sound), popupText(popupText) {
    // Reading Value would make the popup, so it is read only if one exists; otherwise Enable
    // subscribes at the first show.
    if (view.IsValueCreated())
        SubscribeView(view.Value());
    model.OnPopupShow().Add(this, &AppTrackingTransparencyController::Enable);
}

AppTrackingTransparencyController::~AppTrackingTransparencyController() {
    Dispose();
}

void AppTrackingTransparencyController::Enable() {
    // A view made again after its scene went is a new popup: follow that one.
    if (!view.IsValueCreated() || subscribed != &view.Value())
        SubscribeView(view.Value());
    IAppTrackingTransparencyView& popup = view.Value();
    popup.SetText(popupText.FullText());
    popup.SetActive(true);
    sound.PlayPopup();
}

void AppTrackingTransparencyController::Disable() {
    sound.PlayPopup();
}

void AppTrackingTransparencyController::SetupView() {
    SubscribeView(view.Value());
}

void AppTrackingTransparencyController::SubscribeView(IAppTrackingTransparencyView& popup) {
    // Following the same popup twice would answer each press twice.
    UnsubscribeView();
    popup.OnClick().Add(this, &AppTrackingTransparencyController::HandleClick);
    popup.OnClose().Add(this, &AppTrackingTransparencyController::Disable);
    subscribed = &popup;
}

void AppTrackingTransparencyController::UnsubscribeView() {
    // The remembered popup may no longer exist, so its address is compared first and used only
    // when the view still holds that same object.
    if (subscribed == nullptr || !view.IsValueCreated() || &view.Value() != subscribed) {
        subscribed = nullptr;
        return;
    }
    subscribed->OnClick().Remove(this, &AppTrackingTransparencyController::HandleClick);
    subscribed->OnClose().Remove(this, &AppTrackingTransparencyController::Disable);
    subscribed = nullptr;
}

void AppTrackingTransparencyController::HandleClick() {
    model.ForceAskForPermission();
    if (view.IsValueCreated())
        view.Value().Close();
}

void AppTrackingTransparencyController::Dispose() {
    // The destructor calls Dispose again, and the flag keeps that second call away from a view or
    // model that may be gone by then.
    if (disposed)
        return;
    disposed = true;
    UnsubscribeView();
    model.OnPopupShow().Remove(this, &AppTrackingTransparencyController::Enable);
}

}  // namespace Quorvane::ATT
