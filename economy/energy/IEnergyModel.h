#pragma once

#include <chrono>

#include "economy/energy/EnergyPopupStatus.h"
#include "economy/energy/EnergyPopupTrigger.h"
#include "engine/core/Event.h"
#include "foundation/core/IDisposable.h"
#include "persistence/remote_config/interfaces/progress/IEnergySettings.h"

/// The energy a player spends to start stages: regenerates with wall-clock time up to a maximum, is
/// infinite through the first-time-user stages, and is refilled by gems, rewarded videos and rewards.
class IEnergyModel : public IDisposable {
public:
    using TimePoint = std::chrono::system_clock::time_point;
    using TimeSpan = std::chrono::system_clock::duration;

    /// Energy was added.
    virtual Engine::Event<>& OnEnergyRestored() = 0;
    /// Energy was taken.
    virtual Engine::Event<>& OnEnergyConsumed() = 0;
    /// A consumption asked for more than is held.
    virtual Engine::Event<>& OnEnergyNotAvailable() = 0;
    /// The new amount, after every write of the energy.
    virtual Engine::Event<int>& OnEnergyChanged() = 0;
    /// The time left in the running period, at each pass of the regeneration routine.
    virtual Engine::Event<TimeSpan>& OnRestoreRoutine() = 0;
    /// The new start of the regeneration period, after every write of it.
    virtual Engine::Event<TimePoint>& OnLastRechargeTimeChanged() = 0;
    /// The popup to show, chosen by TryOpenPopup.
    virtual Engine::Event<EnergyPopupStatus>& OnOpenPopup() = 0;

    /// The maximum that regeneration reaches.
    virtual int MaxEnergy() const = 0;
    /// The energy held; 2147483647 is infinite energy.
    virtual int CurrentEnergy() const = 0;
    /// Rewarded videos watched for energy since the last daily restart.
    virtual int DailyWatchedRewardedVideos() const = 0;
    virtual void SetDailyWatchedRewardedVideos(int value) = 0;
    /// Start of the running regeneration period (UTC).
    virtual TimePoint LastRechargeTime() const = 0;
    /// End of the running regeneration period.
    virtual TimePoint NextRechargeTime() const = 0;
    /// NextRechargeTime minus now; negative once the period is over.
    virtual TimeSpan RechargeTimeLeft() const = 0;
    virtual const IEnergySettings& Settings() const = 0;
    /// Whether the first-time-user stages, with their infinite energy, are behind the player.
    virtual bool IsFTUECompleted() const = 0;
    /// Energy added by one rewarded video.
    virtual int RewardedVideoRechargeAmount() const = 0;
    /// Energy added by a gem refill.
    virtual int HardCurrencyRechargeAmount() const = 0;
    /// Which refills the popup offers.
    virtual EnergyRechargeCostType RechargeCost() const = 0;

    /// Adds energy, beyond the maximum if need be; an amount below 1 is ignored.
    virtual void Restore(int amount) = 0;
    /// The refill of a watched video, when one is allowed today and energy is below the maximum.
    virtual void RestoreUsingRewardedVideo() = 0;
    /// Gives a stage's cost back while energy is below the maximum.
    virtual void RestoreUsingStageCost() = 0;
    /// The refill bought with gems (already paid); restarts the regeneration period.
    virtual void RestoreUsingHardCurrency() = 0;
    /// Chooses the popup and raises OnOpenPopup; nothing while energy is infinite.
    virtual void TryOpenPopup(EnergyPopupTrigger trigger) = 0;
    /// Infinite energy while `stage` is within the first-time-user stages; a full bar when it first is not.
    virtual void CheckForInfiniteEnergy(int stage) = 0;
    /// Takes energy; false (and nothing taken) when the amount is below 1 or more than is held.
    virtual bool Consume(int amount) = 0;
    /// Takes a stage's cost.
    virtual bool ConsumeStageCost() = 0;
    /// Whether a stage's cost is held.
    virtual bool HasEnoughStageEnergy() const = 0;
    /// Applies the daily restart, then whether a video is left today and energy is below the maximum.
    virtual bool CanRestoreUsingRewardedVideo() = 0;
    virtual bool HasInfiniteEnergy() const = 0;
    virtual bool HasMaxEnergy() const = 0;
    /// The regeneration time from the held energy to the maximum, whole periods only.
    virtual TimeSpan GetTimeToFullEnergy() const = 0;
    /// Whether the last daily restart fell on an earlier local day than today.
    virtual bool WasLastRechargeBeforeToday() const = 0;
    /// Sets the energy from the save and starts regeneration; a later call only refreshes the listeners
    /// and the regeneration.
    virtual void Initialize() = 0;
};
