/*
 * Reads the item's name term from the catalog once, in the constructor, and translates it when the
 * description is asked for. Later catalog changes don't affect an existing object.
 */
#include "economy/rewards/EarnedItemInventoryItem.h"

#include "foundation/core/Exceptions.h"
#include "foundation/data/LocalizedText.h"
#include "foundation/data/StaticLocalizedText.h"

// Only the term is kept, so the catalog need not outlive this object.
EarnedItemInventoryItem::EarnedItemInventoryItem(const ICatalogModel& catalog, const std::string& itemId)
    : nameTerm(catalog.GetItem(itemId).Name()) {}

std::string EarnedItemInventoryItem::Title() const {
    // One text for every item, following language changes.
    static const Quorvane::StaticLocalizedText youGot("Generic/generic_you_got");
    return youGot.Value();
}

std::string EarnedItemInventoryItem::Description() const {
    return Quorvane::LocalizedText(nameTerm).Value();
}

std::string EarnedItemInventoryItem::Sprite() const {
    throw Quorvane::NotImplementedException("Catalog items have no picture to show.");
}
