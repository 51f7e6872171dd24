#pragma once

#include "app/map/IStaticMapView.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

/// The root of the restaurant's static art in the gameplay scene; holds at most one placed art object.
class StaticMapView final : public Engine::Behaviour, public IStaticMapView {
public:
    /// Destroys the placed art, if any, then places a copy of the template under this view. A missing
    /// template is an IOException, and the view is left empty.
    void UpdateTemplate(const std::string& restaurantTemplate) override;
    /// The placed art; null at first.
    Engine::GameObject* ActiveRestaurant() const { return activeRestaurant.Get(); }

private:
    Engine::Weak<Engine::GameObject> activeRestaurant;
};
