/*
 * Searches the table looks in list order, so with two entries of one colour the earlier one wins.
 */
#include "floor/tables/CustomerCentralVisualDatabase.h"

#include "foundation/core/Exceptions.h"

const TableVisualDatabaseEntry& CustomerCentralVisualDatabase::GetTableByColor(MatchColor color) const {
    for (const TableVisualDatabaseEntry& entry : tables) {
        if (entry.color == color)
            return entry;
    }
    throw Quorvane::InvalidOperationException("No table look was found for colour " +
                                              std::to_string(static_cast<int>(color)));
}
