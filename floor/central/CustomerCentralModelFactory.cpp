/*
 * Assembles the model from default-constructed settings and a new table factory, both owned by the
 * model, while the speed settings and the listener stay the caller's.
 */
#include "floor/central/CustomerCentralModelFactory.h"

#include "floor/central/CustomerCentralModel.h"
#include "floor/tables/TableModelFactory.h"
#include "persistence/remote_config/records/GameBalanceSettings.h"

std::unique_ptr<ICustomerCentralModel> CustomerCentralModelFactory::Create(
    IGameSpeedSettings& gameSpeedSettings, IComboListener& comboListener) {
    return std::make_unique<CustomerCentralModel>(gameSpeedSettings,
                                                  std::make_unique<CustomerCentralSettings>(),
                                                  std::make_unique<TableModelFactory>(), comboListener);
}
