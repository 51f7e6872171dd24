/*
 * Customer elements go under the view's own transform when the container is null.
 */
#include "floor/CustomerManagerUIView.h"

Engine::Transform* CustomerManagerUIView::CustomerUIContainer() const {
    Engine::Transform* set = container.Get();
    return set != nullptr ? set : GetTransform();
}
