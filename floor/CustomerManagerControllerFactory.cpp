/*
 * Builds the groups' world controller with its own factories for customer views, particle views
 * and group controllers. The sound effects model goes only to the group controllers' factory, and
 * the caller owns the result.
 */
#include "floor/CustomerManagerControllerFactory.h"

#include "floor/CustomerGroupControllerFactory.h"
#include "floor/CustomerManagerController.h"
#include "floor/CustomerParticleViewFactory.h"
#include "floor/CustomerViewFactory.h"

std::unique_ptr<ICustomerManagerController> CustomerManagerControllerFactory::Create(
    ICustomerManagerModel& model, CustomerManagerView& view,
    const CustomerSpawnerVisualDatabase& customersDatabase, ISoundEffectsModel& sfx) {
    return std::make_unique<CustomerManagerController>(
        model, view, std::make_unique<CustomerViewFactory>(customersDatabase),
        std::make_unique<CustomerParticleViewFactory>(view.CustomerParticleTemplate()),
        std::make_unique<CustomerGroupControllerFactory>(sfx));
}
