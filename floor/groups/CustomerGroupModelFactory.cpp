/*
 * Builds group models from the services the factory holds, giving each the next id and the
 * process-wide clock. The short overload forwards to the long one, so there is a single place
 * where ids are drawn.
 */
#include "floor/groups/CustomerGroupModelFactory.h"

#include "floor/groups/CustomerGroupModel.h"
#include "foundation/providers/TimeProvider.h"

namespace {
// Ids stay unique across factories, stages and maps for the life of the process.
int nextGroupId = 0;
}  // namespace

std::unique_ptr<ICustomerGroupModel> CustomerGroupModelFactory::Create(MatchColor color, int spawnedOrder) {
    return Create(color, spawnedOrder, generalBalanceSettings);
}

std::unique_ptr<ICustomerGroupModel> CustomerGroupModelFactory::Create(
    MatchColor color, int spawnedOrder, const IGeneralBalanceSettings& customSettings) {
    // The post-increment passes on the old value, so the first group gets 0 and the next 1.
    return std::make_unique<CustomerGroupModel>(nextGroupId++, color, settings, customSettings,
                                                fastServiceSettings, Quorvane::TimeProvider::Instance(),
                                                orderManager, runner, customerFactory, analyticsManager,
                                                analytics, spawnedOrder);
}
