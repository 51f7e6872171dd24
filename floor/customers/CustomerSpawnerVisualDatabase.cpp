/*
 * Searches the looks from front to back, so a later entry of the same colour is never returned,
 * and an empty list throws like a missing colour.
 */
#include "floor/customers/CustomerSpawnerVisualDatabase.h"

#include <string>

#include "foundation/core/Exceptions.h"

const CustomerVisualDatabaseEntry& CustomerSpawnerVisualDatabase::GetCustomerByColor(MatchColor color) const {
    for (const CustomerVisualDatabaseEntry& entry : customers) {
        if (entry.color == color)
            return entry;
    }
    throw Quorvane::InvalidOperationException("No customer look was found for colour " +
                                              std::to_string(static_cast<int>(color)));
}
