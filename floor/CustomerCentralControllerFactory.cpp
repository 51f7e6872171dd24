/*
 * Wires the tables' world controller to its two factories: the visual database and particles go to
 * the one for views, the sound effects and product looks to the one for controllers. The returned
 * controller is owned by the caller.
 */
#include "floor/CustomerCentralControllerFactory.h"

#include "floor/CustomerCentralController.h"
#include "floor/IOrderViewFactory.h"
#include "floor/TableControllerFactory.h"
#include "floor/TableViewFactory.h"

std::unique_ptr<ICustomerCentralController> CustomerCentralControllerFactory::Create(
    ICustomerCentralModel& model, CustomerCentralView& view, ISoundEffectsModel& sfx, UIParticles* particles,
    const CustomerCentralVisualDatabase& tablesDatabase, const OrderProductVisualDatabase* productsDatabase) {
    return std::make_unique<CustomerCentralController>(
        model, view, nullptr, std::make_unique<TableViewFactory>(tablesDatabase, particles),
        std::make_unique<TableControllerFactory>(sfx, productsDatabase));
}
