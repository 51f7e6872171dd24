#pragma once

#include <memory>

#include "monetization/shop/bundles/IBundleModel.h"

class ICoroutineRunner;
class IIAPManagerModel;
class ILimitedTimeBundleSettings;
class IPopupManagerModel;
class IShopModel;
class IStageManagerModel;
namespace Quorvane {
class IDateTimeProvider;
}

/// Builds the bundle offers over the saved bundle state.
struct BundleModelFactory {
    /// Every reference must outlive the model; the runner may be null.
    static std::unique_ptr<IBundleModel> Create(LimitedTimeBundleData& data,
                                                ILimitedTimeBundleSettings& bundleSettings,
                                                IStageManagerModel& stageManager, ICoroutineRunner* runner,
                                                Quorvane::IDateTimeProvider& dateTimeProvider,
                                                IIAPManagerModel& iapManager,
                                                IPopupManagerModel& popupManager, IShopModel& shopModel);
};
