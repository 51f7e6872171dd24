/*
 * Turns player actions into combo points and runs the meter. An action adds to currentScore at
 * once and raises scoreEarned; the display answers through HandleParticleReached, which starts the
 * routine that moves visualScore after it. That routine then drains the meter, either as normal
 * decay or as a rush. StartTracking must find an interval before points count, and tracking is
 * true only while activeInterval is set.
 */
#include "service/combo/ComboManagerModel.h"

#include <algorithm>
#include <cmath>

#include "foundation/routines/UniqueCoroutine.h"

ComboManagerModel::ComboManagerModel(IComboSettings& settings, ICoroutineRunner& runner,
                                     Quorvane::ITimeProvider& timeProvider, ISoundEffectsModel& sfx,
                                     IMusicModel& music, IAnalyticsManager& analyticsManager)
    : settings(settings),
      timeProvider(timeProvider),
      scoreRoutine(std::make_unique<UniqueCoroutine>(&runner)),
      sfx(sfx),
      music(music),
      analyticsManager(analyticsManager) {}

ComboManagerModel::~ComboManagerModel() {
    Dispose();
}

void ComboManagerModel::OnClientAssigned(Engine::Vector3 position) {
    TryEarnScore(GetRewardSettings(&ComboRewardedScoreSettings::ClientSetGain), position);
}

void ComboManagerModel::OnMatchAssigned(Engine::Vector3 position) {
    TryEarnScore(GetRewardSettings(&ComboRewardedScoreSettings::ColorMatchGain), position);
}

void ComboManagerModel::OnOrderCollected(Engine::Vector3 position) {
    TryEarnScore(GetRewardSettings(&ComboRewardedScoreSettings::GetOrderGain), position);
}

void ComboManagerModel::OnFoodServed(Engine::Vector3 position) {
    TryEarnScore(GetRewardSettings(&ComboRewardedScoreSettings::ServeFoodGain), position);
}

// The bonus is returned whether or not a rush is running; Boosting tells the two cases apart. The
// other two bonuses work alike.
float ComboManagerModel::GetWorkersComboBuff() const {
    return settings.GeneralSettings()->FoodPrepareSpeedBonus();
}

float ComboManagerModel::GetWaiterComboBuff() const {
    return settings.GeneralSettings()->WaiterSpeedBonus();
}

float ComboManagerModel::GetDecisionTimeComboBuff() const {
    return settings.GeneralSettings()->DecisionTimeSpeedBonus();
}

void ComboManagerModel::HandleParticleReached() {
    if (!activeInterval)
        return;
    // Counting from visualScore keeps the meter from jumping: if it shows 12 when the score is 20,
    // it climbs from 12 to 20.
    scoreRoutine->Start(ScoreIncreaseRoutine(visualScore, currentScore, boosting));
}

void ComboManagerModel::StartTracking(int stageNumber) {
    std::optional<ComboIntervalSettings> interval = GetComboInterval(stageNumber);
    // Without a matching interval no event is raised and the earlier interval stays in force.
    if (!interval)
        return;
    activeInterval = std::move(interval);
    activeStage = stageNumber;
    if (activeInterval->EnableFeature()) {
        // Raised before StartStage so that the display is switched on when the reset events reach
        // it.
        activeChange.Invoke(true);
        StartStage();
    } else {
        activeChange.Invoke(false);
    }
}

void ComboManagerModel::StopTracking() {
    // The routine is stopped first; it can then no longer end the rush itself, so EndBoost is
    // called here.
    scoreRoutine->Stop();
    tracking = false;
    if (boosting)
        EndBoost();
}

void ComboManagerModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    scoreRoutine->Dispose();
}

std::optional<ComboIntervalSettings> ComboManagerModel::GetComboInterval(int stageNumber) const {
    SettingsRef<std::vector<ComboIntervalSettings>> intervals = settings.DynamicSettings();
    if (!intervals)
        return std::nullopt;
    // Searches from the back, so the list must be sorted by rising starting stage. With starts 1,
    // 5 and 10, stage 7 gets the interval from 5, and stage 0 gets none.
    auto found = std::find_if(intervals->rbegin(), intervals->rend(), [stageNumber](const auto& interval) {
        return interval.StartingStage() <= stageNumber;
    });
    if (found == intervals->rend())
        return std::nullopt;
    return *found;
}

