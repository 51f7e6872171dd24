/*
 * Carries model events to the view and view clicks back to the model. The constructor subscribes
 * first and then pushes the model's current state into the view, so the two agree from the start.
 * The later handlers that touch the view ask ViewAlive first, while a click touches only the
 * model. Dispose undoes the subscriptions and needs the model to be still alive.
 */
#include "ui/bottom_bar/BottomBarElementUIController.h"

BottomBarElementUIController::BottomBarElementUIController(IBottomBarElementModel& model,
                                                           IBottomBarElementUIView& view)
    : model(model), view(view) {
    if (const auto* object = dynamic_cast<const Engine::Object*>(&view))
        viewLife = object->Life();
    model.OnElementOpened().Add(this, &BottomBarElementUIController::HandleElementOpened);
    model.OnElementClosed().Add(this, &BottomBarElementUIController::HandleElementClosed);
    notificationAvailableToken = model.AddOnNotificationAvailable([this] { HandleNotificationAvailable(); });
    notificationStopToken = model.AddOnNotificationStop([this] { HandleNotificationStop(); });
    model.OnInteractableChange().Add(this, &BottomBarElementUIController::HandleInteractableChange);
    model.OnLockedChange().Add(this, &BottomBarElementUIController::HandleLockedChange);
    view.OnClick().Add(this, &BottomBarElementUIController::HandleClick);

    // Initialize comes before EvaluateButton: BottomBarElementUIView records its default colours
    // there, and a disabled button would otherwise be recoloured before they were known.
    view.Initialize();
    view.SetElementType(model.Type());
    view.SetButtonLocked(model.Locked());
    EvaluateButton();
}

BottomBarElementUIController::~BottomBarElementUIController() {
    if (!disposed)
        Dispose();
}

void BottomBarElementUIController::Dispose() {
    disposed = true;
    model.OnElementOpened().Remove(this, &BottomBarElementUIController::HandleElementOpened);
    model.OnElementClosed().Remove(this, &BottomBarElementUIController::HandleElementClosed);
    model.RemoveOnNotificationAvailable(notificationAvailableToken);
    model.RemoveOnNotificationStop(notificationStopToken);
    notificationAvailableToken = notificationStopToken = 0;
    model.OnInteractableChange().Remove(this, &BottomBarElementUIController::HandleInteractableChange);
    model.OnLockedChange().Remove(this, &BottomBarElementUIController::HandleLockedChange);
    if (ViewAlive())
        view.OnClick().Remove(this, &BottomBarElementUIController::HandleClick);
}

bool BottomBarElementUIController::ViewAlive() const {
    // The shared life record can still be read after the view is gone; a view without one, not
    // being an Engine::Object, counts as alive.
    return !viewLife || !viewLife->destroyed.load();
}

void BottomBarElementUIController::EvaluateButton() {
    // Both flags count: interactable but locked gives a disabled button, and unlocking enables it
    // only if the panel is interactable too.
    view.SetButtonInteractable(model.Interactable() && !model.Locked());
}

void BottomBarElementUIController::HandleElementOpened(IBottomBarElementModel*) {
    if (!ViewAlive())
        return;
    view.SetOverlayActive(true);
    view.SetBottomBarNotificationActive(false);
}

void BottomBarElementUIController::HandleElementClosed(IBottomBarElementModel*) {
    if (ViewAlive())
        view.SetOverlayActive(false);
}

void BottomBarElementUIController::HandleNotificationAvailable() {
    // Dropped while the panel is open; HandleElementClosed does not bring it back.
    if (!model.IsOpen() && ViewAlive())
        view.SetBottomBarNotificationActive(true);
}

void BottomBarElementUIController::HandleNotificationStop() {
    if (ViewAlive())
        view.SetBottomBarNotificationActive(false);
}

void BottomBarElementUIController::HandleInteractableChange(bool) {
    if (ViewAlive())
        EvaluateButton();
}

void BottomBarElementUIController::HandleLockedChange(bool locked) {
    if (!ViewAlive())
        return;
    view.SetButtonLocked(locked);
    EvaluateButton();
}

void BottomBarElementUIController::HandleClick() {
    // An open panel that is not closeable takes the second branch, as a closed one does, and only
    // raises another open request.
    if (model.IsOpen() && model.Closeable())
        model.Close();
    else
        model.RequestOpen(BottomBarRequestSource::BottomBar);
}
