/*
 * Forwards the tracker's completion as an event that carries the model itself.
 */
#include "economy/achievements/ActiveAchievementModel.h"

#include <utility>

// The tracker is created from the member because the parameter has already been moved from.
ActiveAchievementModel::ActiveAchievementModel(AchievementData data, IAchievementTrackerFactory& trackers)
    : data(std::move(data)), tracker(trackers.Create(this->data)) {}

void ActiveAchievementModel::StartTracking() {
    // Repeated starts keep a single subscription but still reach the tracker. The handler is added
    // first because the tracker may complete during its own StartTracking.
    if (!tracking) {
        token = tracker->OnAchievementCompleted().Add([this] { completed.Invoke(*this); });
        tracking = true;
    }
    tracker->StartTracking();
}

void ActiveAchievementModel::StopTracking() {
    if (tracking) {
        tracker->OnAchievementCompleted().Remove(token);
        tracking = false;
    }
    tracker->StopTracking();
}
