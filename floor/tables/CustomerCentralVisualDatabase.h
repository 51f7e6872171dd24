#pragma once

#include <string>
#include <vector>

#include "floor/tables/TableVisualDatabaseEntry.h"
#include "foundation/json/JsonRecord.h"

/// The looks of a map's tables: the furniture of every colour a table can take.
class CustomerCentralVisualDatabase {
public:
    std::vector<TableVisualDatabaseEntry> tables;
    /// The sprite of a table upgrade in the upgrade screens.
    std::string tableUpgrade;

    /// The first entry of the colour; none is an InvalidOperationException naming the colour.
    const TableVisualDatabaseEntry& GetTableByColor(MatchColor color) const;
    const std::string& GetTableUpgradeIcon() const { return tableUpgrade; }

    VELMORA_JSON_RECORD(CustomerCentralVisualDatabase, tables, tableUpgrade)
};
