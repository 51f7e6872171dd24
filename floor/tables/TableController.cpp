/*
 * Translates the table model's events into calls on the scene view and the sound model, and passes
 * the view's taps and payouts back to the model. Each state change first resets what the previous
 * state may have left, then sets up the menu, ticket, dish or money of the new one. Payment closes
 * a loop: the view's money animation raises an event that makes the model collect, which changes
 * the state again before the first change has finished. Every handler first checks that the
 * controller is still subscribed and the view's object still exists.
 */
#include "floor/tables/TableController.h"

#include "floor/order_views/IOrderTicketViewFactory.h"
#include "floor/order_views/IOrderViewFactory.h"
#include "floor/order_views/OrderView.h"
#include "floor/order_views/OrderViewOutlineState.h"

TableController::TableController(ITableModel& model, ITableView& view, IOrderViewFactory* orderViewFactory,
                                 ISoundEffectsModel& sfx, const OrderProductVisualDatabase* productsDatabase,
                                 const ServiceFeedbackVisualDatabase& serviceVisualDatabase,
                                 IOrderTicketViewFactory* ticketFactory)
    : model(model),
      view(view),
      viewLife(view),
      orderViewFactory(orderViewFactory),
      sfx(sfx),
      productsDatabase(productsDatabase),
      serviceVisualDatabase(serviceVisualDatabase),
      ticketFactory(ticketFactory) {
    model.OnStateChange().Add(this, &TableController::HandleStateChange);
    model.OnCustomerAssigned().Add(this, &TableController::HandleCustomerAssigned);
    model.OnLevelChange().Add(this, &TableController::HandleLevelChange);
    model.OnColorChange().Add(this, &TableController::HandleColorChange);
    model.OnOrderReceived().Add(this, &TableController::HandleOrderReceived);
    model.OnOrderCollected().Add(this, &TableController::HandleOrderCollected);
    model.OnRewardCollected().Add(this, &TableController::HandleRewardCollected);
    model.OnServeSequenceCompleted().Add(this, &TableController::HandleServeSequenceCompleted);
    model.OnCustomerCooldownIncreased().Add(this, &TableController::HandleCustomerCooldownIncreased);
    view.OnClick().Add(this, &TableController::HandleClick);
    view.OnMoneyEarned().Add(this, &TableController::HandleMoneyEarned);
    // Has to be set before the HandleLevelChange call below, because Live() reads it and the
    // handler would otherwise return without doing anything.
    subscribed = true;
    view.SetMenuActive(false);
    // The model raises this event only when its capacity is set, so the capacity it already has is
    // applied by hand.
    HandleLevelChange();
}

TableController::~TableController() {
    Dispose();
}

void TableController::Dispose() {
    // The destructor calls this again, so a second run must do nothing.
    if (!subscribed)
        return;
    subscribed = false;
    model.OnStateChange().Remove(this, &TableController::HandleStateChange);
    model.OnCustomerAssigned().Remove(this, &TableController::HandleCustomerAssigned);
    model.OnLevelChange().Remove(this, &TableController::HandleLevelChange);
    model.OnColorChange().Remove(this, &TableController::HandleColorChange);
    model.OnOrderReceived().Remove(this, &TableController::HandleOrderReceived);
    model.OnOrderCollected().Remove(this, &TableController::HandleOrderCollected);
    model.OnRewardCollected().Remove(this, &TableController::HandleRewardCollected);
    model.OnServeSequenceCompleted().Remove(this, &TableController::HandleServeSequenceCompleted);
    model.OnCustomerCooldownIncreased().Remove(this, &TableController::HandleCustomerCooldownIncreased);
    // The scene may destroy the view before the controller, so its events are touched only while
    // it lives. The model's events are removed without such a check, so the model has to outlive
    // the subscription.
    if (viewLife.Alive()) {
        view.OnClick().Remove(this, &TableController::HandleClick);
        view.OnMoneyEarned().Remove(this, &TableController::HandleMoneyEarned);
    }
}

void TableController::ClearTable() {
    view.SetMenuActive(false);
    view.SetOrderAvailableNotification(false);
    view.DestroyOrderView();
    view.DestroyOrderTicketView();
}

void TableController::HandleStateChange(TableState state) {
    if (!Live())
        return;
    // These two resets hold for every state; Empty alone turns the highlight back on.
    view.StopOrderAnimation();
    view.SetHighlightActive(false);
    switch (state) {
        case TableState::Empty:
            view.SetHighlightActive(true);
            ClearTable();
            break;
        case TableState::NotBuilt:
        case TableState::AngryCustomer:
            ClearTable();
            break;
        case TableState::Deciding:
            view.PlayMenuDeciding();
            break;
        case TableState::OrderAvailable:
            view.PlayMenuOrderReady();
            // The ticket is laid only now, since the group's chosen orders are read from the model
            // at this point; WaitingOrder leaves it lying and Eating removes it.
            PlaceOrderTicket();
            view.SetOrderAvailableNotification(true);
            sfx.PlayOrderAvailable();
            break;
        case TableState::WaitingOrder:
            view.PlayMenuHide();
            view.SetOrderAvailableNotification(false);
            sfx.PlayOrderTicketCollected();
            break;
        case TableState::OrderIncoming:
            break;
        case TableState::Eating:
            view.SetMenuActive(false);
            view.DestroyOrderTicketView();
            PlaceEatenDish();
            sfx.PlayEating();
            break;
        case TableState::Payment:
            // The dish goes before the money starts, because the animation on the next statement
            // can already carry the table to Empty.
            view.DestroyOrderView();
            // The stack's first step pays out at once, so the payment is collected inside this change.
            view.PlayMoneyAnimation();
            // When the payout ran inside the call above, the nested change to Empty and the reward
            // sound are already done here. Code added after it must not assume that the model is
            // still in Payment.
            sfx.PlayPayment();
            break;
    }
}

