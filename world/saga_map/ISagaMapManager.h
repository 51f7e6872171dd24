#pragma once

#include "app/session/IDateTimeProvider.h"
#include "engine/core/Event.h"
#include "monetization/IShopModel.h"
#include "world/tutorials/ITutorialModel.h"

class ICoroutineRunner;
class IMapManager;
class IToastModel;
class ILimitedTimeBundleSettings;
class ShopData;
class IStageManagerModel;
class IRestaurantManagerModel;

/// The saga map: the path of stages between the restaurants.
class ISagaMapManager {
public:
    virtual ~ISagaMapManager() = default;
    /// Loads the saga map's scene; the saga map initializes itself once it has loaded.
    virtual void LoadAndInitializeSagaMap() = 0;
    /// Builds the saga map model.
    virtual void CreateModel(ITutorialModel& tutorialModel, IToastModel& toastModel,
                             ILimitedTimeBundleSettings& bundleSettings, ShopData* data,
                             IDateTimeProvider& dateTimeProvider, ICoroutineRunner* runner,
                             IShopModel& shopModel) = 0;
    /// Points the saga map at the active map.
    virtual void UpdateActiveMap(IMapManager& mapManager) = 0;
    virtual void Dispose() = 0;
    /// True while the saga map is shown.
    virtual bool IsOpen() const = 0;
    /// Raised when the saga map starts opening.
    virtual Engine::Event<>& OnSagaMapOpenStarted() = 0;
    /// Raised on the main thread at the end of the post-stage or restaurant-unlock animations, right
    /// before the waiting popups are triggered.
    virtual Engine::Event<>& OnSagaMapAnimationsFinished() = 0;
    /// The session's stage manager.
    virtual IStageManagerModel& StageManager() = 0;
    /// The restaurants' model; null before the saga map model exists.
    virtual IRestaurantManagerModel* RestaurantManager() = 0;
};
