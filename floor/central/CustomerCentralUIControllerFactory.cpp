/*
 * Wires the controller with a table controller factory built around the product database, and
 * hands it ownership of that factory and of the caller's view factory.
 */
#include "floor/central/CustomerCentralUIControllerFactory.h"

#include "floor/central/CustomerCentralUIController.h"
#include "floor/tables/TableUIControllerFactory.h"

std::unique_ptr<ICustomerCentralUIController> CustomerCentralUIControllerFactory::Create(
    ICustomerCentralModel& model, ICustomerCentralView& view, ICustomerCentralUIView& uiView,
    const IOrderProductVisualDatabase* productDatabase,
    std::unique_ptr<ITableUIViewFactory> tableUIViewFactory) {
    return std::make_unique<CustomerCentralUIController>(
        model, view, uiView, std::make_unique<TableUIControllerFactory>(productDatabase),
        std::move(tableUIViewFactory));
}
