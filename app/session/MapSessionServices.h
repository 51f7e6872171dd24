#pragma once

#include "app/map/IMapSessionServices.h"

/// The map's services read from the current game session; each is null while there is no session or
/// the session lacks it.
class MapSessionServices final : public IMapSessionServices {
public:
    ::ICameraManager* CameraManager() const override;
    UIParticles* SoftCurrencyParticles() const override;
    IStageManagerModel* StageManager() const override;
    ISagaMapModel* SagaMapModel() const override;
    ISagaMapUIView* SagaMapUIView() const override;
    IUpgradeRewardAdModel* UpgradeRewardAd() const override;
};
