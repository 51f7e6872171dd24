#pragma once

#include <memory>
#include <vector>

#include "floor/central/ICustomerCentralController.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/central/ICustomerCentralView.h"
#include "floor/order_views/IOrderViewFactory.h"
#include "floor/tables/TableController.h"
#include "floor/tables/TableControllerFactory.h"
#include "floor/tables/TableViewFactory.h"

/// Gives every table the model creates its view at the next table pivot, tells the table where its
/// chairs and points are, and keeps the table's controller.
class CustomerCentralController final : public ICustomerCentralController {
public:
    /// `orderViewFactory` may be null (the tables show no dish).
    CustomerCentralController(ICustomerCentralModel& model, ICustomerCentralView& view,
                              std::unique_ptr<IOrderViewFactory> orderViewFactory,
                              std::unique_ptr<ITableViewFactory> tableViewFactory,
                              std::unique_ptr<ITableControllerFactory> tableControllerFactory);
    ~CustomerCentralController() override;
    CustomerCentralController(const CustomerCentralController&) = delete;
    CustomerCentralController& operator=(const CustomerCentralController&) = delete;

    const std::vector<int>& TableViews() const override { return tableIds; }
    /// Unsubscribes, disposes every table controller and forgets them; the table views stay.
    void Dispose() override;

private:
    void HandleTableCreated(ITableModel& table);

    ICustomerCentralModel& model;
    ICustomerCentralView& view;
    std::unique_ptr<IOrderViewFactory> orderViewFactory;
    std::unique_ptr<ITableViewFactory> tableViewFactory;
    std::unique_ptr<ITableControllerFactory> tableControllerFactory;
    std::vector<std::unique_ptr<TableController>> tableControllers;
    std::vector<int> tableIds;
    bool subscribed = false;
};
