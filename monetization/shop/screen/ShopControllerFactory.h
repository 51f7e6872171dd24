/*
 * Declares the one-call assembly of the shop screen's controller.
 */
#pragma once

#include <memory>

#include "foundation/lazy/ILazy.h"
#include "monetization/shop/screen/ShopController.h"

class IBundleModel;
class IDailyDealsModel;
class IShopHardCurrencyCategoryModel;

/// Builds the shop screen's controller with its three sections.
struct ShopControllerFactory {
    // The caller owns the result. A null waitingFeedback is allowed and means that purchases start
    // without an overlay.
    static std::unique_ptr<ShopController> Create(
        IShopModel& shopModel, ShopView& shopView, IShopHardCurrencyCategoryModel& hardCurrencyCategoryModel,
        IDailyDealsModel& dailyDealsModel, IBundleModel& bundleModel,
        Quorvane::Lazy::ILazy<IIAPWaitingFeedbackUIView>* waitingFeedback);
};
