/*
 * Wires a manager controller to its three factories, which the controller then owns.
 */
#include "floor/waiting_line/CustomerManagerControllerFactory.h"

#include "floor/customers/CustomerParticleViewFactory.h"
#include "floor/customers/CustomerViewFactory.h"
#include "floor/groups/CustomerGroupControllerFactory.h"
#include "floor/waiting_line/CustomerManagerController.h"

std::unique_ptr<ICustomerManagerController> CustomerManagerControllerFactory::Create(
    ICustomerManagerModel& model, CustomerManagerView& view,
    const CustomerSpawnerVisualDatabase& customersDatabase, ISoundEffectsModel& sfx) {
    // The looks come from the map's database, the puffs from the template on the manager view, and
    // the sound model goes to the group controllers.
    return std::make_unique<CustomerManagerController>(
        model, view, std::make_unique<CustomerViewFactory>(customersDatabase),
        std::make_unique<CustomerParticleViewFactory>(view.CustomerParticleTemplate()),
        std::make_unique<CustomerGroupControllerFactory>(sfx));
}
