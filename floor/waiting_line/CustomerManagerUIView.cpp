/*
 * Falls back to the view's own transform while no live container is set.
 */
#include "floor/waiting_line/CustomerManagerUIView.h"

Engine::Transform* CustomerManagerUIView::CustomerUIContainer() const {
    Engine::Transform* set = container.Get();
    return set != nullptr ? set : GetTransform();
}
