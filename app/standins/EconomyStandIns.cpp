/*
 * The constructor journals its own making and reads none of its five arguments, so the EnergyData
 * pointer may be null and nothing passed in is changed.
 */
#include "app/standins/EconomyStandIns.h"

#include "economy/wallets/AbsoluteCurrency.h"

#include <string>

#include "floor/OrderProductModelFactory.h"
#include "foundation/core/Exceptions.h"
#include "persistence/records/MapData.h"
#include "service/WorkerModelFactory.h"

namespace StandIns {

EnergyHardCurrencyModel::EnergyHardCurrencyModel(EnergyData*, IEnergyModel&, IHardCurrencyWalletModel&,
                                                 IEnergySettings&, IShopModel&) {
    StartupJournal::Record("EnergyHardCurrencyModel");
}

}  // namespace StandIns
