/*
 * Keeps references to the services a customer group needs, so that callers supply just a colour, a
 * spawn order and, if they wish, different balance settings. Creation hands those references on to
 * the model, and the caller becomes the sole owner of the returned group. The factory itself
 * tracks none of the groups it has made.
 */
#pragma once

#include "common/analytics/IAnalytics.h"
#include "common/analytics/IAnalyticsManager.h"
#include "floor/customers/ICustomerModelFactory.h"
#include "floor/groups/ICustomerGroupModelFactory.h"
#include "floor/orders/IOrderManagerModel.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "persistence/remote_config/interfaces/restaurant/ICustomerGroupSettings.h"
#include "persistence/remote_config/interfaces/restaurant/IFastServiceSettings.h"

/// Makes the groups of a map with the shared game clock; ids come from one counter of the process.
class CustomerGroupModelFactory final : public ICustomerGroupModelFactory {
public:
    /// Everything given must outlive the groups.
    CustomerGroupModelFactory(const ICustomerGroupSettings& settings,
                              const IGeneralBalanceSettings& generalBalanceSettings,
                              IFastServiceSettings& fastServiceSettings, ICoroutineRunner& runner,
                              IOrderManagerModel& orderManager, ICustomerModelFactory& customerFactory,
                              IAnalyticsManager& analyticsManager, IAnalytics& analytics)
        : settings(settings),
          generalBalanceSettings(generalBalanceSettings),
          fastServiceSettings(fastServiceSettings),
          runner(runner),
          orderManager(orderManager),
          customerFactory(customerFactory),
          analyticsManager(analyticsManager),
          analytics(analytics) {}
    std::unique_ptr<ICustomerGroupModel> Create(MatchColor color, int spawnedOrder) override;
    // The model keeps customSettings by reference, so the object must live as long as the group; a
    // temporary passed here would dangle once the call has ended. The other settings still come
    // from the factory.
    std::unique_ptr<ICustomerGroupModel> Create(MatchColor color, int spawnedOrder,
                                                const IGeneralBalanceSettings& customSettings) override;

private:
    // These are references, so the factory owns none of them and can't be assigned to another
    // factory.
    const ICustomerGroupSettings& settings;
    const IGeneralBalanceSettings& generalBalanceSettings;
    IFastServiceSettings& fastServiceSettings;
    ICoroutineRunner& runner;
    IOrderManagerModel& orderManager;
    ICustomerModelFactory& customerFactory;
    IAnalyticsManager& analyticsManager;
    IAnalytics& analytics;
};
