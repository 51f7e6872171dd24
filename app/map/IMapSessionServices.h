#pragma once

#include "common/camera/ICameraManager.h"
#include "common/stage/IStageManagerModel.h"
#include "world/saga_map/ISagaMapModel.h"
#include "world/saga_map/ISagaMapUIView.h"

class IUpgradeRewardAdModel;

class UIParticles;

/// What the map's presentation takes from the game session; each is null while the session lacks it.
class IMapSessionServices {
public:
    virtual ~IMapSessionServices() = default;
    /// The session's cameras.
    virtual ::ICameraManager* CameraManager() const = 0;
    /// The coins that fly to the HUD's coin counter.
    virtual UIParticles* SoftCurrencyParticles() const = 0;
    /// The session's stage play.
    virtual IStageManagerModel* StageManager() const = 0;
    /// The world map, whose opening and closing the map's screen follows.
    virtual ISagaMapModel* SagaMapModel() const = 0;
    /// The world map's screen, whose content container and bottom bar the map's screen uses.
    virtual ISagaMapUIView* SagaMapUIView() const = 0;
    /// The free-upgrade rewarded-ad placement of the session's rewarded-ad manager.
    virtual IUpgradeRewardAdModel* UpgradeRewardAd() const = 0;
};
