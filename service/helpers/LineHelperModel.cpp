/*
 * Reports when the selected group still stands in the queue and could be seated, and later picks
 * the table to point at. The event handlers withdraw the report, evaluate the floor again, or do
 * both. The group of a report is kept in selectedCustomer, which every reset clears through
 * ClearHighlight. Tables are searched again when the hint is due, because the floor may change
 * during the delay.
 */
#include "service/helpers/LineHelperModel.h"

LineHelperModel::LineHelperModel(ICustomerCentralModel& customerCentral,
                                 ICustomerInteractionHandler& interactionHandler,
                                 ICustomerQueueModel& customerQueue, ICustomerManagerModel& customerManager)
    : PlayerHelperModel(HelperType::Line),
      customerCentral(customerCentral),
      interactionHandler(interactionHandler),
      customerQueue(customerQueue),
      customerManager(customerManager) {}

LineHelperModel::~LineHelperModel() {
    // Stopping has to happen here: once the base destructor runs, this class's Unsubscribe and
    // ClearHighlight can no longer be reached by virtual call.
    Dispose();
}

void LineHelperModel::Configure(const IHelperIndicatorIntervalSettings& helperSettings) {
    maxTableClients = helperSettings.TableClients();
}

void LineHelperModel::Subscribe() {
    customerManager.OnCustomerReachedQueuePosition().Add(
        this, &LineHelperModel::HandleCustomerReachedQueuePosition);
    customerManager.OnCustomerReaction().Add(this, &LineHelperModel::HandleCustomerReaction);
    customerManager.OnCustomerAssigned().Add(this, &LineHelperModel::HandleCustomerAssigned);
    interactionHandler.OnCustomerSelected().Add(this, &LineHelperModel::HandleCustomerSelected);
}

void LineHelperModel::Unsubscribe() {
    customerManager.OnCustomerReachedQueuePosition().Remove(
        this, &LineHelperModel::HandleCustomerReachedQueuePosition);
    customerManager.OnCustomerReaction().Remove(this, &LineHelperModel::HandleCustomerReaction);
    customerManager.OnCustomerAssigned().Remove(this, &LineHelperModel::HandleCustomerAssigned);
    interactionHandler.OnCustomerSelected().Remove(this, &LineHelperModel::HandleCustomerSelected);
}

void LineHelperModel::Evaluate() {
    // Every counted group that is not in the queue is taken as seated: 5 groups with 2 queued give
    // 3, which blocks the hint when the limit is 3 or lower.
    const int seated = customerManager.CustomerCount() - customerQueue.Count();
    if (seated >= maxTableClients)
        return;
    ICustomerGroupModel* group = interactionHandler.SelectedCustomer();
    if (group == nullptr || group->State() != CustomerGroupState::Queue || customerQueue.IsEmpty())
        return;
    bool fits = false;
    for (const ITableModel* table : customerCentral.Tables())
        fits = fits || (table->State() == TableState::Empty && table->Capacity() >= group->GroupSize());
    if (!fits)
        return;
    // Stored before the report goes out, so the group is in place when a listener asks for the
    // target.
    selectedCustomer = group;
    ReportCondition();
}

std::optional<Engine::Vector3> LineHelperModel::FindTargetPosition() {
    // Compared before it is read: a group that is no longer the selection may be gone.
    if (selectedCustomer == nullptr || selectedCustomer != interactionHandler.SelectedCustomer())
        return std::nullopt;
    // A fitting table of the group's colour wins at once, and the first fitting one is the
    // fallback. For a red group of 2, a blue table for 4 followed by a red table for 2 gives the
    // red one.
    const ITableModel* first = nullptr;
    for (const ITableModel* table : customerCentral.Tables()) {
        if (table->State() != TableState::Empty || table->Capacity() < selectedCustomer->GroupSize())
            continue;
        if (table->Color() == selectedCustomer->Color())
            return table->Position();
        if (first == nullptr)
            first = table;
    }
    if (first == nullptr)
        return std::nullopt;
    return first->Position();
}

void LineHelperModel::HandleCustomerSelected(ICustomerGroupModel*) {
    // The earlier selection's report is withdrawn first, so one report does not pile on another. A
    // cleared selection ends there, since Evaluate returns on null.
    ResetHelperCondition();
    Evaluate();
}

void LineHelperModel::HandleCustomerAssigned(ICustomerGroupModel&) {
    ResetHelperCondition();
}

void LineHelperModel::HandleCustomerReaction(ICustomerGroupModel& group, CustomerReaction) {
    if (&group == selectedCustomer)
        ResetHelperCondition();
    // Evaluating only while idle keeps a second report from being added to one that is waiting or
    // shown.
    if (Idle())
        Evaluate();
}

void LineHelperModel::HandleCustomerReachedQueuePosition() {
    if (selectedCustomer == nullptr && Idle())
        Evaluate();
}
