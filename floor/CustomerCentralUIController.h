#pragma once

#include <map>
#include <memory>

#include "floor/ICustomerCentralModel.h"
#include "floor/ICustomerCentralUIController.h"
#include "floor/ICustomerCentralUIView.h"
#include "floor/ICustomerCentralView.h"
#include "floor/ITableUIController.h"
#include "floor/ITableUIControllerFactory.h"
#include "floor/ITableUIViewFactory.h"
#include "floor/ViewLife.h"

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
