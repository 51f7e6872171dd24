/*
 * Puts a building on the saga map for each restaurant of the model and relays their level changes
 * through one event. Restaurants come from the model's current list and from its added event, and
 * both paths end in CreateRestaurant. Positions in the controller list must match the model's
 * indexes, because the unlock handler looks controllers up by index.
 */
#include "world/restaurants/RestaurantManagerController.h"

#include "foundation/core/Exceptions.h"
#include "world/restaurants/IRestaurantManagerModel.h"
#include "world/restaurants/IRestaurantManagerView.h"
#include "world/restaurants/IRestaurantView.h"
#include "world/restaurants/IRestaurantViewFactory.h"
#include "world/restaurants/RestaurantController.h"
#include "world/restaurants/RestaurantTransforms.h"

RestaurantManagerController::RestaurantManagerController(IRestaurantManagerModel& model,
                                                         IRestaurantManagerView& view,
                                                         std::unique_ptr<IRestaurantViewFactory> viewFactory)
    : model(model), view(view), viewFactory(std::move(viewFactory)) {}

RestaurantManagerController::~RestaurantManagerController() {
    Dispose();
}

void RestaurantManagerController::Initialize() {
    if (!subscribed) {
        subscribed = true;
        model.OnRestaurantAdded().Add(this, &RestaurantManagerController::CreateRestaurant);
        model.OnRestaurantUnlocked().Add(this, &RestaurantManagerController::HandleRestaurantUnlocked);
    }
    const auto& models = model.Restaurants();
    // Starts after the controllers already built, so a repeated call adds only the missing ones:
    // with 2 built of 5, it creates 2, 3 and 4.
    for (std::size_t i = restaurants.size(); i < models.size(); ++i)
        CreateRestaurant(models[i]);
    // Runs after the buildings exist, so a level change it causes finds their controllers
    // listening.
    model.UpdateNextRestaurant();
}

void RestaurantManagerController::CreateRestaurant(IRestaurantModel* restaurant) {
    const int id = restaurant->RestaurantId();
    const auto& pivots = view.RestaurantPivots();
    // The id picks the pivot, so the view needs one pivot per restaurant id.
    if (id < 0 || id >= static_cast<int>(pivots.size()))
        throw Quorvane::InvalidOperationException("RestaurantId outside of RestaurantPivots length");
    IRestaurantView& building = viewFactory->Create(id, pivots[static_cast<std::size_t>(id)]->ViewPivot());
    building.Initialize();
    auto controller = std::make_unique<RestaurantController>(*restaurant, building);
    controller->OnLevelChange().Add(this, &RestaurantManagerController::RelayLevelChange);
    restaurants.push_back(std::move(controller));
    restaurants.back()->Initialize();
}

// The unlock has already moved the index on, so this refreshes the restaurant after the unlocked
// one. That one has just received the leftover stars and may have gained levels.
void RestaurantManagerController::HandleRestaurantUnlocked() {
    const int next = model.GetNextRestaurantIndex();
    if (next == -1)
        return;
    if (next < 0 || next >= static_cast<int>(restaurants.size())) {
        throw Quorvane::InvalidOperationException("Invalid index " + std::to_string(next) +
                                                  ". Restaurant controller not available");
    }
    restaurants[static_cast<std::size_t>(next)]->UpdateInitialEvolutionState();
}

void RestaurantManagerController::Dispose() {
    // Runs before the subscription check, so the controllers are released even when this object is
    // not subscribed.
    for (auto& controller : restaurants) {
        controller->OnLevelChange().Remove(this, &RestaurantManagerController::RelayLevelChange);
        controller->Dispose();
    }
    restaurants.clear();
    if (!subscribed)
        return;
    subscribed = false;
    model.OnRestaurantAdded().Remove(this, &RestaurantManagerController::CreateRestaurant);
    model.OnRestaurantUnlocked().Remove(this, &RestaurantManagerController::HandleRestaurantUnlocked);
}
