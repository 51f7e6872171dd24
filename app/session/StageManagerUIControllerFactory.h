#pragma once

#include <memory>

#include "service/screens/StageManagerUIController.h"

class IRestaurantManagerModel;

/// Builds the session's stage screens' controller from the session's services.
struct StageManagerUIControllerFactory {
    /// Takes the offers from the session's rewarded-ad manager, the play cost from its energy model and
    /// the black fade from its scene transitions; the upgrade buttons lock with the restaurant manager.
    static std::unique_ptr<StageManagerUIController> Create(
        IStageManagerMapModel& model, std::shared_ptr<StageManagerUIController::LazyView> view,
        IRestaurantManagerModel& restaurantManager);
};
