#pragma once

#include <memory>

#include "floor/IComboListener.h"
#include "floor/central/ICustomerCentralModel.h"
#include "persistence/remote_config/interfaces/restaurant/IGameSpeedSettings.h"

/// Builds the map's customer central with its own fixed table limits and table factory.
struct CustomerCentralModelFactory {
    static std::unique_ptr<ICustomerCentralModel> Create(IGameSpeedSettings& gameSpeedSettings,
                                                         IComboListener& comboListener);
};
