/*
 * Takes a quest through two stages: while a requirement is open it listens to the requirement
 * trackers, and once all are met it listens to the progress tracker and passes its events on with
 * the quest attached. StopTracking undoes both and also runs from the destructor, because the
 * handlers hold a pointer to this object.
 */
#include "economy/quests/model/ActiveQuestModel.h"

#include <fmt/format.h>

#include <utility>

#include "economy/quests/model/QuestCategoryIdExtensions.h"
#include "foundation/core/Exceptions.h"

ActiveQuestModel::ActiveQuestModel(QuestMapSettings settings, std::unique_ptr<IQuestTracker> tracker,
                                   IRequirementTrackerFactory* requirements)
    : settings(std::move(settings)), tracker(std::move(tracker)) {
    // Reads the member, since the parameter of the same name has already been moved from.
    if (const auto& list = this->settings.Requirements(); list && !list->empty()) {
        if (requirements == nullptr)
            throw Quorvane::InvalidOperationException(
                "A quest with requirements needs a requirement factory.");
        for (const RequirementSettings& requirement : *list)
            requirementTrackers.push_back(requirements->Create(requirement));
    }
}

ActiveQuestModel::~ActiveQuestModel() {
    StopTracking();
}

std::string ActiveQuestModel::Description() const {
    std::optional<std::string> format = ToDescriptionString(settings.CategoryId());
    if (!format)
        return {};
    return fmt::format(fmt::runtime(*format), Goal());
}

bool ActiveQuestModel::IsRequirementComplete() const {
    for (const auto& requirement : requirementTrackers) {
        if (!requirement->IsComplete())
            return false;
    }
    return true;
}

bool ActiveQuestModel::IsRewardAvailable() const {
    return IsRequirementComplete() && tracker && tracker->IsComplete();
}

IActiveQuestModel::TimePoint ActiveQuestModel::QuestStartTimeUtc() const {
    return tracker ? tracker->TrackerStartTimeUtc() : TimePoint{};
}

void ActiveQuestModel::StartTracking() {
    if (IsRequirementComplete()) {
        StartProgressTracking();
        return;
    }
    for (std::size_t i = 0; i < requirementTrackers.size(); ++i) {
        // Token i belongs to tracker i, so a second StartTracking adds no second handler. The
        // handler goes in before the tracker starts, because starting checks the condition at once
        // and may raise the event.
        if (i >= requirementTokens.size())
            requirementTokens.push_back(requirementTrackers[i]->OnRequirementCompleted().Add(
                [this] { HandleRequirementCompleted(); }));
        requirementTrackers[i]->StartTracking();
    }
}

void ActiveQuestModel::HandleRequirementCompleted() {
    // Every condition reports on its own; progress starts once, when the last one is met.
    if (countingProgress || !IsRequirementComplete())
        return;
    // Raised first, so listeners learn of the met requirements before progress counting begins.
    requirementCompleted.Invoke(*this);
    StartProgressTracking();
}

void ActiveQuestModel::StartProgressTracking() {
    if (!tracker || countingProgress)
        return;
    // Set before the tracker starts, so a call arriving back during the start returns early
    // instead of subscribing twice.
    countingProgress = true;
    completedToken = tracker->OnQuestCompleted().Add([this] { completed.Invoke(*this); });
    progressToken = tracker->OnQuestProgress().Add([this] { progress.Invoke(*this); });
    tracker->StartTracking();
}

void ActiveQuestModel::StopTracking() {
    // Walks the tokens, not the trackers, so requirement trackers that were never started are not
    // stopped.
    for (std::size_t i = 0; i < requirementTokens.size(); ++i) {
        requirementTrackers[i]->OnRequirementCompleted().Remove(requirementTokens[i]);
        requirementTrackers[i]->StopTracking();
    }
    requirementTokens.clear();
    if (tracker && countingProgress) {
        tracker->OnQuestCompleted().Remove(completedToken);
        tracker->OnQuestProgress().Remove(progressToken);
        tracker->StopTracking();
    }
    countingProgress = false;
}

void ActiveQuestModel::GrantRewards() {
    if (!IsRewardAvailable())
        throw Quorvane::InvalidOperationException(fmt::format("Quest is not complete. Id: {0}", Id()));
}
