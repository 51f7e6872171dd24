/*
 * Makes the stage manager model over a borrowed save record and coin wallet. Both must outlive it,
 * though the record may be null.
 */
#include "app/standins/StageStandIns.h"

namespace StandIns {

StageManagerModel::StageManagerModel(StageManagerData* data, ISoftCurrencyWalletModel& softCurrencyWallet)
    : data(data), softCurrencyWallet(softCurrencyWallet) {
    StartupJournal::Record("StageManagerModel");
}

// Keeps only the latest pointer without owning it, so the map must stay alive while ActiveMap() is
// used; null clears it.
void StageManagerModel::UpdateActiveMap(IMapModel* mapModel) {
    activeMap = mapModel;
    StartupJournal::Record("StageManagerModel.UpdateActiveMap");
}

std::unique_ptr<IStageManagerModel> StageManagerModelFactory::Create(
    StageManagerData* data, IStageManagerSettings&, IRestaurantManagerSettings&, IAnalyticsManager&,
    ISoftCurrencyWalletModel& softCurrencyWallet, IEnergyModel&, IGameContextProvider&, ICoroutineRunner*,
    IMusicModel&, ISoundEffectsModel&) {
    return std::make_unique<StageManagerModel>(data, softCurrencyWallet);
}

}  // namespace StandIns
