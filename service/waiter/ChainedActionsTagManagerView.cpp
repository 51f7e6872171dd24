/*
 * Offers the view's own transform as the parent for tag views.
 */
#include "service/waiter/ChainedActionsTagManagerView.h"

#include "engine/scene/Transform.h"

Engine::Transform* ChainedActionsTagManagerView::TagsParent() const {
    return GetTransform();
}
