#pragma once

#include <map>
#include <memory>

#include "floor/ViewLife.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/central/ICustomerCentralUIController.h"
#include "floor/central/ICustomerCentralUIView.h"
#include "floor/central/ICustomerCentralView.h"
#include "floor/tables/ITableUIController.h"
#include "floor/tables/ITableUIControllerFactory.h"
#include "floor/tables/ITableUIViewFactory.h"

/// Gives every table the model creates its screen element, over the table view the world side has just
/// placed, and keeps the element's controller.
class CustomerCentralUIController final : public ICustomerCentralUIController {
public:
    CustomerCentralUIController(ICustomerCentralModel& model, ICustomerCentralView& view,
                                ICustomerCentralUIView& uiView,
                                std::unique_ptr<ITableUIControllerFactory> tableUIControllerFactory,
                                std::unique_ptr<ITableUIViewFactory> tableUIViewFactory);
    ~CustomerCentralUIController() override;
    CustomerCentralUIController(const CustomerCentralUIController&) = delete;
    CustomerCentralUIController& operator=(const CustomerCentralUIController&) = delete;

    /// Unsubscribes, then takes each table's element off the screen view and disposes its controller.
    void Dispose() override;

    /// The controller of each table id.
    const std::map<int, std::unique_ptr<ITableUIController>>& Tables() const { return tables; }

private:
    void HandleTableCreated(ITableModel& table);
    void Unsubscribe();

    ICustomerCentralModel& model;
    ICustomerCentralView& view;
    ICustomerCentralUIView& uiView;
    /// Both views can go with their scenes before this controller is disposed.
    ViewLife viewLife;
    ViewLife uiViewLife;
    std::map<int, std::unique_ptr<ITableUIController>> tables;
    std::unique_ptr<ITableUIControllerFactory> tableUIControllerFactory;
    std::unique_ptr<ITableUIViewFactory> tableUIViewFactory;
    bool subscribed = true;
};
