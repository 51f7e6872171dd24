/*
 * Keeps the daily reset current by comparing the stored next midnight with the clock, once in
 * Initialize and then on each pass of a coroutine that waits half a second between passes.
 */
#include "common/time/DailyResetProvider.h"

#include "foundation/routines/UniqueCoroutine.h"
#include "foundation/routines/Yielder.h"

DailyResetProvider::DailyResetProvider(IDateTimeProvider& dateTime, ICoroutineRunner* runner)
    : dateTime(dateTime), timer(std::make_unique<UniqueCoroutine>(runner)) {}

DailyResetProvider::~DailyResetProvider() {
    timer->Dispose();
}

void DailyResetProvider::Initialize(TimePoint last) {
    lastReset = last;
    nextReset = NextLocalMidnight(last);
    // Catches a reset missed while the game was closed. With a last reset on Monday 20:00 and a
    // start on Wednesday 09:00, Tuesday's midnight is 33 hours past, so one event fires for both
    // days and the next reset becomes Thursday 00:00.
    Check();
    timer->Start(Timer());
}

void DailyResetProvider::Check() {
    if (TimeLeft() < TimeSpan::zero())
        ForceUpdateResetTime();
}

void DailyResetProvider::ForceUpdateResetTime() {
    lastReset = dateTime.Now();
    nextReset = NextLocalMidnight(lastReset);
    // Raised after both times are set, so listeners read the new period.
    resetReached.Invoke();
}

Engine::Routine DailyResetProvider::Timer() {
    while (true) {
        Check();
        timeLeftChanged.Invoke(TimeLeft());
        co_yield Yielder::WaitHalfSecond;
    }
}
