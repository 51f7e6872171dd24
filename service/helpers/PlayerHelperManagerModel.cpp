/*
 * Turns the helpers' reports into timers and lets a single routine wait for the earliest of them,
 * then asks the most important helper where to point. While the routine waits, counting is set;
 * from the moment a helper is asked until its hint is withdrawn, displaying is set. A withdrawal
 * removes a timer and, if it ended the shown hint, starts the wait for the rest. UpdateNextHelper
 * has to run before StartCounting, because the routine reads only the values it leaves behind.
 */
#include "service/helpers/PlayerHelperManagerModel.h"

#include <algorithm>

#include "engine/core/Debug.h"

PlayerHelperManagerModel::PlayerHelperManagerModel(IHelperIndicatorSettings& settings,
                                                   IPlayerHelperModelFactory& helperFactory,
                                                   Quorvane::ITimeProvider& timeProvider,
                                                   ICoroutineRunner& runner)
    : settings(settings), timeProvider(timeProvider), delayRoutine(&runner), helperFactory(helperFactory) {}

PlayerHelperManagerModel::~PlayerHelperManagerModel() {
    Dispose();
}

void PlayerHelperManagerModel::StartHelpers(int stageNumber) {
    if (disposed || hasHelpersStarted)
        return;
    activeHelper = HelperType::Inactive;
    // Set before the interval is looked up, so a stage without one also counts as started and
    // needs StopHelpers before the next start.
    hasHelpersStarted = true;
    const SettingsRef<std::vector<HelperIndicatorIntervalSettings>> intervals = settings.Intervals();
    if (!intervals)
        return;
    const auto found = std::find_if(intervals->begin(), intervals->end(), [&](const auto& entry) {
        // Both ends are included: an interval from 3 to 5 covers stages 3, 4 and 5. Where
        // intervals overlap, the first in the list wins.
        return entry.StartingStage() <= stageNumber && stageNumber <= entry.EndingStage();
    });
    if (found == intervals->end())
        return;
    interval = *found;
    // The helpers are kept across stages and listened to once; adding the handlers at every start
    // would register them repeatedly.
    if (!subscribed) {
        subscribed = true;
        helpers = helperFactory.CreateHelpers();
        for (const auto& helper : helpers) {
            helper->OnHelperConditionMet().Add(this, &PlayerHelperManagerModel::HandleConditionMet);
            helper->OnRequestHelperHide().Add(this, &PlayerHelperManagerModel::HandleRequestHide);
        }
    }
    for (const auto& helper : helpers)
        helper->Start(interval);
}

void PlayerHelperManagerModel::StopHelpers() {
    hasHelpersStarted = false;
    // A helper withdraws one report per stop; one that had reported twice would leave a timer behind,
    // which must not show a hint in a stage that no longer runs, not even while the others withdraw.
    timers.clear();
    // With no timers left this moves the due time to the largest float, so the routine has nothing
    // to show while the helpers stop.
    UpdateNextHelper();
    for (const auto& helper : helpers)
        helper->Stop();
    delayRoutine.Stop();
    counting = false;
    // Usually the helper's own withdrawal has already hidden the hint in the loop above; this
    // covers one that is still marked as shown.
    if (displaying) {
        displaying = false;
        activeHelper = HelperType::Inactive;
        hideHelper.Invoke();
    }
}

void PlayerHelperManagerModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    for (const auto& helper : helpers) {
        // The handlers come off first because disposing a helper can raise a withdrawal, which
        // would otherwise change the timers and start the routine during teardown.
        helper->OnHelperConditionMet().Remove(this, &PlayerHelperManagerModel::HandleConditionMet);
        helper->OnRequestHelperHide().Remove(this, &PlayerHelperManagerModel::HandleRequestHide);
        helper->Dispose();
    }
    helpers.clear();
    timers.clear();
    delayRoutine.Dispose();
    hasHelpersStarted = false;
    counting = false;
    displaying = false;
    activeHelper = HelperType::Inactive;
}

