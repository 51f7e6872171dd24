/*
 * Keeps references to the floor, kitchen and waiter models from construction on, so that
 * CreateHelpers takes no arguments and a caller needs nothing but the factory interface. The
 * models are neither owned nor copied here; the same references are handed on to the helpers.
 */
#pragma once

#include "floor/central/ICustomerCentralModel.h"
#include "floor/waiting_line/ICustomerInteractionHandler.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "floor/waiting_line/ICustomerQueueModel.h"
#include "service/counter/IApplianceCounterModel.h"
#include "service/helpers/IPlayerHelperModelFactory.h"
#include "service/kitchen/ITrashModel.h"
#include "service/kitchen/IWorkerManagerModel.h"
#include "service/waiter/IWaiterModel.h"

/// Makes a map's four idle hints over the models they watch.
class PlayerHelperModelFactory final : public IPlayerHelperModelFactory {
public:
    /// The models must outlive the factory and the hints it makes.
    PlayerHelperModelFactory(ICustomerCentralModel& customerCentral,
                             ICustomerInteractionHandler& customerInteractionHandler,
                             ICustomerQueueModel& customerQueue, ICustomerManagerModel& customerManager,
                             IWorkerManagerModel& workerManager, IApplianceCounterModel& applianceCounter,
                             IWaiterModel& waiter, ITrashModel& trash)
        : customerCentral(customerCentral),
          customerInteractionHandler(customerInteractionHandler),
          customerQueue(customerQueue),
          customerManager(customerManager),
          workerManager(workerManager),
          applianceCounter(applianceCounter),
          waiter(waiter),
          trash(trash) {}

    // Two calls give two separate sets of helpers that watch the same models.
    std::vector<std::unique_ptr<IPlayerHelperModel>> CreateHelpers() override;

private:
    // This model and the customer manager go to all four helpers. Being references, the members
    // cannot be pointed at other models later, so another map's models need another factory.
    ICustomerCentralModel& customerCentral;
    ICustomerInteractionHandler& customerInteractionHandler;
    ICustomerQueueModel& customerQueue;
    ICustomerManagerModel& customerManager;
    IWorkerManagerModel& workerManager;
    IApplianceCounterModel& applianceCounter;
    IWaiterModel& waiter;
    ITrashModel& trash;
};
