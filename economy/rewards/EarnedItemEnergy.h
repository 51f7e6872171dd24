#pragma once

#include "economy/rewards/IEarnableItem.h"
#include "foundation/data/LocalizedText.h"

class DailyDealsDatabase;

/// Energy earned: "Congratulations", the amount, and the energy icon of the reward kinds' database.
class EarnedItemEnergy final : public IEarnableItem {
public:
    /// The icon shown when the database has no energy entry.
    static constexpr const char* ENERGY_SPRITE = "Energy";

    /// Drawn with the asset "Databases/DailyDealsDatabase".
    explicit EarnedItemEnergy(int amount);
    /// Drawn with the given icons of the reward kinds; null when there are none.
    EarnedItemEnergy(int amount, const DailyDealsDatabase* database) : amount(amount), database(database) {}
    EarnableItemType Type() const override { return EarnableItemType::Energy; }
    std::string Title() const override { return title.Value(); }
    std::string Description() const override { return std::to_string(amount); }
    /// The database's energy icon; without one, the plain energy icon, so the popup still shows.
    std::string Sprite() const override;

private:
    int amount;
    const DailyDealsDatabase* database;
    Quorvane::LocalizedText title{"Generic/generic_congratulations"};
};
