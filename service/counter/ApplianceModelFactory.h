#pragma once

#include "common/analytics/IAnalyticsManager.h"
#include "floor/orders/IApplianceModelFactory.h"
#include "floor/orders/IOrderProductManagerModel.h"
#include "foundation/routines/ICoroutineRunner.h"

/// Makes counter items of the map's counter products, ready from the moment they exist.
class ApplianceModelFactory final : public IApplianceModelFactory {
public:
    ApplianceModelFactory(IOrderProductManagerModel& productManagerModel, ICoroutineRunner& runner,
                          IAnalyticsManager& analyticsManager)
        : productManagerModel(productManagerModel), runner(runner), analyticsManager(analyticsManager) {}
    /// A count above the number of counter products is an ArgumentOutOfRangeException.
    std::vector<std::unique_ptr<IOrderModel>> CreateAllAppliancesAvailable(int applianceIndex) override;
    /// An id no counter product has is an ArgumentException.
    std::unique_ptr<IOrderModel> CreateAppliance(OrderProductId id) override;
    std::unique_ptr<IOrderModel> CreateRandom(int maxIndex) override;
    IAnalyticsManager& AnalyticsManager() const { return analyticsManager; }

private:
    std::unique_ptr<IOrderModel> Create(IOrderProductModel& product);

    IOrderProductManagerModel& productManagerModel;
    ICoroutineRunner& runner;
    IAnalyticsManager& analyticsManager;
};
