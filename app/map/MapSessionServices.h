#pragma once

#include "app/camera/ICameraManager.h"
#include "app/standins/FloorStandIns.h"
#include "app/standins/StageStandIns.h"

class UIParticles;

/// What the map's presentation takes from the current game session; each is null while there is no
/// session or the session lacks it.
struct MapSessionServices {
    static ::ICameraManager* CameraManager();
    /// The coins that fly to the HUD's coin counter.
    static UIParticles* SoftCurrencyParticles();
    static StandIns::IStageManagerModel* StageManager();
    static StandIns::ISagaMapModel* SagaMapModel();
    static StandIns::ISagaMapUIView* SagaMapUIView();
};
