/*
 * Declares the factory that keeps references to the map's models and wires them into the hints on
 * request. It owns none of them: the constructor just stores the references, and the helpers are
 * created later in CreateHelpers.
 */
#pragma once

#include "floor/ICustomerCentralModel.h"
#include "floor/ICustomerInteractionHandler.h"
#include "floor/ICustomerManagerModel.h"
#include "floor/ICustomerQueueModel.h"
#include "service/IApplianceCounterModel.h"
#include "service/IPlayerHelperModelFactory.h"
#include "service/ITrashModel.h"
#include "service/IWaiterModel.h"
#include "service/IWorkerManagerModel.h"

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

    // Each call makes new helpers over the same models, and ownership passes to the caller.
    std::vector<std::unique_ptr<IPlayerHelperModel>> CreateHelpers() override;

private:
    // The customer centre and the customer manager go to all four hints; the cooks and the waiter
    // go to all but the line hint.
    ICustomerCentralModel& customerCentral;
    // This handler and the queue below serve the line hint alone.
    ICustomerInteractionHandler& customerInteractionHandler;
    ICustomerQueueModel& customerQueue;
    ICustomerManagerModel& customerManager;
    IWorkerManagerModel& workerManager;
    // Used by the food selection hint alone, as the trash is by the trash hint.
    IApplianceCounterModel& applianceCounter;
    IWaiterModel& waiter;
    ITrashModel& trash;
};
