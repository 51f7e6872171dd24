/*
 * Owns the building controllers and the factory that makes their views, while the manager model
 * and view are borrowed and must outlive the subscriptions. Listeners subscribe once here instead
 * of to each restaurant, and receive the controller whose level changed.
 */
#pragma once

#include <memory>
#include <vector>

#include "world/restaurants/IRestaurantManagerController.h"

class IRestaurantManagerModel;
class IRestaurantManagerView;
class IRestaurantModel;
class IRestaurantViewFactory;

/// Builds and owns one building and its controller per restaurant.
class RestaurantManagerController final : public IRestaurantManagerController {
public:
    RestaurantManagerController(IRestaurantManagerModel& model, IRestaurantManagerView& view,
                                std::unique_ptr<IRestaurantViewFactory> viewFactory);
    // Defined in the .cpp, where IRestaurantViewFactory is a complete type, as unique_ptr needs in
    // order to delete it.
    ~RestaurantManagerController() override;
    RestaurantManagerController(const RestaurantManagerController&) = delete;
    RestaurantManagerController& operator=(const RestaurantManagerController&) = delete;

    Engine::Event<IRestaurantController*>& OnRestaurantLevelChange() override {
        return restaurantLevelChange;
    }
    void Initialize() override;
    void Dispose() override;
    /// The controllers, in the model's order.
    const std::vector<std::unique_ptr<IRestaurantController>>& Restaurants() const { return restaurants; }

private:
    void CreateRestaurant(IRestaurantModel* restaurant);
    void HandleRestaurantUnlocked();
    void RelayLevelChange(IRestaurantController* controller) { restaurantLevelChange.Invoke(controller); }

    Engine::Event<IRestaurantController*> restaurantLevelChange;
    IRestaurantManagerModel& model;
    IRestaurantManagerView& view;
    std::unique_ptr<IRestaurantViewFactory> viewFactory;
    // Grows in the order restaurants are created and is indexed by the model's next restaurant
    // index, so it must not be reordered.
    std::vector<std::unique_ptr<IRestaurantController>> restaurants;
    bool subscribed = false;
};
