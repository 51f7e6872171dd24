#pragma once

#include <map>
#include <memory>

#include "floor/ViewLife.h"
#include "floor/customers/ICustomerParticleViewFactory.h"
#include "floor/customers/ICustomerViewFactory.h"
#include "floor/groups/ICustomerGroupControllerFactory.h"
#include "floor/waiting_line/ICustomerManagerController.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "floor/waiting_line/ICustomerManagerView.h"

/// Makes the views of every group the manager adds and removes them, with a puff per member, when the
/// group goes; hands the model the restaurant's exit.
class CustomerManagerController final : public ICustomerManagerController {
public:
    CustomerManagerController(
        ICustomerManagerModel& model, ICustomerManagerView& view,
        std::unique_ptr<ICustomerViewFactory> customerViewFactory,
        std::unique_ptr<ICustomerParticleViewFactory> customerParticleViewFactory,
        std::unique_ptr<ICustomerGroupControllerFactory> customerGroupControllerFactory);
    ~CustomerManagerController() override { Dispose(); }
    CustomerManagerController(const CustomerManagerController&) = delete;
    CustomerManagerController& operator=(const CustomerManagerController&) = delete;
    /// Unsubscribes; every kept group leaves the manager view and its controller is disposed, while the
    /// views stay in the scene.
    void Dispose() override;

    /// The group controllers by group id.
    const std::map<int, std::unique_ptr<ICustomerGroupController>>& Customers() const { return customers; }

private:
    void HandleCustomerAdded(ICustomerGroupModel& group);
    void HandleCustomerRemoved(ICustomerGroupModel& group);

    ICustomerManagerModel& model;
    ICustomerManagerView& view;
    ViewLife viewLife;
    std::unique_ptr<ICustomerViewFactory> customerViewFactory;
    std::unique_ptr<ICustomerParticleViewFactory> customerParticleViewFactory;
    std::unique_ptr<ICustomerGroupControllerFactory> customerGroupControllerFactory;
    std::map<int, std::unique_ptr<ICustomerGroupController>> customers;
    bool subscribed = true;
};
