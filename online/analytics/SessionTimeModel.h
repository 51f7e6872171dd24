#pragma once

#include <memory>

#include "common/analytics/IAnalytics.h"
#include "online/analytics/ISessionTimeModel.h"
#include "online/analytics/ISessionTimeModelFactory.h"
#include "persistence/IPersistence.h"

class IAnalyticsManager;
class ICoroutineRunner;
class UniqueCoroutine;

/// The session's play-time clock: every second of real time (the game's pause does not stop it, the
/// application's background does) it adds one second to the total and the session, reports the
/// milestones, and every 300 seconds of the session starts a save flush without waiting for it.
class SessionTimeModel final : public ISessionTimeModel {
public:
    /// The clock runs on `runner`, and ends with it.
    SessionTimeModel(IAnalytics& analytics, IAnalyticsManager& analyticsManager, ICoroutineRunner* runner,
                     IPersistence& persistence);
    ~SessionTimeModel() override;
    /// Starts the clock afresh: the session count starts from 0.
    void Initialize() override;
    /// Stops the clock.
    void Dispose();

    static constexpr std::int64_t FlushEvery = 300;

private:
    IAnalytics& analytics;
    IAnalyticsManager& analyticsManager;
    IPersistence& persistence;
    std::unique_ptr<UniqueCoroutine> clockSessionRoutine;
};

/// Builds the session's clock over the process's analytics facade.
class SessionTimeModelFactory final : public ISessionTimeModelFactory {
public:
    explicit SessionTimeModelFactory(IAnalyticsManager& analyticsManager)
        : analyticsManager(analyticsManager) {}
    std::unique_ptr<ISessionTimeModel> Create(IAnalytics& analytics, ICoroutineRunner* runner,
                                              IPersistence& persistence) override;

private:
    IAnalyticsManager& analyticsManager;
};
