/*
 * Declares the reset contract and its clock-driven implementation. Initialize takes the saved last
 * reset, derives the next one from it and starts the timer; from then on the timer or a forced
 * update moves both times together and raises the events. Time left is computed from the clock at
 * each call instead of being stored.
 */
#pragma once

#include <chrono>
#include <memory>

#include "common/time/IDateTimeProvider.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

class ICoroutineRunner;
class UniqueCoroutine;

/// The daily reset: turns over at local midnight, reports the time left twice a second of game time.
class IResetProvider {
public:
    using TimePoint = IDateTimeProvider::TimePoint;
    using TimeSpan = std::chrono::system_clock::duration;
    virtual ~IResetProvider() = default;
    virtual TimePoint LastReset() const = 0;
    virtual TimePoint NextReset() const = 0;
    /// NextReset minus the clock's now; negative before Initialize.
    virtual TimeSpan TimeLeft() const = 0;
    virtual Engine::Event<TimeSpan>& OnTimeLeftChanged() = 0;
    virtual Engine::Event<>& OnResetTimeReached() = 0;
    virtual void Initialize(TimePoint lastReset) = 0;
    /// Turns over now.
    virtual void ForceUpdateResetTime() = 0;
};

class DailyResetProvider final : public IResetProvider {
public:
    DailyResetProvider(IDateTimeProvider& dateTime, ICoroutineRunner* runner);
    // Defined in the .cpp because destroying the unique_ptr needs the complete UniqueCoroutine,
    // which is only forward-declared here.
    ~DailyResetProvider() override;

    TimePoint LastReset() const override { return lastReset; }
    TimePoint NextReset() const override { return nextReset; }
    TimeSpan TimeLeft() const override { return nextReset - dateTime.Now(); }
    Engine::Event<TimeSpan>& OnTimeLeftChanged() override { return timeLeftChanged; }
    Engine::Event<>& OnResetTimeReached() override { return resetReached; }
    void Initialize(TimePoint last) override;
    void ForceUpdateResetTime() override;

private:
    void Check();
    Engine::Routine Timer();

    // Held by reference, so the clock must outlive the provider.
    IDateTimeProvider& dateTime;
    std::unique_ptr<UniqueCoroutine> timer;
    // Both times sit at the clock's epoch until Initialize, which is why the time left is negative
    // before it.
    TimePoint lastReset{};
    TimePoint nextReset{};
    Engine::Event<TimeSpan> timeLeftChanged;
    Engine::Event<> resetReached;
};