void PlayerHelperManagerModel::HandleConditionMet(HelperType type, float delay) {
    // A report made at time 10 with a delay of 5 is due at 15.
    timers.push_back({timeProvider.Time() + delay, type});
    UpdateNextHelper();
    if (!counting && !displaying)
        StartCounting();
}

void PlayerHelperManagerModel::HandleRequestHide(HelperType type) {
    const auto found =
        std::find_if(timers.begin(), timers.end(), [type](const HelperTimer& t) { return t.type == type; });
    if (found != timers.end())
        timers.erase(found);
    // While waiting, a withdrawal only changes what the routine waits for; the routine stops when
    // the last timer is gone.
    if (counting) {
        UpdateNextHelper();
        if (timers.empty()) {
            delayRoutine.Stop();
            counting = false;
        }
        return;
    }
    // A report that was waiting behind the shown hint has only its timer removed; the hand stays.
    if (!displaying || type != activeHelper)
        return;
    activeHelper = HelperType::Inactive;
    displaying = false;
    if (showing)
        return;  // the hand never came up; the delay routine goes on with what remains
    hideHelper.Invoke();
    // Timers kept running behind the shown hint, so one already due can show at the routine's
    // first check.
    if (!timers.empty()) {
        UpdateNextHelper();
        StartCounting();
    }
}

// The two minimums are taken separately: with Line due at 20 and Trash due at 12, Line is chosen
// and shows at 12.
void PlayerHelperManagerModel::UpdateNextHelper() {
    helperToDisplay = HelperType::Inactive;
    timeToDisplay = std::numeric_limits<float>::max();
    for (const HelperTimer& timer : timers) {
        helperToDisplay = std::min(helperToDisplay, timer.type);
        timeToDisplay = std::min(timeToDisplay, timer.displayTime);
    }
}

void PlayerHelperManagerModel::StartCounting() {
    delayRoutine.Start(DelayRoutine());
}

Engine::Routine PlayerHelperManagerModel::DelayRoutine() {
    counting = true;
    while (true) {
        if (timeProvider.Time() >= timeToDisplay) {
            if (ShowNextHelper())
                co_return;
            if (timers.empty())
                co_return;
            // A hint whose target was gone gave way; the others compete from the next frame on.
            UpdateNextHelper();
            // ShowNextHelper cleared the flag, and withdrawals must again take the waiting branch
            // while this loop goes on.
            counting = true;
        }
        co_yield nullptr;
    }
}

bool PlayerHelperManagerModel::ShowNextHelper() {
    // The flags switch before the helper is asked, so a withdrawal raised inside that call is
    // handled as the end of the shown hint.
    counting = false;
    displaying = true;
    activeHelper = helperToDisplay;
    const HelperType type = activeHelper;
    IPlayerHelperModel* helper = FindHelper(type);
    showing = true;
    const std::optional<Engine::Vector3> position =
        helper != nullptr ? helper->GetHelperPosition() : std::optional<Engine::Vector3>{};
    showing = false;
    // A position alone is not enough, since the hint may have been withdrawn during the call,
    // which resets activeHelper.
    if (position && displaying && activeHelper == type) {
        displayHelper.Invoke(*position);
        return true;
    }
    if (displaying && activeHelper == type) {
        // The helper neither pointed anywhere nor withdrew: drop its report here.
        Engine::Debug::LogWarning(ToString(type) + " Helper: no helper answered the hint; it is dropped.");
        // With the flag set, the call removes the timer and clears the state but neither raises
        // the hide event nor restarts the routine.
        showing = true;
        HandleRequestHide(type);
        showing = false;
    }
    return false;
}

IPlayerHelperModel* PlayerHelperManagerModel::FindHelper(HelperType type) const {
    for (const auto& helper : helpers) {
        if (helper->Type() == type)
            return helper.get();
    }
    return nullptr;
}
