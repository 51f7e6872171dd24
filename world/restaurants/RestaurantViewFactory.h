#pragma once

#include "world/restaurants/IRestaurantViewFactory.h"

class IRestaurantVisualDatabase;

/// Instantiates the database's building template.
class RestaurantViewFactory final : public IRestaurantViewFactory {
public:
    explicit RestaurantViewFactory(IRestaurantVisualDatabase& database) : database(database) {}
    /// An InvalidOperationException when the template is missing or has no RestaurantView.
    IRestaurantView& Create(int restaurantId, Engine::Transform* parent) override;

private:
    IRestaurantVisualDatabase& database;
};