// One ticket stands for the whole group and shows its first order; a group with three orders still
// gets a single ticket. An appliance as first order gets none.
void TableController::PlaceOrderTicket() {
    ICustomerGroupModel* group = model.ActiveCustomer();
    if (ticketFactory == nullptr || group == nullptr || group->SelectedOrders().empty())
        return;
    const IOrderModel* first = group->SelectedOrders().front();
    if (first == nullptr || first->IsAppliance())
        return;
    view.SetOrderTicketView(&ticketFactory->Create(first->Product().VisualId()));
}

void TableController::PlaceEatenDish() {
    // The old dish goes before the checks, so a missing factory or a failed creation leaves the
    // table without a dish instead of with an outdated one.
    view.DestroyOrderView();
    if (orderViewFactory == nullptr)
        return;
    OrderView* dish = orderViewFactory->Create(lastReceivedOrderVisualId);
    if (dish == nullptr)
        return;
    dish->SetInteractable(false);
    // The view must hold the dish before the calls below, because it passes them on to whichever
    // dish it holds.
    view.SetOrderView(*dish);
    view.SetProductPreviewMode(false);
    view.SetProductRenderersActive(true);
    view.SetOutlineState(OrderViewOutlineState::NonOutlined);
    view.PlayEatingAnimation();
}

void TableController::HandleCustomerAssigned(ICustomerGroupModel& group, bool wasColorMatch) {
    if (!Live())
        return;
    view.SetMenuActive(true);
    view.SetHighlightActive(false);
    view.PlayMenuShow();
    if (wasColorMatch)
        sfx.PlayMatchAssign();
    else
        sfx.PlayNeutralAssign();
    // A coloured group at a Neutral table is no match and gets the Neutral flash, although the
    // table has by then taken the group's colour.
    view.PlayTeleportAnimation(wasColorMatch ? group.Color() : MatchColor::Neutral);
}

void TableController::HandleLevelChange() {
    if (!Live())
        return;
    // Capacity 0 hides the table altogether; the level is passed on even then.
    const int capacity = model.Capacity();
    view.SetActive(capacity > 0);
    view.SetLevel(capacity);
}

void TableController::HandleColorChange() {
    if (Live() && model.Color() != MatchColor::NotDefined)
        view.SetColor(model.Color());
}

void TableController::HandleOrderReceived(IOrderModel& order) {
    if (!Live())
        return;
    // Kept for PlaceEatenDish, which has no order at hand when the table enters Eating.
    lastReceivedOrderVisualId = order.Product().VisualId();
    const ICustomerGroupModel* group = model.ActiveCustomer();
    // The model raises this event after the group's own ReceiveOrder has returned, so the count
    // already reflects that call. A table without a group is treated as having had its last dish.
    const bool finalOrder = group == nullptr || group->RemainingOrders() == 0;
    view.ShowDeliveryFeedback(finalOrder);
    if (finalOrder)
        sfx.PlayServeFinalDish();
    else
        sfx.PlayServeDish();
}

void TableController::HandleOrderCollected() {
    if (Live())
        view.PlayGetOrderParticleSystem();
}

void TableController::HandleRewardCollected(int reward) {
    if (!Live())
        return;
    // The model still holds the reward here, as it sets it to zero only after this event. A reward
    // of 12 therefore passes 12 as both the gain and the amount shown.
    view.ShowRewardCollected(reward, model.FinalReward());
    sfx.PlayGetMoney();
}

void TableController::HandleServeSequenceCompleted(ServiceQuality quality, float) {
    // A grade without an entry throws from here, out through the model's event. The stack set here
    // stays until another grade replaces it, and Payment plays whichever is in place.
    if (Live())
        view.UpdateMoneyStack(serviceVisualDatabase.RequirePropertyByQuality(quality));
}

void TableController::HandleCustomerCooldownIncreased(float, float) {
    if (Live())
        view.PlayHeartStreamParticleSystem();
}

void TableController::HandleClick() {
    if (Live())
        model.Interact();
}

void TableController::HandleMoneyEarned() {
    // CollectPayment throws in any other state, so a payout reported after the table has moved on
    // is ignored here.
    if (Live() && model.State() == TableState::Payment)
        model.CollectPayment();
}
