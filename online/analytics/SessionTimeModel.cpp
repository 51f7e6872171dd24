#include "online/analytics/SessionTimeModel.h"

#include "engine/core/Routine.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "online/analytics/TimePlayedAnalytics.h"

namespace {
Engine::Routine ClockSessionTime(IAnalytics* analytics, IAnalyticsManager* facade,
                                 IPersistence* persistence) {
    analytics->ResetSessionTime();
    TimePlayedAnalytics milestones(*facade);
    while (true) {
        co_yield Engine::WaitForSecondsRealtime{1.0f};
        analytics->UpdateTotalPlayTime(1);
        analytics->UpdateSessionTime(1);
        milestones.Evaluate(analytics->TotalTimePlayed());
        if (analytics->SessionTimePlayed() % SessionTimeModel::FlushEvery == 0)
            (void)persistence->Flush(false);
    }
}
}  // namespace

SessionTimeModel::SessionTimeModel(IAnalytics& analytics, IAnalyticsManager& analyticsManager,
                                   ICoroutineRunner* runner, IPersistence& persistence)
    : analytics(analytics),
      analyticsManager(analyticsManager),
      persistence(persistence),
      clockSessionRoutine(std::make_unique<UniqueCoroutine>(runner)) {}

SessionTimeModel::~SessionTimeModel() = default;

void SessionTimeModel::Initialize() {
    clockSessionRoutine->Start(ClockSessionTime(&analytics, &analyticsManager, &persistence));
}

void SessionTimeModel::Dispose() {
    clockSessionRoutine->Stop();
}

std::unique_ptr<ISessionTimeModel> SessionTimeModelFactory::Create(IAnalytics& analytics,
                                                                   ICoroutineRunner* runner,
                                                                   IPersistence& persistence) {
    return std::make_unique<SessionTimeModel>(analytics, analyticsManager, runner, persistence);
}
