#include "app/map/StaticMapView.h"

#include "engine/resources/Resources.h"

void StaticMapView::UpdateTemplate(const std::string& restaurantTemplate) {
    if (auto* placed = activeRestaurant.Get()) {
        // Gone from the hierarchy at once, so that the new art is the only one found there.
        Engine::GameObject::DestroyImmediate(placed);
    }
    activeRestaurant.Reset();
    activeRestaurant = Engine::Resources::Instantiate(restaurantTemplate, GetTransform());
}
