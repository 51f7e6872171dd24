/*
 * Rejects a null record or routine host, then builds the objective banner's model and the stage
 * factory and moves both into a new stage manager, which is returned under its interface.
 */
#include "service/stage/StageManagerModelFactory.h"

#include "foundation/core/Exceptions.h"
#include "service/stage/StageManagerModel.h"
#include "service/stage/StageModelFactory.h"
#include "service/stage/StageObjectiveUIModel.h"

std::unique_ptr<IStageManagerMapModel> StageManagerModelFactory::Create(
    StageManagerData* data, IStageManagerSettings& settings,
    IRestaurantManagerSettings& restaurantManagerSettings, IAnalyticsManager& analyticsManager,
    ISoftCurrencyWalletModel& softCurrencyWallet, IEnergyModel& energyModel,
    IGameContextProvider& contextProvider, ICoroutineRunner* runner, IMusicModel& music,
    ISoundEffectsModel& sfx) {
    if (data == nullptr)
        throw Quorvane::ArgumentNullException("data");
    if (runner == nullptr)
        throw Quorvane::ArgumentNullException("runner");
    auto general = settings.General();
    // Without a general section the banner is still built, with a display time of 0 seconds.
    const float displayTime = general ? general->StageObjectiveDisplayTime() : 0.0f;
    // Dereferencing `runner` relies on the null check above; the banner and the manager share this
    // one host.
    auto objectiveUI = std::make_unique<StageObjectiveUIModel>(displayTime, *runner, sfx);
    auto stageFactory = std::make_unique<StageModelFactory>();
    return std::make_unique<StageManagerModel>(
        *data, settings, restaurantManagerSettings, std::move(stageFactory), analyticsManager,
        softCurrencyWallet, energyModel, contextProvider, runner, music, sfx, std::move(objectiveUI));
}
