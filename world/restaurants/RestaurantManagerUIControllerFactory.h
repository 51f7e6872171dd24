/*
 * Declares the single entry point that joins the map's models and views into a controller, so
 * callers need to know only the interface type.
 */
#pragma once

#include <memory>

class IRestaurantManagerModel;
class IRestaurantManagerUIController;
class IRestaurantManagerUIView;
class IRestaurantManagerView;
class ISoundEffectsModel;
class IStageManagerModel;
class IUpgradableEntityManagerModel;
class UIParticles;
namespace Engine {
class Camera;
}

/// Makes the progress widget's controller over the asset "Databases/RestaurantVisualDatabase".
struct RestaurantManagerUIControllerFactory {
    // Throws when the database asset is missing, so the result is never null. Calling Initialize
    // is left to the caller.
    static std::unique_ptr<IRestaurantManagerUIController> Create(
        IRestaurantManagerModel& model, IRestaurantManagerView& view, IRestaurantManagerUIView& uiView,
        IStageManagerModel& stageManager, UIParticles* stageStarParticles, ISoundEffectsModel& sfx,
        Engine::Camera* camera, IUpgradableEntityManagerModel& upgradableEntityManager);
};
