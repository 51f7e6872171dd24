/*
 * Copies the scene's views into the world view's weak references in one go; a field left null in
 * the argument clears the reference held before.
 */
#include "app/map/MapView.h"

void MapView::SetReferences(const References& references) {
    workshop = references.workshop;
    applianceCounter = references.applianceCounter;
    customerCentral = references.customerCentral;
    customerManager = references.customerManager;
    cameraViewContent = references.cameraViewContent;
    orderManager = references.orderManager;
    customerQueue = references.customerQueue;
    playerHelperManager = references.playerHelperManager;
    chainedActionsManager = references.chainedActionsManager;
    waiter = references.waiter;
    trash = references.trash;
}
