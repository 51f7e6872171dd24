#pragma once

#include <vector>

#include "floor/customers/CustomerVisualDatabaseEntry.h"
#include "foundation/json/JsonRecord.h"

/// The looks of a map's customers: the animal of every colour a group can have.
class CustomerSpawnerVisualDatabase {
public:
    std::vector<CustomerVisualDatabaseEntry> customers;

    /// The first entry of the colour; none is an InvalidOperationException naming the colour.
    const CustomerVisualDatabaseEntry& GetCustomerByColor(MatchColor color) const;

    VELMORA_JSON_RECORD(CustomerSpawnerVisualDatabase, customers)
};
