#pragma once

#include <memory>
#include <vector>

#include "common/audio/ISoundEffectsModel.h"
#include "engine/core/Routine.h"
#include "floor/customers/CustomerController.h"
#include "floor/groups/ICustomerGroupController.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/groups/ICustomerGroupView.h"
#include "foundation/routines/UniqueCoroutine.h"

/// Shows one customer group: a controller per member, the members' clips out of step, the aura and
/// arrow of the selection, the bounces, and the markers that follow the group while it walks.
class CustomerGroupController final : public ICustomerGroupController {
public:
    CustomerGroupController(ICustomerGroupModel& model, ICustomerGroupView& view, ISoundEffectsModel& sfx);
    ~CustomerGroupController() override { Dispose(); }
    CustomerGroupController(const CustomerGroupController&) = delete;
    CustomerGroupController& operator=(const CustomerGroupController&) = delete;
    /// Removes its four subscriptions and disposes the member controllers; the view stays.
    void Dispose() override;
    void Destroy() override;

private:
    void HandleMoving(bool moving);
    void HandleSelectionChange(bool selected);
    void HandleReaction(ICustomerGroupModel& group, CustomerReaction reaction);
    void HandleTableAssigned(ICustomerGroupModel& group);
    /// Each frame, puts the heart's pivot, the aura and the arrow over the members' average ground
    /// position, each at its own height.
    Engine::Routine RepositionRoutine();
    void Reposition();
    bool ViewAlive() const;

    ICustomerGroupModel& model;
    ICustomerGroupView& view;
    std::shared_ptr<Engine::ObjectLife> viewLife;
    ISoundEffectsModel& sfx;
    std::vector<std::unique_ptr<CustomerController>> customers;
    int groupSize = 0;
    UniqueCoroutine respositionRoutine;
    bool subscribed = true;
};
