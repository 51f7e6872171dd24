#pragma once

#include <memory>

#include "world/saga_map/ISagaMapModel.h"

class IAnalyticsManager;
class ICoroutineRunner;
class IIAPManagerModel;
class ILimitedTimeBundleSettings;
class IPopupManagerModel;
class IRestaurantManagerSettings;
class ISoundEffectsModel;
class IRestaurantUpgradablesModel;
class IStageManagerModel;
class IToastModel;
class ITutorialModel;
struct LimitedTimeBundleData;
struct RestaurantManagerData;
namespace Quorvane {
class IDateTimeProvider;
}

/// Builds the saga map's model with the restaurant progression it owns.
struct SagaMapModelFactory {
    /// The bundle offers' services.
    struct Bundles {
        LimitedTimeBundleData& data;
        ILimitedTimeBundleSettings& settings;
        ICoroutineRunner* runner;
        Quorvane::IDateTimeProvider& dateTimeProvider;
        IIAPManagerModel& iapManager;
        IPopupManagerModel& popupManager;
    };

    /// Every reference must outlive the model; `data` is changed in place.
    static std::unique_ptr<ISagaMapModel> Create(
        RestaurantManagerData& data, IStageManagerModel& stageManager,
        IRestaurantManagerSettings& restaurantManagerSettings, IAnalyticsManager& analyticsManager,
        IRestaurantUpgradablesModel& upgradableEntityManagerModel, ITutorialModel& tutorial,
        IToastModel& toast, ISoundEffectsModel& sfx, IShopModel& shopModel, const Bundles& bundles);
};
