/*
 * Holds the pause as a set of lock pointers. Pause and Unpause call Evaluate only when the set
 * changes, and Evaluate sets the time scale and raises the event only on a real transition. A lock
 * added twice counts once, so one Unpause releases it.
 */
#include "common/shell/PauseHandlerModel.h"

#include "common/constants/Settings.h"

PauseHandlerModel::PauseHandlerModel(Quorvane::ITimeProvider& time) : time(time) {}

bool PauseHandlerModel::FastPause() const {
    return pauseStarts > Settings::PauseSettings::SLOW_PAUSES;
}

void PauseHandlerModel::Pause(const void* lock) {
    if (locks.insert(lock).second)
        Evaluate();
}

void PauseHandlerModel::Unpause(const void* lock) {
    if (locks.erase(lock) > 0)
        Evaluate();
}

void PauseHandlerModel::Evaluate() {
    const bool was = paused;
    paused = !locks.empty();
    time.SetTimeScale(paused ? 0.0f : 1.0f);
    if (paused) {
        // With locks A and B held, releasing A ends here: still paused, no event.
        if (was)
            return;
        // Counted before the event, so a handler reading FastPause sees this pause included.
        ++pauseStarts;
        pauseChange.Invoke(true);
    } else {
        readyToShowContent = false;
        if (was)
            pauseChange.Invoke(false);
    }
}

void PauseHandlerModel::SetReadyToShowContent() {
    readyToShowContent = true;
    readyEvent.Invoke();
}

void PauseHandlerModel::Dispose() {
    locks.clear();
    time.SetTimeScale(1.0f);
    pauseChange.Invoke(false);
}
