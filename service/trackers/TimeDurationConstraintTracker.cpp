/*
 * Runs a per-frame countdown as a coroutine and, beside it, counts entering groups through the
 * manager's event. Each step rounds the time left up to whole seconds and passes it to the
 * progress setter, which filters out repeats and ends the tracking once the value falls below 1.
 * The group count works independently and never stops the countdown.
 */
#include "service/trackers/TimeDurationConstraintTracker.h"

#include <algorithm>
#include <cmath>

TimeDurationConstraintTracker::TimeDurationConstraintTracker(ICustomerManagerModel& customerManager,
                                                             ICoroutineRunner& runner,
                                                             Quorvane::ITimeProvider& timeProvider,
                                                             int constraintValue, int customersToSpawn)
    : timeDurationRoutine(&runner),
      timeProvider(timeProvider),
      customerManager(customerManager),
      constraintValue(constraintValue),
      customersToSpawn(customersToSpawn) {}

TimeDurationConstraintTracker::~TimeDurationConstraintTracker() {
    StopTracking();
    timeDurationRoutine.Dispose();
}

void TimeDurationConstraintTracker::StartTracking() {
    timeDurationRoutine.Start(TimeRoutine());
    if (!listening) {
        listening = true;
        customerManager.OnCustomerAdded().Add(this, &TimeDurationConstraintTracker::HandleCustomerAdded);
    }
}

void TimeDurationConstraintTracker::StopTracking() {
    timeDurationRoutine.Stop();
    if (listening) {
        listening = false;
        customerManager.OnCustomerAdded().Remove(this, &TimeDurationConstraintTracker::HandleCustomerAdded);
    }
}

Engine::Routine TimeDurationConstraintTracker::TimeRoutine() {
    // The time left lives in the routine, so a new start counts from the full value again, while
    // the group count carries on from where it was.
    auto timeLeft = static_cast<float>(constraintValue);
    while (timeLeft > 0) {
        timeLeft -= timeProvider.DeltaTime();
        // With 3 seconds and steps of 0.5, the time left runs 2.5, 2.0, 1.5, 1.0, 0.5, 0 and the
        // reported values are 3, 2, 2, 1, 1, 0. The setter drops the repeats, so listeners hear 3,
        // 2, 1 and 0.
        SetConstraintProgress(static_cast<int>(std::ceil(timeLeft)));
        co_yield nullptr;
    }
}

void TimeDurationConstraintTracker::SetConstraintProgress(int value) {
    if (value == constraintProgress)
        return;
    constraintProgress = value;
    constraintProgressChange.Invoke();
    // Testing for below 1 also covers a long frame that jumps past 0. Listeners hear the last
    // progress first, then the finish, and the tracking stops after both.
    if (constraintProgress < 1) {
        constraintFinished.Invoke();
        StopTracking();
    }
}

void TimeDurationConstraintTracker::HandleCustomerAdded(ICustomerGroupModel&) {
    // The count is held at 0, so with a cap of 2 the second group raises the event and a third
    // raises it again.
    customersToSpawn = std::max(0, customersToSpawn - 1);
    if (customersToSpawn == 0)
        customersFinished.Invoke();
}
