#pragma once

#include <memory>

#include "floor/central/ICustomerCentralModel.h"
#include "floor/central/ICustomerCentralUIController.h"
#include "floor/central/ICustomerCentralUIView.h"
#include "floor/central/ICustomerCentralView.h"
#include "floor/tables/ITableUIViewFactory.h"

class IOrderProductVisualDatabase;

/// Builds the tables' screen presentation: the table controllers' factory and the container controller.
struct CustomerCentralUIControllerFactory {
    /// `productDatabase` may be null while the map has none.
    static std::unique_ptr<ICustomerCentralUIController> Create(
        ICustomerCentralModel& model, ICustomerCentralView& view, ICustomerCentralUIView& uiView,
        const IOrderProductVisualDatabase* productDatabase,
        std::unique_ptr<ITableUIViewFactory> tableUIViewFactory);
};
