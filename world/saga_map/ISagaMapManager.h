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

/// The saga map: the path of stages between the restaurants.
class ISagaMapManager {
public:
    virtual ~ISagaMapManager() = default;
    /// Raised while opening, after the scene is shown.
    virtual Engine::Event<>& OnSagaMapOpenStarted() = 0;
    /// Raised when the map's sequence after an opening has finished.
    virtual Engine::Event<>& OnSagaMapAnimationsFinished() = 0;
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
};
