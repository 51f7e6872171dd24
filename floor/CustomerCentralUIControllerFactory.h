#pragma once

#include <memory>

#include "floor/ICustomerCentralModel.h"
#include "floor/ICustomerCentralUIController.h"
#include "floor/ICustomerCentralUIView.h"
#include "floor/ICustomerCentralView.h"
#include "floor/ITableUIViewFactory.h"

class IOrderProductVisualDatabase;

/// Builds the tables' screen presentation: the table controllers' factory and the container controller.
struct CustomerCentralUIControllerFactory {
    /// `productDatabase` may be null while the map has none.
    static std::unique_ptr<ICustomerCentralUIController> Create(
        ICustomerCentralModel& model, ICustomerCentralView& view, ICustomerCentralUIView& uiView,
        const IOrderProductVisualDatabase* productDatabase,
        std::unique_ptr<ITableUIViewFactory> tableUIViewFactory);
};
