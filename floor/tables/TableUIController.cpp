/*
 * Translates the events of one table model into calls on its screen element, and sends one signal
 * back: the end of the service banner completes the model's serve sequence. State changes drive
 * the main path, building the dish icons when an order becomes available and clearing them when
 * the table empties or the group turns angry, while received orders remove icons one at a time.
 * Handlers that touch the element first check that it still exists. The flags for the collected
 * order, the last selection and the pending banner carry state from one event to the next.
 */
#include "floor/tables/TableUIController.h"

#include <algorithm>
#include <string>

#include "floor/tables/ServiceFeedbackVisualDatabase.h"
#include "foundation/core/Exceptions.h"
#include "foundation/data/CompositeFormatter.h"
#include "platform/localization/LocalizationPackage.h"

// Both the model and the element are kept by reference. The model must outlive this controller,
// because unsubscribing reaches it unchecked, whereas the element may go earlier and is tracked by
// viewLife. Each subscription added here needs its counterpart in Unsubscribe.
TableUIController::TableUIController(ITableModel& model, ITableUIView& view, Engine::Transform* uiPivot,
                                     std::unique_ptr<ITableOrderUIViewFactory> orderUIViewFactory,
                                     const ServiceFeedbackVisualDatabase* serviceVisualDatabase)
    : model(model),
      view(view),
      viewLife(view),
      orderUIViewFactory(std::move(orderUIViewFactory)),
      serviceVisualDatabase(serviceVisualDatabase) {
    model.OnCooldownUpdate().Add(this, &TableUIController::HandleCooldownUpdate);
    model.OnStateChange().Add(this, &TableUIController::HandleStateChange);
    model.OnOrderReceived().Add(this, &TableUIController::HandleOrderReceived);
    model.OnCompatibleOrderSelected().Add(this, &TableUIController::HandleCompatibleOrderSelected);
    model.OnServeSequenceCompleted().Add(this, &TableUIController::HandleServeSequenceCompleted);
    model.OnCustomerCooldownIncreased().Add(this, &TableUIController::HandleCustomerCooldownIncreased);
    model.OnCustomerAssigned().Add(this, &TableUIController::HandleCustomerAssigned);
    model.OnArrowFeedbackDeactivated().Add(this, &TableUIController::HandleArrowFeedbackDeactivated);
    view.OnServeComplete().Add(this, &TableUIController::HandleServeComplete);
    view.SetAnchor(uiPivot);
}

TableUIController::~TableUIController() {
    Unsubscribe();
}

// Shared by Dispose and the destructor; the flag lets whichever comes first do the work.
// Destroying the controller without Dispose only stops the listening and leaves the element in
// place.
void TableUIController::Unsubscribe() {
    if (disposed)
        return;
    disposed = true;
    model.OnCooldownUpdate().Remove(this, &TableUIController::HandleCooldownUpdate);
    model.OnStateChange().Remove(this, &TableUIController::HandleStateChange);
    model.OnOrderReceived().Remove(this, &TableUIController::HandleOrderReceived);
    model.OnCompatibleOrderSelected().Remove(this, &TableUIController::HandleCompatibleOrderSelected);
    model.OnServeSequenceCompleted().Remove(this, &TableUIController::HandleServeSequenceCompleted);
    model.OnCustomerCooldownIncreased().Remove(this, &TableUIController::HandleCustomerCooldownIncreased);
    model.OnCustomerAssigned().Remove(this, &TableUIController::HandleCustomerAssigned);
    model.OnArrowFeedbackDeactivated().Remove(this, &TableUIController::HandleArrowFeedbackDeactivated);
    if (viewLife.Alive())
        view.OnServeComplete().Remove(this, &TableUIController::HandleServeComplete);
}

void TableUIController::Dispose() {
    if (disposed)
        return;
    // Listening stops first, so nothing the element raises while it is being disposed can reach
    // HandleServeComplete.
    Unsubscribe();
    if (viewLife.Alive())
        view.Dispose();
}

void TableUIController::HandleCooldownUpdate(float remaining, float total) {
    if (!viewLife.Alive())
        return;
    // The sweep of a patience bonus owns the heart until it ends.
    if (!view.TimerActive() || view.IsTimerIncreasing())
        return;
    // With 3 of 12 left the heart is filled to 0.25; a total of zero shows it empty instead of
    // dividing by zero.
    view.SetTimerFill(total > 0 ? remaining / total : 0);
}

void TableUIController::HandleStateChange(TableState state) {
    if (!viewLife.Alive())
        return;
    // Runs before the state is looked at, so a highlight for a matching dish never outlasts the
    // state it was started in.
    view.StopCompatibleOrderAnimation();
    if (state == TableState::NotBuilt) {
        view.SetActive(false);
        return;
    }
    view.SetActive(true);
    switch (state) {
        case TableState::Empty:
        case TableState::AngryCustomer:
            view.StopBusyAnimation();
            view.ResetBalloonAnimations();
            view.ResetHeartCoroutine();
            view.SetTimerActive(false);
            bannerPending = false;
            ClearOrders();
            view.SetOrdersBalloonActive(false);
            break;
        case TableState::Deciding:
            view.SetTimerActive(true);
            // The level is read from the model at once, so the heart does not keep an earlier
            // level until the next cooldown update.
            view.SetTimerFill(model.RemainingToleranceRatio());
            view.StartBusyAnimation();
            break;
        case TableState::OrderAvailable:
            view.StopBusyAnimation();
            BuildOrders();
            view.SetCollectOrderBackground();
            // Until WaitingOrder sets this flag, HandleCompatibleOrderSelected falls back to the
            // collect background when a selection ends.
            orderCollected = false;
            view.SetOrdersBalloonActive(true);
            break;
        case TableState::WaitingOrder:
            view.SetWaitingOrderBackground();
            // The flag tells whether the last non-matching selection report carried no dish; a
            // matching report leaves it unchanged.
            view.PlayCollectOrderAnimation(nullOrderSelected);
            // Counter items show only now that the order is taken.
            for (ITableOrderUIView* icon : orders) {
                icon->SetActive(true);
                icon->DisableBackground();
            }
            orderCollected = true;
            break;
        case TableState::Payment:
            // The payment may already have emptied the table (it is collected inside the world side's
            // handling of this change), so this can arrive after Empty; the heart stays hidden either way.
            view.SetTimerActive(false);
            break;
        default:
            break;
    }
}

