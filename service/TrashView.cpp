/*
 * Reads the bin's world position from its transform on each call.
 */
#include "service/TrashView.h"

#include "engine/scene/Transform.h"

Engine::Vector3 TrashView::Position() const {
    return GetTransform()->Position();
}
