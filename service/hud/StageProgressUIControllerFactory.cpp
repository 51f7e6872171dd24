/*
 * Looks up the shared visual database and builds the controller over it, throwing before anything
 * is subscribed when the database is missing. The controller keeps a reference to the database,
 * which must therefore outlive it or its Dispose.
 */
#include "service/hud/StageProgressUIControllerFactory.h"

#include "foundation/core/Exceptions.h"
#include "service/goals/StagesVisualDatabase.h"
#include "service/hud/StageProgressUIController.h"

std::unique_ptr<IStageProgressUIController> StageProgressUIControllerFactory::Create(
    IStageManagerModel& model, IStageProgressUIView& view, UIParticles* softParticles) {
    const StagesVisualDatabase* visuals = StagesVisualDatabase::Instance();
    if (visuals == nullptr)
        throw Quorvane::InvalidOperationException("The database " + StagesVisualDatabase::ResourcesPath() +
                                                  " is missing.");
    return std::make_unique<StageProgressUIController>(model, view, softParticles, *visuals);
}
