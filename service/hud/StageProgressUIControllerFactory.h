#pragma once

#include <memory>

#include "common/stage/IStageManagerModel.h"
#include "service/hud/IStageProgressUIController.h"
#include "service/hud/IStageProgressUIView.h"

class UIParticles;

/// Makes the HUD's controller of a map.
struct StageProgressUIControllerFactory {
    /// A controller over the stage manager and the HUD with the icons of the stages' visual database;
    /// the coin particles may be null. InvalidOperationException when the database's asset is missing.
    static std::unique_ptr<IStageProgressUIController> Create(IStageManagerModel& model,
                                                              IStageProgressUIView& view,
                                                              UIParticles* softParticles);
};
