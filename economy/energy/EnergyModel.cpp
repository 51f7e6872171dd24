/*
 * Spends, refills and regenerates the player's energy directly in the saved record, and raises
 * events so that counters and popups can follow. Initialize fills in missing values and starts
 * regeneration; later, Consume starts the routine when energy drops below the maximum, and Restore
 * stops it when the bar is full. The last recharge time is the shared anchor: the countdown, the
 * credited periods and, for older saves, the daily video restart are read from it.
 */
#include "economy/energy/EnergyModel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "common/time/IDateTimeProvider.h"
#include "economy/wallets/SaturatingInt.h"
#include "engine/core/Exceptions.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "foundation/routines/Yielder.h"

namespace {

std::chrono::system_clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::system_clock::duration>(
        std::chrono::duration<double>(seconds));
}

}  // namespace

EnergyModel::EnergyModel(EnergyData* data, IEnergySettings& settings, ICoroutineRunner* runner,
                         Quorvane::IDateTimeProvider& dateTimeProvider, IAnalyticsManager& analyticsManager,
                         int initialHighestStage)
    : data(data != nullptr ? *data : throw Engine::ArgumentNullException("data")),
      settings(settings),
      regeneration(std::make_unique<UniqueCoroutine>(runner)),
      dateTimeProvider(dateTimeProvider),
      analyticsManager(analyticsManager),
      initialHighestStage(initialHighestStage) {}

EnergyModel::~EnergyModel() {
    Dispose();
}

void EnergyModel::Dispose() {
    if (disposed)
        return;
    disposed = true;
    regeneration->Dispose();
}

// A setting of 0 would otherwise make RegenerationStep divide by zero.
int EnergyModel::TimePerEnergy() const {
    return std::max(1, settings.TimePerEnergy());
}

int EnergyModel::EnergyPerGain() const {
    return std::max(1, settings.EnergyPerGain());
}

IEnergyModel::TimePoint EnergyModel::NextRechargeTime() const {
    return data.LastRechargeTime + std::chrono::seconds(TimePerEnergy());
}

void EnergyModel::SetCurrentEnergy(int value) {
    data.Energy = value;
    energyChanged.Invoke(value);
}

void EnergyModel::SetLastRechargeTime(TimePoint value) {
    data.LastRechargeTime = value;
    lastRechargeTimeChanged.Invoke(value);
}

// A repeated call only announces the current energy again and starts regeneration if it is not
// running; the first-stage flags are worked out once. Listeners have to be added beforehand to
// hear the announcement.
void EnergyModel::Initialize() {
    if (initialized) {
        SetCurrentEnergy(data.Energy);
        StartRegeneration();
        return;
    }
    initialized = true;
    isFTUECompleted = initialHighestStage > settings.FtueStage();
    // The saved energy stands, the infinite value included, so the HUD and the popup see what was saved.
    // Once the first stages are behind the player, the infinite value (or what a stage started with it
    // left) is out of reach of any refill: the next map opening turns it into a full bar.
    firstStagesLeftover = isFTUECompleted && data.Energy > INFINITE_ENERGY / 2;
    SetCurrentEnergy(data.IsNullEnergy() ? MaxEnergy() : data.Energy);
    // Stamped before regeneration starts, because the first credit is measured from this time.
    if (data.IsNullLastRechargeTime())
        SetLastRechargeTime(dateTimeProvider.UtcNow());
    StartRegeneration();
}

void EnergyModel::StartRegeneration() {
    if (disposed || data.Energy >= MaxEnergy() || regeneration->IsRunning())
        return;
    regeneration->Start(RegenerationRoutine());
}

Engine::Routine EnergyModel::RegenerationRoutine() {
    while (data.Energy < MaxEnergy()) {
        RegenerationStep();
        restoreRoutine.Invoke(RechargeTimeLeft());
        co_yield Yielder::WaitHalfSecond;
    }
}

// Credits all the periods that have passed in one step, but no more than the bar lacks. With 300
// seconds per period, 1 energy per gain and 750 seconds elapsed, trunc(2.5) gives 2 energy and the
// stamp moves on by 600 seconds, so the other 150 count towards the next period. If the bar fills,
// the stamp becomes the current time instead.
void EnergyModel::RegenerationStep() {
    if (data.Energy >= MaxEnergy() || RechargeTimeLeft() > TimeSpan::zero())
        return;
    const double elapsed =
        std::chrono::duration<double>(dateTimeProvider.UtcNow() - data.LastRechargeTime).count();
    const double periods = std::abs(std::trunc(elapsed / TimePerEnergy()));
    const double missing = static_cast<double>(MaxEnergy()) - data.Energy;
    Restore(static_cast<int>(std::min(periods * EnergyPerGain(), missing)));
    if (data.Energy >= MaxEnergy())
        SetLastRechargeTime(dateTimeProvider.UtcNow());
    else
        SetLastRechargeTime(data.LastRechargeTime + Seconds(periods * TimePerEnergy()));
}

bool EnergyModel::Consume(int amount) {
    if (amount < 1)
        return false;
    if (static_cast<std::int64_t>(data.Energy) - amount < 0) {
        energyNotAvailable.Invoke();
        return false;
    }
    // This must look at the energy before the deduction. The stamp does not move while the bar is
    // full, so without a fresh one the time spent full would be credited as soon as energy was
    // used.
    if (data.Energy >= MaxEnergy())
        SetLastRechargeTime(dateTimeProvider.UtcNow());
    SetCurrentEnergy(data.Energy - amount);
    energyConsumed.Invoke();
    StartRegeneration();
    return true;
}

