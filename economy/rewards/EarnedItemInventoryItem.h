#pragma once

#include <string>

#include "economy/rewards/ICatalogModel.h"
#include "economy/rewards/IEarnableItem.h"

/// A catalog item earned: "You got" and the item's name. Items have no picture.
class EarnedItemInventoryItem final : public IEarnableItem {
public:
    /// Throws when the catalog has no item of that id.
    EarnedItemInventoryItem(const ICatalogModel& catalog, const std::string& itemId);
    EarnableItemType Type() const override { return EarnableItemType::InventoryItem; }
    std::string Title() const override;
    std::string Description() const override;
    /// Throws NotImplementedException.
    std::string Sprite() const override;

private:
    std::string nameTerm;
};
