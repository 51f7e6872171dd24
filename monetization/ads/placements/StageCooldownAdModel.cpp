/*
 * Drives a saved counter and an ad offer from three stage events: a start resets the offer, a stop
 * records the stage index, and a finish reports an unused offer and then lowers the counter.
 * Subclasses can replace the stop, decrease and refusal steps.
 */
#include "monetization/ads/placements/StageCooldownAdModel.h"

StageCooldownAdModel::StageCooldownAdModel(IAdManager& adManager, IAnalyticsManager& analyticsManager,
                                           AdCooldownData* data, IStageManagerModel& stageManager)
    : BaseAdModel(adManager, &analyticsManager), stageManager(stageManager), data(data) {}

void StageCooldownAdModel::SetCooldown(int value) {
    if (value < 0 || data == nullptr)
        return;
    data->Cooldown = value;
}

void StageCooldownAdModel::AddListeners() {
    stageManager.OnStageStarted().Add(this, &StageCooldownAdModel::HandleStageStarted);
    stageManager.OnStageStopped().Add(this, &StageCooldownAdModel::HandleStageStopped);
    stageManager.OnStageFinished().Add(this, &StageCooldownAdModel::HandleStageFinished);
}

void StageCooldownAdModel::RemoveListeners() {
    stageManager.OnStageStarted().Remove(this, &StageCooldownAdModel::HandleStageStarted);
    stageManager.OnStageStopped().Remove(this, &StageCooldownAdModel::HandleStageStopped);
    stageManager.OnStageFinished().Remove(this, &StageCooldownAdModel::HandleStageFinished);
}

void StageCooldownAdModel::StopStage() {
    lastFinishedStageId = stageManager.CurrentStageIndex();
}

void StageCooldownAdModel::HandleStageFinished() {
    // An offer counts as refused if it is visible and unrewarded; the report runs before the
    // counter changes.
    if (IsVisible() && !WasRewardGranted())
        SendRefusedAnalytics();
    DecreaseCooldown();
}

void StageCooldownAdModel::DecreaseCooldown() {
    // Counts 2, 1, 0 and then stays at 0; with null data Cooldown reads 0 and SetCooldown returns
    // without writing.
    SetCooldown(std::max(0, Cooldown() - 1));
}
