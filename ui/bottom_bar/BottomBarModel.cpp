/*
 * Subscribes to the panels' events and tracks which one is open. Open only passes the request down
 * to the panel; activeElement is set when that panel reports back through HandleElementOpened. A
 * panel opened directly, without going through the bar, is therefore tracked too.
 */
#include "ui/bottom_bar/BottomBarModel.h"

#include <utility>

#include "engine/core/Exceptions.h"

BottomBarModel::BottomBarModel(std::vector<IBottomBarElementModel*> elements)
    : elements(std::move(elements)) {
    // The parameter hides the member and has been moved from, so without this-> the loop would run
    // over an empty vector and subscribe to nothing.
    for (IBottomBarElementModel* element : this->elements) {
        element->OnElementOpened().Add(this, &BottomBarModel::HandleElementOpened);
        element->OnElementClosed().Add(this, &BottomBarModel::HandleElementClosed);
        element->OnOpenRequested().Add(this, &BottomBarModel::HandleOpenRequested);
    }
}

BottomBarModel::~BottomBarModel() {
    if (!disposed)
        Dispose();
}

void BottomBarModel::EvaluateNotifications() {
    for (IBottomBarElementModel* element : elements)
        element->EvaluateNotification();
}

IBottomBarElementModel& BottomBarModel::GetElement(BottomBarElementType type) {
    for (IBottomBarElementModel* element : elements) {
        if (element->Type() == type)
            return *element;
    }
    throw Engine::InvalidOperationException("Sequence contains no matching element");
}

void BottomBarModel::Open(BottomBarElementType type, BottomBarRequestSource source) {
    // The flag is worked out before the panel opens: with nothing open it is true, with a panel
    // already open, even this one, it is false.
    GetElement(type).Open(activeElement == nullptr, source);
}

void BottomBarModel::SetElementInteractable(BottomBarElementType type, bool interactable) {
    GetElement(type).SetInteractable(interactable);
}

void BottomBarModel::SetElementLocked(BottomBarElementType type, bool locked) {
    GetElement(type).SetLocked(locked);
}

void BottomBarModel::Dispose() {
    disposed = true;
    activeElement = nullptr;
    for (IBottomBarElementModel* element : elements) {
        element->OnElementOpened().Remove(this, &BottomBarModel::HandleElementOpened);
        element->OnElementClosed().Remove(this, &BottomBarModel::HandleElementClosed);
        element->OnOpenRequested().Remove(this, &BottomBarModel::HandleOpenRequested);
    }
}

void BottomBarModel::HandleElementOpened(IBottomBarElementModel* element) {
    if (element == activeElement)
        return;
    // The old panel closes while activeElement still points at it, so its close event clears the
    // field; the new panel is stored afterwards.
    if (activeElement != nullptr)
        activeElement->Close();
    activeElement = element;
}

void BottomBarModel::HandleElementClosed(IBottomBarElementModel* element) {
    if (element == activeElement)
        activeElement = nullptr;
}

void BottomBarModel::HandleOpenRequested(BottomBarElementType type, BottomBarRequestSource source) {
    Open(type, source);
}
