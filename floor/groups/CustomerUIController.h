#pragma once

#include "floor/ViewLife.h"
#include "floor/groups/ICustomerGroupView.h"
#include "floor/groups/ICustomerUIController.h"

/// Fills a waiting group's heart with its remaining patience, shows it while the line's timer runs,
/// hides it at a reaction and destroys it when the group is seated.
class CustomerUIController final : public ICustomerUIController {
public:
    /// Fills the heart, shows it exactly when the group's timer is active and anchors it over the group.
    CustomerUIController(ICustomerGroupModel& model, ICustomerGroupView& view, ICustomerGroupUIView& uiView);
    ~CustomerUIController() override { Dispose(); }
    CustomerUIController(const CustomerUIController&) = delete;
    CustomerUIController& operator=(const CustomerUIController&) = delete;

    ICustomerGroupModel& Model() const override { return model; }
    ICustomerGroupUIView& View() const override { return uiView; }
    /// Removes its four subscriptions; the heart stays.
    void Dispose() override;
    void Destroy() override;

private:
    void HandleCooldownUpdate(float remaining, float total);
    void HandleReaction(ICustomerGroupModel& group, CustomerReaction reaction);
    void HandleTimerActiveChange(bool active);
    void HandleTableAssigned(ICustomerGroupModel& group);
    bool Live() const { return subscribed && uiViewLife.Alive(); }

    ICustomerGroupModel& model;
    ICustomerGroupUIView& uiView;
    ViewLife uiViewLife;
    bool subscribed = true;
    bool destroyed = false;
};
