#pragma once

#include <map>
#include <memory>

#include "floor/ViewLife.h"
#include "floor/groups/ICustomerGroupUIViewFactory.h"
#include "floor/groups/ICustomerUIController.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "floor/waiting_line/ICustomerManagerUIController.h"
#include "floor/waiting_line/ICustomerManagerUIView.h"
#include "floor/waiting_line/ICustomerManagerView.h"

/// Gives every group the manager adds a heart over its group view, and destroys it when the group is
/// seated or removed. Built after the world side, whose group views it reads.
class CustomerManagerUIController final : public ICustomerManagerUIController {
public:
    CustomerManagerUIController(ICustomerManagerModel& model, ICustomerManagerView& view,
                                ICustomerManagerUIView& uiView,
                                std::unique_ptr<ICustomerGroupUIViewFactory> customerGroupUIViewFactory);
    ~CustomerManagerUIController() override { Dispose(); }
    CustomerManagerUIController(const CustomerManagerUIController&) = delete;
    CustomerManagerUIController& operator=(const CustomerManagerUIController&) = delete;
    /// Unsubscribes; every kept heart leaves the screen view and its controller is disposed, while the
    /// hearts stay.
    void Dispose() override;

    const std::map<int, std::unique_ptr<ICustomerUIController>>& Customers() const { return customers; }

private:
    void HandleCustomerAdded(ICustomerGroupModel& group);
    void HandleCustomerGone(ICustomerGroupModel& group);

    ICustomerManagerModel& model;
    ICustomerManagerView& view;
    ICustomerManagerUIView& uiView;
    ViewLife viewLife;
    ViewLife uiViewLife;
    std::unique_ptr<ICustomerGroupUIViewFactory> customerGroupUIViewFactory;
    std::map<int, std::unique_ptr<ICustomerUIController>> customers;
    bool subscribed = true;
};
