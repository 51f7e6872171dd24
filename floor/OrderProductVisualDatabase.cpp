/*
 * Finds a dish's look by scanning the entries for its visual id, and builds a dish's name term by
 * formatting the id's number into a fixed pattern.
 */
#include "floor/OrderProductVisualDatabase.h"

#include "foundation/core/Exceptions.h"
#include "foundation/data/CompositeFormatter.h"

const OrderProductVisualDatabaseEntry& OrderProductVisualDatabase::GetById(OrderProductVisualId id) const {
    // The first entry with the id wins, so a later duplicate is never reached.
    for (const OrderProductVisualDatabaseEntry& entry : orderProducts) {
        if (entry.id == id)
            return entry;
    }
    throw Quorvane::KeyNotFoundException("No dish look was found for visual id " +
                                         std::to_string(static_cast<int>(id)) + ".");
}

std::string OrderProductVisualDatabase::GetProductNameTermById(OrderProductVisualId id) const {
    return Quorvane::CompositeFormatter::Format(PRODUCT_NAME_TERM_FORMAT, static_cast<int>(id));
}
