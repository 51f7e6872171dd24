/*
 * Connects a group model to its scene view: model events come in, and selection, bounces, sound
 * and marker positions go out. The constructor subscribes and Dispose unsubscribes, with
 * subscribed marking the time between. The model must outlive this object, while the view may be
 * destroyed earlier, so view work is guarded by ViewAlive. While the group walks, a routine hosted
 * by the view keeps the markers centred.
 */
#include "floor/groups/CustomerGroupController.h"

#include "engine/scene/Transform.h"
#include "floor/groups/CustomerGuestPivot.h"
#include "foundation/routines/Yielder.h"

CustomerGroupController::CustomerGroupController(ICustomerGroupModel& model, ICustomerGroupView& view,
                                                 ISoundEffectsModel& sfx)
    : model(model), view(view), viewLife(view.RunnerLife()), sfx(sfx), respositionRoutine(&view) {
    const std::vector<ICustomerModel*>& members = model.Customers();
    const std::vector<CustomerGuestPivot*> pivots = view.Pivots();
    groupSize = model.GroupSize();
    for (std::size_t i = 0; i < members.size(); ++i) {
        // Members and pivots are paired by index; a member without a pivot or view gets no
        // controller, yet still counts in groupSize.
        ICustomerView* customerView = i < pivots.size() && pivots[i] != nullptr ? pivots[i]->View() : nullptr;
        if (customerView == nullptr)
            continue;
        customers.push_back(std::make_unique<CustomerController>(*members[i], *customerView));
        // Spreads the clips evenly over one cycle: a group of four gets offsets 0, 0.25, 0.5 and
        // 0.75.
        if (ICustomerAnimationView* animation = view.GetPivotAnimation(static_cast<int>(i)))
            animation->SetAnimationOffset(static_cast<float>(i) / static_cast<float>(groupSize));
    }
    model.OnMoving().Add(this, &CustomerGroupController::HandleMoving);
    model.OnSelectionChange().Add(this, &CustomerGroupController::HandleSelectionChange);
    model.OnReaction().Add(this, &CustomerGroupController::HandleReaction);
    model.OnTableAssigned().Add(this, &CustomerGroupController::HandleTableAssigned);
    view.SetAura(groupSize);
    view.SetSelected(false);
}

void CustomerGroupController::Dispose() {
    if (!subscribed)
        return;
    subscribed = false;
    model.OnMoving().Remove(this, &CustomerGroupController::HandleMoving);
    model.OnSelectionChange().Remove(this, &CustomerGroupController::HandleSelectionChange);
    model.OnReaction().Remove(this, &CustomerGroupController::HandleReaction);
    model.OnTableAssigned().Remove(this, &CustomerGroupController::HandleTableAssigned);
    // The view is the routine's runner, so the routine is stopped only while that view exists.
    if (ViewAlive())
        respositionRoutine.Stop();
    for (auto& customer : customers)
        customer->Dispose();
}

// The view goes last, because Dispose still uses it to stop the routine.
void CustomerGroupController::Destroy() {
    const bool alive = ViewAlive();
    Dispose();
    if (alive)
        view.Dispose();
}

bool CustomerGroupController::ViewAlive() const {
    // The shared life record stays readable after the view is gone; a view that supplied no record
    // counts as alive.
    return !viewLife || !viewLife->destroyed;
}

void CustomerGroupController::HandleMoving(bool moving) {
    if (!subscribed || !ViewAlive())
        return;
    if (moving)
        respositionRoutine.Start(RepositionRoutine());
    else
        respositionRoutine.Stop();
}

void CustomerGroupController::HandleSelectionChange(bool selected) {
    if (!subscribed || !ViewAlive())
        return;
    view.SetSelected(selected);
    if (selected)
        view.ShowSelectBounceFeedback();
}

void CustomerGroupController::HandleReaction(ICustomerGroupModel&, CustomerReaction reaction) {
    // Needs no living view, since only the sound model is used.
    if (subscribed && reaction == CustomerReaction::Angry)
        sfx.PlayAngry();
}

void CustomerGroupController::HandleTableAssigned(ICustomerGroupModel&) {
    if (!subscribed || !ViewAlive())
        return;
    view.Desaturate();
    view.ShowAssignedBounceFeedback();
}

Engine::Routine CustomerGroupController::RepositionRoutine() {
    // Has no end of its own: HandleMoving(false) or Dispose stops it.
    while (true) {
        Reposition();
        co_yield Yielder::Instant;
    }
}

void CustomerGroupController::Reposition() {
    // An empty group is turned away before the division by groupSize.
    if (groupSize <= 0 || !ViewAlive())
        return;
    Engine::Vector3 sum;
    for (int i = 0; i < groupSize; ++i)
        sum = sum + view.GetPivotPosition(i);
    const Engine::Vector3 centroid = sum / static_cast<float>(groupSize);
    for (Engine::Transform* marker : {view.UIPivot(), view.AuraPivot(), view.SelectionArrow()}) {
        if (marker == nullptr)
            continue;
        const Engine::Vector3 at = marker->Position();
        // Members at x 0 and 4 put the marker at x 2, while its own y is kept.
        marker->SetPosition({centroid.x, at.y, centroid.z});
    }
}
