/*
 * Keeps a panel's open, locked, interactable and closeable flags and raises events after writing
 * them, so a listener that queries the model sees the new value.
 */
#include "ui/bottom_bar/BaseBottomBarElementModel.h"

// The old value is not compared: setting the same flag again raises the event again.
void BaseBottomBarElementModel::SetInteractable(bool value) {
    interactable = value;
    interactableChange.Invoke(value);
}

void BaseBottomBarElementModel::SetLocked(bool value) {
    locked = value;
    lockedChange.Invoke(value);
}

void BaseBottomBarElementModel::SetCloseable(bool value) {
    closeable = value;
    closeableChange.Invoke(value);
}

void BaseBottomBarElementModel::RequestOpen(BottomBarRequestSource source) {
    openRequested.Invoke(Type(), source);
}

void BaseBottomBarElementModel::Open(bool animate, BottomBarRequestSource source) {
    // Through the getters, so a subclass that pins them (the placeholder) is never opened.
    if (!Interactable() || Locked())
        return;
    isOpen = true;
    HandleOpen(animate, source);
}

void BaseBottomBarElementModel::Close() {
    HandleClose();
}

void BaseBottomBarElementModel::HandleOpen(bool animate, BottomBarRequestSource) {
    elementOpened.Invoke(this);
    open.Invoke(animate);
}

void BaseBottomBarElementModel::HandleClose() {
    if (!isOpen)
        return;
    // Cleared before the events, so a listener that calls Close again sets off no second round.
    isOpen = false;
    elementClosed.Invoke(this);
    close.Invoke();
}
