#pragma once

#include "app/camera/ICameraManager.h"
#include "service/IStageManagerModel.h"
#include "world/saga_map/ISagaMapModel.h"
#include "world/saga_map/ISagaMapUIView.h"

class UIParticles;

/// What the map's presentation takes from the current game session; each is null while there is no
/// session or the session lacks it.
struct MapSessionServices {
    static ::ICameraManager* CameraManager();
    /// The coins that fly to the HUD's coin counter.
    static UIParticles* SoftCurrencyParticles();
    static IStageManagerModel* StageManager();
    static ISagaMapModel* SagaMapModel();
    static ISagaMapUIView* SagaMapUIView();
};
