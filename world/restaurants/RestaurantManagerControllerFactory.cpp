/*
 * Wires the manager controller to a view factory over the shared visual database, and throws
 * before building anything if that database is absent.
 */
#include "world/restaurants/RestaurantManagerControllerFactory.h"

#include "foundation/core/Exceptions.h"
#include "world/restaurants/RestaurantManagerController.h"
#include "world/restaurants/RestaurantViewFactory.h"
#include "world/restaurants/RestaurantVisualDatabase.h"

std::unique_ptr<IRestaurantManagerController> RestaurantManagerControllerFactory::Create(
    IRestaurantManagerModel& model, IRestaurantManagerView& view) {
    RestaurantVisualDatabase* database = RestaurantVisualDatabase::Instance();
    // The view factory takes the database by reference, so null has to be ruled out before the
    // dereference below.
    if (database == nullptr) {
        throw Quorvane::InvalidOperationException("The asset " + RestaurantVisualDatabase::ResourcesPath() +
                                                  " is missing.");
    }
    return std::make_unique<RestaurantManagerController>(model, view,
                                                         std::make_unique<RestaurantViewFactory>(*database));
}
