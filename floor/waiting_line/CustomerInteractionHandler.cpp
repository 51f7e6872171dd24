/*
 * Keeps one group of the line selected and turns a touch on an empty table into seating that
 * group. Events of the customer manager and the central model arrive here; each change of
 * selection passes through SetSelectedCustomer, which tells the groups, the central model and the
 * listeners in that order. When a selection ends, the first interactable group of the line is
 * asked to take over, and its answer comes back through the manager's interacted event while the
 * first call is still running.
 */
#include "floor/waiting_line/CustomerInteractionHandler.h"

#include "ui/shell/ToastModel.h"

CustomerInteractionHandler::CustomerInteractionHandler(IToastModel& toast,
                                                       ICustomerCentralModel& customerCentral,
                                                       ICustomerManagerModel& customerManager,
                                                       ISoundEffectsModel& sfx)
    : toast(toast), customerCentral(customerCentral), customerManager(customerManager), sfx(sfx) {
    customerCentral.OnTableInteracted().Add(this, &CustomerInteractionHandler::HandleTableInteracted);
    customerCentral.OnTableSizeMismatch().Add(this, &CustomerInteractionHandler::HandleTableSizeMismatch);
    customerManager.OnCustomerClicked().Add(this, &CustomerInteractionHandler::HandleCustomerClicked);
    customerManager.OnCustomerInteracted().Add(this, &CustomerInteractionHandler::HandleCustomerInteracted);
    customerManager.OnCustomerEnqueued().Add(this, &CustomerInteractionHandler::HandleCustomerEnqueued);
    customerManager.OnCustomerRemoved().Add(this, &CustomerInteractionHandler::HandleCustomerRemoved);
    customerManager.OnCustomerReaction().Add(this, &CustomerInteractionHandler::HandleCustomerReaction);
}

CustomerInteractionHandler::~CustomerInteractionHandler() {
    Dispose();
}

// Runs once: the destructor calls it again after an explicit call, and the flag makes that second
// call return at once.
void CustomerInteractionHandler::Dispose() {
    if (!subscribed)
        return;
    subscribed = false;
    customerCentral.OnTableInteracted().Remove(this, &CustomerInteractionHandler::HandleTableInteracted);
    customerCentral.OnTableSizeMismatch().Remove(this, &CustomerInteractionHandler::HandleTableSizeMismatch);
    customerManager.OnCustomerClicked().Remove(this, &CustomerInteractionHandler::HandleCustomerClicked);
    customerManager.OnCustomerInteracted().Remove(this,
                                                  &CustomerInteractionHandler::HandleCustomerInteracted);
    customerManager.OnCustomerEnqueued().Remove(this, &CustomerInteractionHandler::HandleCustomerEnqueued);
    customerManager.OnCustomerRemoved().Remove(this, &CustomerInteractionHandler::HandleCustomerRemoved);
    customerManager.OnCustomerReaction().Remove(this, &CustomerInteractionHandler::HandleCustomerReaction);
}

void CustomerInteractionHandler::SetSelectedCustomer(ICustomerGroupModel* group) {
    // The old group is deselected first, even when the same group is chosen again, so that one
    // passes through Deselect and then Select.
    if (selectedCustomer != nullptr)
        selectedCustomer->Deselect();
    if (group == nullptr) {
        // The first interactable group of the line answers its Interact() by being selected.
        selectedCustomer = nullptr;
        // If A was selected and B now heads the line, A is deselected, the selection becomes null
        // and B.Interact() re-enters this method with B by way of HandleCustomerInteracted.
        if (ICustomerGroupModel* first = customerManager.QueueFirst()) {
            first->Interact();
            // The nested call has already announced the new group; going on would overwrite it
            // with null in the central model and for the listeners.
            if (selectedCustomer != nullptr)
                return;
        }
        customerCentral.SelectCustomerGroup(nullptr);
        customerSelected.Invoke(nullptr);
        return;
    }
    // Stored before anyone is told, so a listener that reads SelectedCustomer() gets the new
    // group.
    selectedCustomer = group;
    customerCentral.SelectCustomerGroup(group);
    group->Select();
    customerSelected.Invoke(group);
}

void CustomerInteractionHandler::HandleCustomerClicked(ICustomerGroupModel&) {
    sfx.PlayClientSelect();
}

void CustomerInteractionHandler::HandleCustomerEnqueued(ICustomerGroupModel&) {
    // A newcomer does not take the selection away from a group that already has it.
    if (selectedCustomer != nullptr)
        return;
    // The head of the line is chosen, which need not be the group that just came. With manual
    // queue selection on, QueueFirst() gives null and nothing is selected.
    SetSelectedCustomer(customerManager.QueueFirst());
    if (selectedCustomer != nullptr)
        selectedCustomer->Interact();
}

void CustomerInteractionHandler::HandleCustomerRemoved(ICustomerGroupModel& group) {
    // The removed group is still alive here, as the manager holds on to it, so Deselect() can be
    // called on it. When another group goes, the selection stands and is handed to the central
    // model again.
    if (&group == selectedCustomer)
        SetSelectedCustomer(nullptr);
    else
        customerCentral.SelectCustomerGroup(selectedCustomer);
}

void CustomerInteractionHandler::HandleCustomerReaction(ICustomerGroupModel& group,
                                                        CustomerReaction reaction) {
    // An angry group gives up the selection at its reaction, before its removal is reported; other
    // reactions leave the selection alone.
    if (reaction == CustomerReaction::Angry && &group == selectedCustomer)
        SetSelectedCustomer(nullptr);
}

void CustomerInteractionHandler::HandleTableInteracted(ITableModel& table) {
    if (table.State() != TableState::Empty || selectedCustomer == nullptr)
        return;
    // The selection moves on only when the table accepts the group. After a refusal the group
    // stays selected and another table can be tried.
    if (table.AssignCustomer(*selectedCustomer))
        SetSelectedCustomer(nullptr);
}

void CustomerInteractionHandler::HandleTableSizeMismatch(ITableModel& table) {
    toast.ShowLocalizedMessage(ToastModel::GetToastPosition(table), "Main/feedback_table_too_small");
}
