/*
 * Applies the rules of one stage. Progress and star writes go straight into the saved entry and
 * then raise an event, while goals and limits are read from the settings at each call. Completion
 * and star changes both build on the capped star count. A restaurant lock, kept apart from the
 * saved progress, decides which event a selection raises.
 */
#include "service/stage/StageModel.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/core/Exceptions.h"
#include "foundation/formatters/TimeFormatter.h"

StageModel::StageModel(StageData& data, SettingsRef<IStageSettings> settings)
    : data(data), settings(std::move(settings)) {
    // The parameter has been moved from by now, so the check must look at the member.
    if (!this->settings)
        throw Quorvane::ArgumentNullException("settings");
}

void StageModel::SetProgress(StageProgress value) {
    data.Progress = value;
    progressChange.Invoke();
}

// Stars saved above the goals configured now (the remote goals shrank) count as all goals, while the
// save keeps them, so that goals raised again later find the progress.
int StageModel::Stars() const {
    return std::min(data.Stars, static_cast<int>(Goals().size()));
}

void StageModel::SetStars(int value) {
    // Compared with the capped count: with 3 saved stars and 2 goals, SetStars(2) stops below and
    // the save keeps 3, while SetStars(1) saves 1 and announces -1.
    const int old = Stars();
    if (value == old)
        return;
    data.Stars = value;
    starsAcquired.Invoke(value - old);
}

int StageModel::MainGoal() const {
    return Goals().empty() ? 0 : Goals().front();
}

bool StageModel::Complete() const {
    // With no goals and 0 saved stars this is true, since 0 equals 0.
    return Stars() == static_cast<int>(Goals().size());
}

void StageModel::Select() {
    // The restaurant lock wins over the stage's own progress; a stage locked only by progress
    // ignores the selection without an event.
    if (restaurantLocked)
        restaurantLockedSelected.Invoke();
    else if (Progress() != StageProgress::Locked)
        stageSelected.Invoke(this);
}

void StageModel::Unlock() {
    if (!restaurantLocked)
        return;
    // Cleared before the event, so a listener that selects the stage at once gets past the lock.
    restaurantLocked = false;
    restaurantUnlocked.Invoke();
}

void StageModel::UpdateLockedRestaurantInfo(int currentStars, int objectiveStars) {
    if (restaurantLocked)
        lockedRestaurantProgress.Invoke(currentStars, objectiveStars);
}

bool StageModel::HasTimeConstraint() const {
    return settings->Constraint().StageTime() > 0;
}

std::string StageModel::GetConstraintFormatedValue() const {
    if (HasTimeConstraint()) {
        return Quorvane::Formatters::TimeFormatter::Format(settings->Constraint().StageTime(),
                                                           TimeFormatterUnit::All);
    }
    const int amount = settings->Constraint().ClientAmount();
    // Widened first, because the absolute value of the lowest int does not fit an int. The digits
    // are padded before the sign goes on: 5 becomes "05", -5 becomes "-05" and 120 stays "120".
    std::string digits = std::to_string(std::abs(static_cast<long long>(amount)));
    if (digits.size() < 2)
        digits.insert(0, 2 - digits.size(), '0');
    return (amount < 0 ? "-" : "") + digits;
}
