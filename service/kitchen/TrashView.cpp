/*
 * Reads the bin's and the waiter's positions from live transforms at each call, caching nothing.
 */
#include "service/kitchen/TrashView.h"

Engine::Vector3 TrashView::Position() const {
    return GetTransform()->Position();
}

Engine::Vector3 TrashView::WaiterPosition() const {
    const Engine::Transform* point = waiterPoint.Get();
    return point != nullptr ? point->Position() : Position();
}
