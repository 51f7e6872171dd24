/*
 * Looks up the shared visual database and builds the progress widget's controller around it,
 * handing the caller sole ownership.
 */
#include "world/restaurants/RestaurantManagerUIControllerFactory.h"

#include "foundation/core/Exceptions.h"
#include "world/restaurants/RestaurantManagerUIController.h"
#include "world/restaurants/RestaurantVisualDatabase.h"

std::unique_ptr<IRestaurantManagerUIController> RestaurantManagerUIControllerFactory::Create(
    IRestaurantManagerModel& model, IRestaurantManagerView& view, IRestaurantManagerUIView& uiView,
    IStageManagerModel& stageManager, UIParticles* stageStarParticles, ISoundEffectsModel& sfx,
    Engine::Camera* camera, IUpgradableEntityManagerModel& upgradableEntityManager) {
    RestaurantVisualDatabase* database = RestaurantVisualDatabase::Instance();
    // Checked before the controller is built, so a missing asset ends Create with an exception
    // that names its path, and no controller made here holds a null database.
    if (database == nullptr) {
        throw Quorvane::InvalidOperationException("The asset " + RestaurantVisualDatabase::ResourcesPath() +
                                                  " is missing.");
    }
    // The controller keeps the models by reference, so they must outlive it.
    return std::make_unique<RestaurantManagerUIController>(model, view, uiView, stageManager,
                                                           stageStarParticles, sfx, camera, database,
                                                           upgradableEntityManager);
}
