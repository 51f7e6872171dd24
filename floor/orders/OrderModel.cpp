/*
 * Runs an order through its life: NotProcessing, Processing, Processed, Ready, Collected.
 * StartProcessing opens the cooking, Process feeds it work until it is Processed, then
 * EndProcessing and Collect take it further. Work that goes on after Processed leads to
 * OverProcessed, which no method here leaves. Each of these steps checks the state first and
 * throws when called out of turn, and the move and the bounce run beside them as routines.
 */
#include "floor/orders/OrderModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/core/Exceptions.h"
#include "foundation/routines/Yielder.h"

OrderModel::OrderModel(IOrderProductModel& product, Quorvane::ITimeProvider& timeProvider,
                       ICoroutineRunner& runner, bool isAppliance)
    : product(product),
      moveRoutine(&runner),
      bounceRoutine(&runner),
      timeProvider(timeProvider),
      isAppliance(isAppliance) {
    product.OnUpgrade().Add(this, &OrderModel::HandleProductUpgrade);
    ChangeState(OrderState::NotProcessing);
    if (isAppliance) {
        ChangeState(OrderState::Ready);
        bounceRoutine.Stop();
    }
}

OrderModel::~OrderModel() {
    Dispose();
}

// The event is raised even when the value stays the same.
void OrderModel::SetInteractable(bool value) {
    interactable = value;
    interactableChange.Invoke(value);
}

void OrderModel::Interact() {
    if (interactable)
        interacted.Invoke(*this);
    else
        invalidInteraction.Invoke(*this);
}

void OrderModel::Select() {
    selected = true;
    selectionChange.Invoke(true);
}

void OrderModel::Deselect() {
    selected = false;
    selectionChange.Invoke(false);
}

// Adds work to one running total that serves both cooking and burning. With a PrepareDuration of 4
// and a BurnDuration of 10, the dish is Processed at 4 and burns after 6 more, not 10.
void OrderModel::Process(float workTime) {
    const OrderState current = state;
    if (current == OrderState::Processed) {
        progress += workTime;
        if (progress >= BurnDuration())
            BurnStep();
        else
            burningProgressChange.Invoke(progress, BurnDuration());
        return;
    }
    // A step that would finish a dish that is not cooking fails before anything changes.
    if (progress + workTime >= PrepareDuration())
        Require(OrderState::Processing, "Processed");
    progress += workTime;
    progressChange.Invoke(progress, PrepareDuration());
    if (progress >= PrepareDuration())
        FinishProcessing();
}

// Sends the missing work through Process, so the usual progress and completion events follow: a
// dish at 1.5 of 4 gets 2.5. In other states it does nothing.
void OrderModel::ForceProcess() {
    if (state == OrderState::Processing)
        Process(PrepareDuration() - progress);
}

void OrderModel::FinishProcessing() {
    Require(OrderState::Processing, "Processed");
    ChangeState(OrderState::Processed);
    // The bounce starts before `completed` is raised and goes on through Ready until Collect stops
    // it.
    bounceRoutine.Start(Bounce());
    completed.Invoke();
}

void OrderModel::BurnStep() {
    Require(OrderState::Processed, "OverProcessed");
    ChangeState(OrderState::OverProcessed);
    burned.Invoke(*this);
}

void OrderModel::EndProcessing() {
    Require(OrderState::Processed, "Ready");
    ChangeState(OrderState::Ready);
    processingEnded.Invoke();
}

// Only raises the event; the state stays Ready and removal is left to the listeners.
void OrderModel::Destroy() {
    Require(OrderState::Ready, "Destroy");
    destroyed.Invoke(*this);
}

void OrderModel::StartProcessing() {
    Require(OrderState::NotProcessing, "Processing");
    ChangeState(OrderState::Processing);
}

void OrderModel::MoveTo(Engine::Vector3 to, float duration) {
    moveRoutine.Start(Move(to, pose.Rotation(), duration));
    moveStarted.Invoke(*this);
}

Engine::Routine OrderModel::Move(Engine::Vector3 to, Engine::Quaternion startRotation, float duration) {
    const Engine::Vector3 from = pose.Position();
    SetRotation(startRotation);
    float t = 0;
    while (t < 1) {
        // A move without length arrives at its next step instead of dividing by zero.
        t += duration > 0 ? timeProvider.DeltaTime() / duration : 1.0f;
        // The curve starts slowly and speeds up: halfway through the time, t = 0.5 gives about
        // 0.29 of the distance. A long frame can push t past 1, where the cosine turns negative
        // and the result exceeds 1, so the clamp prevents overshooting.
        const float eased = std::clamp(1.0f - std::cos(t * std::numbers::pi_v<float> / 2.0f), 0.0f, 1.0f);
        SetPosition(from + (to - from) * eased);
        co_yield Yielder::Instant;
    }
    SetPosition(to);
    // This comes last because a listener may remove and dispose the order; the routine touches
    // nothing of it afterwards.
    moveComplete.Invoke(*this);
}

// A bounce that falls due during selection waits and comes at the first step after deselection.
// Due at 12 but selected until 13.5, it plays at about 13.5, and the next is due 2 seconds after
// that.
Engine::Routine OrderModel::Bounce() {
    float endTime = timeProvider.Time() + BOUNCE_DELAY;
    while (true) {
        const float now = timeProvider.Time();
        if (now >= endTime && !selected) {
            endTime = now + BOUNCE_DELAY;
            bounce.Invoke();
        }
        co_yield Yielder::Instant;
    }
}

// The state stays Collected after serving.
void OrderModel::Serve() {
    Require(OrderState::Collected, "Serve");
    served.Invoke();
}

void OrderModel::SetParent(Engine::Transform* parent) {
    setParent.Invoke(parent);
}

void OrderModel::Collect() {
    Require(OrderState::Ready, "Collected");
    bounceRoutine.Stop();
    ChangeState(OrderState::Collected);
    collected.Invoke();
}

// The offset follows fixed axes and ignores the order's rotation: 2 along x for a counter item, 3
// along z for a dish.
Engine::Vector3 OrderModel::GetWaiterPosition() const {
    return pose.Position() + (isAppliance ? Engine::Vector3{2, 0, 0} : Engine::Vector3{0, 0, 3});
}

Engine::Vector3 OrderModel::GetTagPosition() const {
    return pose.Position() + Engine::Vector3{0, 3, 0};
}

// Runs once, whether called by the owner or by the destructor. The product must still exist here,
// since the listener is taken off it.
void OrderModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    product.OnUpgrade().Remove(this, &OrderModel::HandleProductUpgrade);
    moveRoutine.Dispose();
    bounceRoutine.Dispose();
}

void OrderModel::ChangeState(OrderState value) {
    state = value;
    stateChange.Invoke(value);
}

void OrderModel::Require(OrderState expected, const char* action) const {
    if (state != expected) {
        throw Quorvane::InvalidOperationException(std::string("Can only ") + action + " when state is " +
                                                  ToString(expected));
    }
}

// An upgrade is passed on only while the order is not moving and has left NotProcessing.
void OrderModel::HandleProductUpgrade() {
    if (!moveRoutine.IsRunning() && state != OrderState::NotProcessing)
        upgrade.Invoke();
}
