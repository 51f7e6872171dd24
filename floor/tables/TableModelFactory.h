/*
 * Lets callers obtain tables through ITableModelFactory without depending on the concrete model.
 */
#pragma once

#include "floor/tables/ITableModelFactory.h"

/// Makes TableModels.
class TableModelFactory final : public ITableModelFactory {
public:
    std::unique_ptr<ITableModel> Create(int id, IGameSpeedSettings& gameSpeedSettings) override;
};
