/*
 * Assembles the controller of a map's tables together with the three factories it owns. The sounds
 * and the dish database are kept by reference and pointer in the table controller factory, so they
 * must outlive the controller.
 */
#include "floor/central/CustomerCentralControllerFactory.h"

#include "floor/central/CustomerCentralController.h"
#include "floor/order_views/OrderProductVisualDatabase.h"
#include "floor/order_views/OrderViewFactory.h"
#include "floor/tables/TableControllerFactory.h"
#include "floor/tables/TableViewFactory.h"

std::unique_ptr<ICustomerCentralController> CustomerCentralControllerFactory::Create(
    ICustomerCentralModel& model, CustomerCentralView& view, ISoundEffectsModel& sfx, UIParticles* particles,
    const CustomerCentralVisualDatabase& tablesDatabase, const OrderProductVisualDatabase* productsDatabase) {
    std::unique_ptr<IOrderViewFactory> dishes;
    // Without a dish database the factory stays null, which the controller accepts: its tables
    // then show no dishes.
    if (productsDatabase != nullptr)
        dishes = std::make_unique<OrderViewFactory>(*productsDatabase);
    // No ticket factory is passed on, so its default of null applies and these tables carry no
    // tickets.
    return std::make_unique<CustomerCentralController>(
        model, view, std::move(dishes), std::make_unique<TableViewFactory>(tablesDatabase, particles),
        std::make_unique<TableControllerFactory>(sfx, productsDatabase));
}
