#pragma once

#include "common/stage/IStageManagerModel.h"
#include "common/stage/IStageModel.h"
#include "monetization/ads/placements/BaseAdModel.h"
#include "monetization/ads/placements/IStageCooldownAdModel.h"
#include "persistence/records/RewardedAdManagerData.h"

/// A placement offered on the stage result screen: armed at every stage start, decided when the stage
/// stops, reported as refused and counted down when the player leaves the stage.
class StageCooldownAdModel : public BaseAdModel, public virtual IStageCooldownAdModel {
public:
    /// `data` is the saved counter (null for a placement with counters of its own).
    StageCooldownAdModel(IAdManager& adManager, IAnalyticsManager& analyticsManager, AdCooldownData* data,
                         IStageManagerModel& stageManager);

    int Cooldown() const override { return data != nullptr ? data->Cooldown : 0; }
    /// Negative values are ignored.
    void SetCooldown(int value);
    int LastFinishedStageId() const override { return lastFinishedStageId; }
    void OtherRewardGranted() override {}

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    /// The base notes the stopped stage's index.
    virtual void StopStage();
    virtual void DecreaseCooldown();
    virtual void SendRefusedAnalytics() {}

    IStageManagerModel& stageManager;

private:
    void HandleStageStarted() { Reset(); }
    void HandleStageStopped() { StopStage(); }
    void HandleStageFinished();

    AdCooldownData* data;
    int lastFinishedStageId = 0;
};
