#pragma once

#include <vector>

#include "common/stage/IStageManagerModel.h"
#include "monetization/ads/placements/IStageCooldownAdManagerModel.h"
#include "monetization/ads/placements/IStageCooldownAdModel.h"

/// Tells every stage-counted placement when one of them paid, and notes it until the next stage start.
class StageCooldownAdManagerModel final : public IStageCooldownAdManagerModel {
public:
    /// The placements and the stage manager must outlive the model.
    StageCooldownAdManagerModel(std::vector<IStageCooldownAdModel*> stageCooldownAds,
                                IStageManagerModel& stageManager);
    bool WasAnyRewardGranted() const override { return wasAnyRewardGranted; }
    void Initialize() override;
    void Dispose() override;

private:
    void HandleStageStarted() { wasAnyRewardGranted = false; }
    void HandleRewardGranted();

    std::vector<IStageCooldownAdModel*> stageCooldownAds;
    IStageManagerModel& stageManager;
    bool wasAnyRewardGranted = false;
    bool initialized = false;
};