// Does not clamp to the maximum: 4 of 5 plus 3 leaves 7, and regeneration stays idle until
// spending brings it below 5. Amounts below 1 raise no event.
void EnergyModel::Restore(int amount) {
    if (amount < 1)
        return;
    SetCurrentEnergy(SaturatingInt(static_cast<std::int64_t>(data.Energy) + amount));
    energyRestored.Invoke();
    if (data.Energy >= MaxEnergy())
        regeneration->Stop();
}

void EnergyModel::RestoreUsingHardCurrency() {
    Restore(settings.EnergyHCAmount());
    SetLastRechargeTime(dateTimeProvider.UtcNow());
}

void EnergyModel::RestoreUsingStageCost() {
    if (data.Energy < MaxEnergy())
        Restore(settings.StagePlayCost());
}

// Compares calendar days, not elapsed hours: a stamp from 23:59 yesterday is before today at
// 00:01, while one from 00:01 today still is not at 23:59.
bool EnergyModel::IsBeforeToday(TimePoint stamp) const {
    return LocalMidnightOf(stamp) < dateTimeProvider.Today();
}

bool EnergyModel::WasLastRechargeBeforeToday() const {
    return IsBeforeToday(data.LastRechargeTime);
}

void EnergyModel::ApplyDailyRestart() {
    // The video count has its own stamp: regeneration moves the recharge time every period, which
    // would keep yesterday's count alive on a day the bar refilled by itself.
    const TimePoint lastRestart =
        data.IsNullLastDailyRestartTime() ? data.LastRechargeTime : data.LastDailyRestartTime;
    if (IsBeforeToday(lastRestart)) {
        data.DailyWatchedRewardedVideos = 0;
        data.LastDailyRestartTime = dateTimeProvider.UtcNow();
    } else if (data.IsNullLastDailyRestartTime()) {
        // The count read from an older save belongs to today: from now on it is dated by its own stamp.
        data.LastDailyRestartTime = dateTimeProvider.UtcNow();
    }
}

// A limit of 0 means unlimited videos. With a limit of 3, the counts 0 to 2 pass and 3 does not.
bool EnergyModel::HasAdsLeft() const {
    const int limit = settings.RewardedVideoLimit();
    return limit == 0 || data.DailyWatchedRewardedVideos < limit;
}

bool EnergyModel::CanRestoreUsingRewardedVideo() {
    ApplyDailyRestart();
    return HasAdsLeft() && data.Energy < MaxEnergy();
}

void EnergyModel::RestoreUsingRewardedVideo() {
    if (!CanRestoreUsingRewardedVideo())
        return;
    Restore(settings.RewardedVideoRecharge());
    data.DailyWatchedRewardedVideos =
        SaturatingInt(static_cast<std::int64_t>(data.DailyWatchedRewardedVideos) + 1);
    SetLastRechargeTime(dateTimeProvider.UtcNow());
}

// With an FTUE stage of 5, stages up to 5 set the energy to infinite again on each call, which
// also undoes what was spent, and stage 6 completes the phase with a full bar. After that, a lower
// stage no longer brings the infinite value back.
void EnergyModel::CheckForInfiniteEnergy(int stage) {
    if (isFTUECompleted) {
        if (firstStagesLeftover && data.Energy > INFINITE_ENERGY / 2)
            SetCurrentEnergy(MaxEnergy());
        firstStagesLeftover = false;
        return;
    }
    if (stage <= settings.FtueStage()) {
        SetCurrentEnergy(INFINITE_ENERGY);
        return;
    }
    isFTUECompleted = true;
    SetCurrentEnergy(MaxEnergy());
}

// The checks run in order: infinite energy opens nothing, a full bar is reported ahead of used-up
// videos, and the trigger matters only when a video is left.
void EnergyModel::TryOpenPopup(EnergyPopupTrigger trigger) {
    if (HasInfiniteEnergy())
        return;
    if (data.Energy >= MaxEnergy()) {
        openPopup.Invoke(EnergyPopupStatus::FailMaxEnergy);
        return;
    }
    ApplyDailyRestart();
    if (!HasAdsLeft()) {
        openPopup.Invoke(EnergyPopupStatus::FailMaxDailyAds);
        return;
    }
    switch (trigger) {
        case EnergyPopupTrigger::StageNotEnoughEnergy:
            openPopup.Invoke(EnergyPopupStatus::SuccessNoEnergy);
            analyticsManager.NoEnergyPopup();
            break;
        case EnergyPopupTrigger::TopBarButton:
            openPopup.Invoke(EnergyPopupStatus::SuccessGetEnergy);
            analyticsManager.GetEnergyPopup();
            break;
    }
}

// Rounds up to whole periods: 5 missing with 2 per gain takes 3 periods, or 900 seconds at 300
// each. A full bar gives zero.
IEnergyModel::TimeSpan EnergyModel::GetTimeToFullEnergy() const {
    const float periods = std::ceil(static_cast<float>(MaxEnergy() - static_cast<std::int64_t>(data.Energy)) /
                                    static_cast<float>(EnergyPerGain()));
    // Far above the maximum (infinite energy) the span would not fit the clock's ticks.
    constexpr float kLimit = 1e9f;
    const float seconds = std::clamp(periods * static_cast<float>(TimePerEnergy()), -kLimit, kLimit);
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}
