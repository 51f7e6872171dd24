/*
 * Flies a ticket in eased steps on a single routine slot. Starting a flight replaces the one under
 * way, whose arrival event is then never raised.
 */
#include "floor/ticket_queue/OrderTicketModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "foundation/routines/Yielder.h"

OrderTicketModel::OrderTicketModel(IOrderModel& order, Quorvane::ITimeProvider& timeProvider,
                                   ICoroutineRunner& runner)
    : timeProvider(timeProvider), moveRoutine(&runner), registeredOrder(order) {}

OrderTicketModel::~OrderTicketModel() {
    Dispose();
}

void OrderTicketModel::MoveToOrderQueue(Engine::Vector3 from, Engine::Vector3 to, Engine::Quaternion rot,
                                        float duration) {
    moveRoutine.Start(Move(from, to, rot, duration, &enqueued));
}

void OrderTicketModel::MoveToWorkstation(Engine::Vector3 from, Engine::Vector3 to, Engine::Quaternion rot,
                                         float duration) {
    moveRoutine.Start(Move(from, to, rot, duration, &assigned));
}

void OrderTicketModel::Reposition(Engine::Vector3 to, float duration) {
    // Passes no arrival event, so it suits landed tickets: on one still flying to the board it
    // would drop the landing that the queue waits for.
    moveRoutine.Start(Move(pose.Position(), to, pose.Rotation(), duration, nullptr));
}

Engine::Routine OrderTicketModel::Move(Engine::Vector3 from, Engine::Vector3 to,
                                       Engine::Quaternion startRotation, float duration,
                                       Engine::Event<IOrderTicketModel&>* arrival) {
    SetRotation(startRotation);
    float t = 0;
    while (t < 1) {
        // A flight without length lands at its next step instead of dividing by zero.
        t += duration > 0 ? timeProvider.DeltaTime() / duration : 1.0f;
        // Starts slowly and speeds up: at half the time, t = 0.5 gives about 0.29 of the way. The
        // last step can push t past 1, where the curve would overshoot the target, hence the
        // clamp.
        const float eased = std::clamp(1.0f - std::cos(t * std::numbers::pi_v<float> / 2.0f), 0.0f, 1.0f);
        SetPosition(from + (to - from) * eased);
        co_yield Yielder::Instant;
    }
    // The exact target is stored before the arrival is raised, because a listener may start the
    // next slide from this position.
    SetPosition(to);
    if (arrival != nullptr)
        arrival->Invoke(*this);
}

void OrderTicketModel::Dispose() {
    moveRoutine.Dispose();
}