// The list holds plain pointers to icons that destroy themselves on Dispose, so it must be emptied
// right after.
void TableUIController::ClearOrders() {
    for (ITableOrderUIView* icon : orders)
        icon->Dispose();
    orders.clear();
}

// Appends one icon per selected order and does not clear first, so it relies on ClearOrders having
// run for the previous group. Without a seated group the balloon gets no icons.
void TableUIController::BuildOrders() {
    const ICustomerGroupModel* group = model.ActiveCustomer();
    if (group == nullptr)
        return;
    for (IOrderModel* order : group->SelectedOrders()) {
        ITableOrderUIView& icon =
            orderUIViewFactory->Create(order->Product().VisualId(), view.OrdersContainer());
        icon.SetProductID(order->Product().Id());
        icon.SetSiblingIndex(static_cast<int>(orders.size()));
        orders.push_back(&icon);
        // Appliance items start hidden but still take their place in the list and among the
        // siblings: a dish, an appliance item and a dish get indices 0, 1 and 2, with 1 unseen
        // until the order is taken.
        icon.SetActive(!order->IsAppliance());
    }
}

// Icons are matched by product id, not by order object, and only the first match goes: with icons
// 4, 7, 4, receiving a 4 leaves 7, 4. A product without an icon removes nothing, and the balloon
// hides once the list is empty.
void TableUIController::HandleOrderReceived(IOrderModel& order) {
    if (!viewLife.Alive())
        return;
    const OrderProductId id = order.Product().Id();
    auto it = std::find_if(orders.begin(), orders.end(),
                           [id](const ITableOrderUIView* icon) { return icon->ProductID() == id; });
    if (it != orders.end()) {
        (*it)->Dispose();
        orders.erase(it);
    }
    view.SetOrdersBalloonActive(!orders.empty());
}

// A matching selection highlights the balloon and returns early. Any other report, including a
// null order for no selection, restores the background that fits the order's progress.
void TableUIController::HandleCompatibleOrderSelected(bool compatible, IOrderModel* order) {
    if (!viewLife.Alive())
        return;
    if (compatible) {
        view.SetSelectedOrderBackground();
        view.PlayCompatibleOrderAnimation();
        return;
    }
    nullOrderSelected = order == nullptr;
    if (orderCollected) {
        view.SetWaitingOrderBackground();
    } else {
        view.SetCollectOrderBackground();
    }
    view.StopCompatibleOrderAnimation();
    // Full size with nothing selected, smaller while a dish the group does not want is selected.
    view.PlayResizeAnimation(nullOrderSelected);
}

void TableUIController::HandleServeSequenceCompleted(ServiceQuality quality, float multiplier) {
    if (!viewLife.Alive())
        return;
    // Checked before the element is touched, so a missing database leaves the banner unchanged and
    // nothing pending.
    if (serviceVisualDatabase == nullptr)
        throw Quorvane::InvalidOperationException("No service feedback properties were found for quality: " +
                                                  ToString(quality));
    const ServiceFeedbackProperties& properties = serviceVisualDatabase->RequirePropertyByQuality(quality);
    view.UpdateServiceFeedbackIcon(properties.icon);
    // A term without a translation is shown as the term itself.
    view.UpdateServiceFeedbackText(Platform::LocalizationPackage::Translate(properties.localizationTerm)
                                       .value_or(properties.localizationTerm),
                                   properties.color);
    view.UpdateServiceFeedbackMultiplierText(Quorvane::CompositeFormatter::Format("{0}x", multiplier));
    // Set before the animation starts, so even an end signal raised during that call would be
    // accepted.
    bannerPending = true;
    view.PlayServeSequenceCompleteAnimation();
}

void TableUIController::HandleCustomerCooldownIncreased(float, float current) {
    if (!viewLife.Alive())
        return;
    // The heart must be active for later cooldown updates to draw on it; while the sweep runs,
    // HandleCooldownUpdate leaves the fill alone.
    view.SetTimerActive(true);
    view.PlayCooldownIncreaseAnimation(current);
}

void TableUIController::HandleCustomerAssigned(ICustomerGroupModel& group, bool wasColorMatch) {
    if (!viewLife.Alive())
        return;
    if (wasColorMatch) {
        view.SetHeartGlowColor(group.Color());
        // The match bonus's sweep is still in its first wait, so it fills the heart from empty.
        view.SetTimerFill(0);
    } else {
        // Clears the glow an earlier colour match may have left on the heart.
        view.ResetHeartGlowAnimation();
    }
}

void TableUIController::HandleArrowFeedbackDeactivated() {
    if (!viewLife.Alive())
        return;
    view.EnableArrow(false);
}

// Passes on one end signal per banner and ignores the rest, including one from a banner dropped
// when the table emptied.
void TableUIController::HandleServeComplete() {
    if (!bannerPending)
        return;
    // Cleared before the model is called, because completing the sequence can raise further table
    // events that come back into this controller.
    bannerPending = false;
    model.CompleteServeSequence();
}
