/*
 * Turns the database's building template into a scene object and hands its view the id and the
 * database, leaving Initialize to the caller.
 */
#include "world/restaurants/RestaurantViewFactory.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "foundation/core/Exceptions.h"
#include "world/restaurants/IRestaurantVisualDatabase.h"
#include "world/restaurants/RestaurantView.h"

IRestaurantView& RestaurantViewFactory::Create(int restaurantId, Engine::Transform* parent) {
    const std::string& path = database.GetRestaurantView();
    Engine::GameObject* go = Engine::Resources::Instantiate(path, parent);
    RestaurantView* view = go != nullptr ? go->GetComponent<RestaurantView>() : nullptr;
    if (view == nullptr)
        throw Quorvane::InvalidOperationException("The template \"" + path + "\" has no RestaurantView.");
    // Both have to be set before Initialize, which throws without a database and looks up its
    // animation by this id.
    view->SetId(restaurantId);
    view->SetDatabase(database);
    return *view;
}
