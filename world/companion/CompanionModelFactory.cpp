/*
 * Joins the shared remote settings and translations with the caller's sound effects and coroutine
 * runner into one narrator model.
 */
#include "world/companion/CompanionModelFactory.h"

#include "foundation/data/LocalizationProvider.h"
#include "persistence/remote_config/holders/RemoteCompanionSettings.h"
#include "world/companion/CompanionModel.h"

std::unique_ptr<ICompanionModel> CompanionModelFactory::Create(ISoundEffectsModel& soundEffects,
                                                               ICoroutineRunner* runner) {
    // The model keeps references to both instances, so they must outlive it.
    return std::make_unique<CompanionModel>(RemoteCompanionSettings::Instance(), soundEffects, runner,
                                            Quorvane::LocalizationProvider::Instance());
}
