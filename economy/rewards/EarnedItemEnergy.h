#pragma once

#include "economy/rewards/IEarnableItem.h"
#include "foundation/data/LocalizedText.h"

/// Energy earned: "Congratulations", the amount, and the energy icon.
class EarnedItemEnergy final : public IEarnableItem {
public:
    /// The icon of energy rewards.
    static constexpr const char* ENERGY_SPRITE = "Energy";

    explicit EarnedItemEnergy(int amount) : amount(amount) {}
    EarnableItemType Type() const override { return EarnableItemType::Energy; }
    std::string Title() const override { return title.Value(); }
    std::string Description() const override { return std::to_string(amount); }
    std::string Sprite() const override { return ENERGY_SPRITE; }

private:
    int amount;
    Quorvane::LocalizedText title{"Generic/generic_congratulations"};
};