int ComboManagerModel::GetRewardSettings(int (ComboRewardedScoreSettings::*gain)() const) const {
    return activeInterval ? (activeInterval->RewardedActions().*gain)() : 0;
}

void ComboManagerModel::TryEarnScore(int score, Engine::Vector3 position) {
    if (!tracking || score == 0 || boosting)
        return;
    currentScore += static_cast<float>(score);
    const auto pointsNeeded = static_cast<float>(activeInterval->PointsNeeded());
    if (currentScore >= pointsNeeded) {
        // Stops the drain, which would otherwise lower currentScore again before the display
        // reports back.
        scoreRoutine->Stop();
        // Set before the rush is announced: Boosting is already true during the last count-up, and
        // further points are refused from here on.
        boosting = true;
        // Surplus points are dropped: with 100 needed, 90 plus 15 becomes 100.
        currentScore = pointsNeeded;
    }
    // Raised last, because a listener may call HandleParticleReached straight from the event, and
    // that reads currentScore and boosting.
    scoreEarned.Invoke(position);
}

void ComboManagerModel::StartStage() {
    currentScore = 0;
    visualScore = 0;
    RaiseProgress(0);
    tracking = true;
    boosting = false;
    startTracking.Invoke();
}

void ComboManagerModel::StartBoost() {
    boostStarted.Invoke();
    sfx.PlayBoostStarted();
    music.TransitionToCombo(1.0f);
    analyticsManager.RushMode(activeStage);
}

// The flag falls before the event, so a listener that asks Boosting gets false.
void ComboManagerModel::EndBoost() {
    boosting = false;
    boostEnded.Invoke();
}

// Sends the score as a share of the points needed: 30 of 120 gives 0.25. An interval must be in
// force.
void ComboManagerModel::RaiseProgress(float points) {
    comboProgress.Invoke(points / static_cast<float>(activeInterval->PointsNeeded()), false);
}

Engine::Routine ComboManagerModel::ScoreIncreaseRoutine(float scoreStart, float scoreEnd, bool shouldBoost) {
    // Progress grows after the meter is set, so the first step shows the start score. From 0 to 40
    // with 0.15 second frames it shows 0, 15 and 30; the lines after the loop set the exact 40.
    for (float progress = 0; progress < FILL_DURATION;) {
        visualScore = std::lerp(scoreStart, scoreEnd, std::clamp(progress / FILL_DURATION, 0.0f, 1.0f));
        progress += timeProvider.DeltaTime();
        RaiseProgress(visualScore);
        co_yield nullptr;
    }
    visualScore = scoreEnd;
    RaiseProgress(scoreEnd);
    if (shouldBoost) {
        StartBoost();
        co_yield ComboDecayRoutine();
    } else {
        co_yield RegularDecayRoutine();
    }
}

Engine::Routine ComboManagerModel::ComboDecayRoutine() {
    const float rushDuration = activeInterval->RushDuration();
    const float endTime = timeProvider.Time() + rushDuration;
    // The meter shows the share of time left: 2 seconds into an 8 second rush it reads 0.75. A
    // duration of zero skips the loop and with it the division.
    while (timeProvider.Time() < endTime) {
        comboProgress.Invoke((endTime - timeProvider.Time()) / rushDuration, false);
        co_yield nullptr;
    }
    // Both scores are cleared before EndBoost: once boosting is false points count again, and a
    // score still at the full mark would start another rush with the next action.
    visualScore = 0;
    currentScore = 0;
    RaiseProgress(0);
    EndBoost();
    music.TransitionBackToStage(0.5f);
}

Engine::Routine ComboManagerModel::RegularDecayRoutine() {
    while (currentScore > 0) {
        // The decay is in points per second, so 5 over a 0.02 second frame takes 0.1 point. Both
        // scores lose the same amount and stay in step.
        const float decay = activeInterval->PointsDecay() * timeProvider.DeltaTime();
        currentScore -= decay;
        visualScore -= decay;
        RaiseProgress(visualScore);
        co_yield nullptr;
    }
}
