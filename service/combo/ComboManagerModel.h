#pragma once

#include <memory>
#include <optional>

#include "common/analytics/IAnalyticsManager.h"
#include "common/audio/IMusicModel.h"
#include "common/audio/ISoundEffectsModel.h"
#include "engine/core/Routine.h"
#include "foundation/providers/ITimeProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "persistence/remote_config/interfaces/restaurant/IComboSettings.h"
#include "service/combo/IComboManagerModel.h"

class UniqueCoroutine;

/// The combo of one map: player actions fill a meter that drains over time; a full meter starts a rush
/// that speeds up the cooks, the waiter and deciding groups, with its own sound and music, while the
/// meter empties. The meter moves only once the display reports that the earned points arrived.
class ComboManagerModel final : public IComboManagerModel {
public:
    /// Seconds the meter takes to move to a new score.
    static constexpr float FILL_DURATION = 0.4f;

    /// Everything handed in must outlive the model; the meter's routine runs on `runner`.
    ComboManagerModel(IComboSettings& settings, ICoroutineRunner& runner,
                      Quorvane::ITimeProvider& timeProvider, ISoundEffectsModel& sfx, IMusicModel& music,
                      IAnalyticsManager& analyticsManager);
    ~ComboManagerModel() override;
    ComboManagerModel(const ComboManagerModel&) = delete;
    ComboManagerModel& operator=(const ComboManagerModel&) = delete;

    void OnClientAssigned(Engine::Vector3 position) override;
    void OnMatchAssigned(Engine::Vector3 position) override;
    void OnOrderCollected(Engine::Vector3 position) override;
    void OnFoodServed(Engine::Vector3 position) override;

    Engine::Event<>& OnBoostStarted() override { return boostStarted; }
    Engine::Event<>& OnBoostEnded() override { return boostEnded; }
    float GetWorkersComboBuff() const override;
    float GetWaiterComboBuff() const override;
    float GetDecisionTimeComboBuff() const override;

    bool Boosting() const override { return boosting; }
    Engine::Event<float, bool>& OnComboProgress() override { return comboProgress; }
    Engine::Event<>& OnStartTracking() override { return startTracking; }
    Engine::Event<Engine::Vector3>& OnScoreEarned() override { return scoreEarned; }
    Engine::Event<bool>& OnActiveChange() override { return activeChange; }
    void HandleParticleReached() override;
    void StartTracking(int stageNumber) override;
    void StopTracking() override;
    void Dispose() override;

private:
    std::optional<ComboIntervalSettings> GetComboInterval(int stageNumber) const;
    /// The points of one action under the interval in force; 0 without one.
    int GetRewardSettings(int (ComboRewardedScoreSettings::*gain)() const) const;
    void TryEarnScore(int score, Engine::Vector3 position);
    void StartStage();
    void StartBoost();
    void EndBoost();
    void RaiseProgress(float points);
    Engine::Routine ScoreIncreaseRoutine(float scoreStart, float scoreEnd, bool shouldBoost);
    Engine::Routine ComboDecayRoutine();
    Engine::Routine RegularDecayRoutine();

    Engine::Event<> boostStarted;
    Engine::Event<> boostEnded;
    Engine::Event<float, bool> comboProgress;
    Engine::Event<> startTracking;
    Engine::Event<Engine::Vector3> scoreEarned;
    Engine::Event<bool> activeChange;
    IComboSettings& settings;
    Quorvane::ITimeProvider& timeProvider;
    std::unique_ptr<UniqueCoroutine> scoreRoutine;
    ISoundEffectsModel& sfx;
    IMusicModel& music;
    IAnalyticsManager& analyticsManager;
    float currentScore = 0;
    float visualScore = 0;
    bool tracking = false;
    bool boosting = false;
    // A copy of the interval: a remote change of the settings applies from the next start on.
    std::optional<ComboIntervalSettings> activeInterval;
    int activeStage = 0;
    bool disposed = false;
};
