#pragma once

class IRestaurantView;
namespace Engine {
class Transform;
}

/// Makes restaurants' buildings.
class IRestaurantViewFactory {
public:
    virtual ~IRestaurantViewFactory() = default;
    /// A building for the restaurant under `parent`.
    virtual IRestaurantView& Create(int restaurantId, Engine::Transform* parent) = 0;
};
