/*
 * Builds a TableModel and hands its sole ownership to the caller as an ITableModel.
 */
#include "floor/tables/TableModelFactory.h"

#include "floor/tables/TableModel.h"

std::unique_ptr<ITableModel> TableModelFactory::Create(int id, IGameSpeedSettings& gameSpeedSettings) {
    return std::make_unique<TableModel>(id, gameSpeedSettings);
}
