/*
 * Declares the link between the waiting line, the tables and the player's current choice of group.
 * The selection is a plain pointer that starts as null and changes only in SetSelectedCustomer,
 * which the event handlers and Clear share. Subscriptions last from construction until Dispose or
 * destruction, whichever comes first.
 */
#pragma once

#include "common/audio/ISoundEffectsModel.h"
#include "floor/central/ICustomerCentralModel.h"
#include "floor/tables/ITableModel.h"
#include "floor/waiting_line/ICustomerInteractionHandler.h"
#include "floor/waiting_line/ICustomerManagerModel.h"
#include "ui/shell/IToastModel.h"

class CustomerInteractionHandler final : public ICustomerInteractionHandler {
public:
    /// Everything given must outlive the handler.
    CustomerInteractionHandler(IToastModel& toast, ICustomerCentralModel& customerCentral,
                               ICustomerManagerModel& customerManager, ISoundEffectsModel& sfx);
    ~CustomerInteractionHandler() override;
    // Not copyable: the events hold this object's address, and a copy would never have been
    // subscribed.
    CustomerInteractionHandler(const CustomerInteractionHandler&) = delete;
    CustomerInteractionHandler& operator=(const CustomerInteractionHandler&) = delete;

    Engine::Event<ICustomerGroupModel*>& OnCustomerSelected() override { return customerSelected; }
    ICustomerGroupModel* SelectedCustomer() const override { return selectedCustomer; }
    // Ends the current selection, but the first interactable group of the line may be selected in
    // its place, so SelectedCustomer() can be non-null afterwards.
    void Clear() override { SetSelectedCustomer(nullptr); }
    void Dispose() override;

private:
    void SetSelectedCustomer(ICustomerGroupModel* group);
    void HandleTableInteracted(ITableModel& table);
    void HandleTableSizeMismatch(ITableModel& table);
    void HandleCustomerClicked(ICustomerGroupModel& group);
    void HandleCustomerInteracted(ICustomerGroupModel& group) { SetSelectedCustomer(&group); }
    void HandleCustomerEnqueued(ICustomerGroupModel& group);
    void HandleCustomerRemoved(ICustomerGroupModel& group);
    void HandleCustomerReaction(ICustomerGroupModel& group, CustomerReaction reaction);

    Engine::Event<ICustomerGroupModel*> customerSelected;
    IToastModel& toast;
    ICustomerCentralModel& customerCentral;
    ICustomerManagerModel& customerManager;
    ISoundEffectsModel& sfx;
    // Not owned. It is let go of when the manager reports the group removed, which happens before
    // the group is freed.
    ICustomerGroupModel* selectedCustomer = nullptr;
    bool subscribed = true;
};
