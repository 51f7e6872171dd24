#pragma once

#include <memory>

#include "common/analytics/IAnalyticsManager.h"
#include "economy/energy/IEnergyModel.h"
#include "engine/core/Routine.h"
#include "foundation/providers/IDateTimeProvider.h"
#include "persistence/records/EnergyData.h"

class ICoroutineRunner;
class UniqueCoroutine;

/// The player's energy over the saved energy record. Regeneration is a half-second routine on the
/// session's host that credits every whole wall-clock period since the last recharge, so time spent
/// paused or closed counts. Settings are read at each use, so a remote update applies at once.
///
/// Sums stop at the infinite value. The daily count of rewarded videos restarts on the first check of a
/// later local day than its saved restart stamp.
class EnergyModel final : public IEnergyModel {
public:
    static constexpr int INFINITE_ENERGY = EnergyData::INFINITE_ENERGY;

    EnergyModel(EnergyData* data, IEnergySettings& settings, ICoroutineRunner* runner,
                Quorvane::IDateTimeProvider& dateTimeProvider, IAnalyticsManager& analyticsManager,
                int initialHighestStage);
    ~EnergyModel() override;
    EnergyModel(const EnergyModel&) = delete;
    EnergyModel& operator=(const EnergyModel&) = delete;

    Engine::Event<>& OnEnergyRestored() override { return energyRestored; }
    Engine::Event<>& OnEnergyConsumed() override { return energyConsumed; }
    Engine::Event<>& OnEnergyNotAvailable() override { return energyNotAvailable; }
    Engine::Event<int>& OnEnergyChanged() override { return energyChanged; }
    Engine::Event<TimeSpan>& OnRestoreRoutine() override { return restoreRoutine; }
    Engine::Event<TimePoint>& OnLastRechargeTimeChanged() override { return lastRechargeTimeChanged; }
    Engine::Event<EnergyPopupStatus>& OnOpenPopup() override { return openPopup; }

    int MaxEnergy() const override { return settings.MaxEnergy(); }
    int CurrentEnergy() const override { return data.Energy; }
    int DailyWatchedRewardedVideos() const override { return data.DailyWatchedRewardedVideos; }
    void SetDailyWatchedRewardedVideos(int value) override { data.DailyWatchedRewardedVideos = value; }
    TimePoint LastRechargeTime() const override { return data.LastRechargeTime; }
    TimePoint NextRechargeTime() const override;
    TimeSpan RechargeTimeLeft() const override { return NextRechargeTime() - dateTimeProvider.UtcNow(); }
    const IEnergySettings& Settings() const override { return settings; }
    bool IsFTUECompleted() const override { return isFTUECompleted; }
    int RewardedVideoRechargeAmount() const override { return settings.RewardedVideoRecharge(); }
    int HardCurrencyRechargeAmount() const override { return settings.EnergyHCAmount(); }
    EnergyRechargeCostType RechargeCost() const override { return settings.RechargeCostType(); }

    void Restore(int amount) override;
    void RestoreUsingRewardedVideo() override;
    void RestoreUsingStageCost() override;
    void RestoreUsingHardCurrency() override;
    void TryOpenPopup(EnergyPopupTrigger trigger) override;
    void CheckForInfiniteEnergy(int stage) override;
    bool Consume(int amount) override;
    bool ConsumeStageCost() override { return Consume(settings.StagePlayCost()); }
    bool HasEnoughStageEnergy() const override { return data.Energy >= settings.StagePlayCost(); }
    bool CanRestoreUsingRewardedVideo() override;
    bool HasInfiniteEnergy() const override { return data.Energy == INFINITE_ENERGY; }
    bool HasMaxEnergy() const override { return data.Energy >= MaxEnergy(); }
    TimeSpan GetTimeToFullEnergy() const override;
    bool WasLastRechargeBeforeToday() const override;
    void Initialize() override;
    void Dispose() override;

private:
    void SetCurrentEnergy(int value);
    void SetLastRechargeTime(TimePoint value);
    /// Seconds of one period and energy of one gain; settings below 1 count as 1.
    int TimePerEnergy() const;
    int EnergyPerGain() const;
    void StartRegeneration();
    Engine::Routine RegenerationRoutine();
    void RegenerationStep();
    /// Whether the local day of `stamp` is before today.
    bool IsBeforeToday(TimePoint stamp) const;
    /// Restarts the daily count of rewarded videos on a later local day than the last restart.
    void ApplyDailyRestart();
    bool HasAdsLeft() const;

    EnergyData& data;
    IEnergySettings& settings;
    std::unique_ptr<UniqueCoroutine> regeneration;
    Quorvane::IDateTimeProvider& dateTimeProvider;
    IAnalyticsManager& analyticsManager;
    int initialHighestStage;
    bool isFTUECompleted = false;
    /// A saved energy left from the first stages' infinite value while those stages are already behind
    /// the player: the next map opening turns it into a full bar.
    bool firstStagesLeftover = false;
    bool initialized = false;
    bool disposed = false;

    Engine::Event<> energyRestored;
    Engine::Event<> energyConsumed;
    Engine::Event<> energyNotAvailable;
    Engine::Event<int> energyChanged;
    Engine::Event<TimeSpan> restoreRoutine;
    Engine::Event<TimePoint> lastRechargeTimeChanged;
    Engine::Event<EnergyPopupStatus> openPopup;
};
