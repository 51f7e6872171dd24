#pragma once

#include <memory>

#include "floor/tables/ITableModel.h"
#include "persistence/remote_config/interfaces/restaurant/IGameSpeedSettings.h"

/// Makes the tables of a map.
class ITableModelFactory {
public:
    virtual ~ITableModelFactory() = default;
    /// A new table with this id, whose served dishes fly for the settings' duration.
    virtual std::unique_ptr<ITableModel> Create(int id, IGameSpeedSettings& gameSpeedSettings) = 0;
};
