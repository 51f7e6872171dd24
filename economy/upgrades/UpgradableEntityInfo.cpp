/*
 * Turns an entity's level, prices and bonuses into the texts and sprite names of one menu entry.
 * Most getters switch on the entity's type and ask the database that belongs to it, giving an
 * empty text or no sprite when that database is null. The level and prices are read anew on each
 * call, so an upgrade shows without any refresh here. The constructor subscribes to two events of
 * the entity, and Dispose takes both subscriptions back.
 */
#include "economy/upgrades/UpgradableEntityInfo.h"

#include <charconv>

#include "economy/wallets/CurrencyInfo.h"
#include "floor/orders/IOrderProductModel.h"

UpgradableEntityInfo::UpgradableEntityInfo(IUpgradableEntity& entity,
                                           const CustomerCentralVisualDatabase* tablesDatabase,
                                           const IWorkshopVisualDatabase* stovesDatabase,
                                           const IOrderProductVisualDatabase* productsDatabase)
    : entity(entity),
      tablesDatabase(tablesDatabase),
      stovesDatabase(stovesDatabase),
      productsDatabase(productsDatabase) {
    // The entity's events now refer to this object by address, so it must be disposed before the
    // entity goes away.
    entity.OnUpgrade().Add(this, &UpgradableEntityInfo::HandleUpgrade);
    entity.OnVisibilityChange().Add(this, &UpgradableEntityInfo::HandleVisibilityChange);
}

UpgradableEntityInfo::~UpgradableEntityInfo() {
    Dispose();
}

void UpgradableEntityInfo::Dispose() {
    // Makes a repeated call do nothing. After an explicit Dispose the destructor comes through
    // here again and returns without touching the entity, which may be gone by then.
    if (!subscribed)
        return;
    subscribed = false;
    entity.OnUpgrade().Remove(this, &UpgradableEntityInfo::HandleUpgrade);
    entity.OnVisibilityChange().Remove(this, &UpgradableEntityInfo::HandleVisibilityChange);
}

std::string UpgradableEntityInfo::Name() const {
    switch (entity.EntityType()) {
        case UpgradableEntityType::Worker:
            // A worker is named after the level it would reach next: at level 2 the term for level
            // 3 is requested.
            return stovesDatabase != nullptr ? stovesDatabase->GetUpgradedTermByLevel(Level() + 1)
                                             : std::string();
        case UpgradableEntityType::OrderProduct:
            // The type value alone does not give access to VisualId, so the cast has to succeed as
            // well; otherwise the name is empty.
            if (auto* product = dynamic_cast<IOrderProductModel*>(&entity); product && productsDatabase)
                return productsDatabase->GetProductNameTermById(product->VisualId());
            return {};
        case UpgradableEntityType::Table:
            break;
    }
    return {};
}

std::string UpgradableEntityInfo::Description() const {
    return levelText.Format(Level());
}

std::optional<std::string> UpgradableEntityInfo::ProductIcon() const {
    auto* product = dynamic_cast<IOrderProductModel*>(&entity);
    if (product == nullptr || productsDatabase == nullptr)
        return std::nullopt;
    // The lookup uses the visual id and passes no level.
    return productsDatabase->GetById(product->VisualId()).icon;
}

std::optional<std::string> UpgradableEntityInfo::Icon() const {
    switch (entity.EntityType()) {
        case UpgradableEntityType::Worker:
            return stovesDatabase != nullptr ? stovesDatabase->GetIconByLevel(Level()) : std::nullopt;
        case UpgradableEntityType::OrderProduct:
            return ProductIcon();
        case UpgradableEntityType::Table:
            break;
    }
    return std::nullopt;
}

std::optional<std::string> UpgradableEntityInfo::NextIcon() const {
    // Only a worker's picture is looked up by level, so only a worker gets a separate next sprite:
    // at level 0 this asks for level 1. Other types fall back to the current icon.
    if (entity.EntityType() == UpgradableEntityType::Worker)
        return stovesDatabase != nullptr ? stovesDatabase->GetIconByLevel(Level() + 1) : std::nullopt;
    return Icon();
}

std::optional<std::string> UpgradableEntityInfo::UpgradedBonusIcon() const {
    switch (entity.EntityType()) {
        case UpgradableEntityType::Table:
            if (tablesDatabase != nullptr)
                return tablesDatabase->GetTableUpgradeIcon();
            return std::nullopt;
        case UpgradableEntityType::Worker:
            if (stovesDatabase != nullptr)
                return stovesDatabase->GetUpgradeIcon();
            return std::nullopt;
        case UpgradableEntityType::OrderProduct:
            if (productsDatabase != nullptr)
                return productsDatabase->GetProductUpgrade().icon;
            return std::nullopt;
    }
    return std::nullopt;
}

namespace {

/// The number with at most seven significant digits, without trailing zeros ("120", "5", "1.5").
std::string GeneralNumber(float value) {
    char buffer[32];
    // Seven digits also hide float noise, so 119.99999 prints as "120". From eight integer digits
    // on, the general format switches to an exponent: 12345678 becomes "1.234568e+07".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(value),
                                      std::chars_format::general, 7);
    // to_chars writes no terminating zero, so the end of the text has to come from result.ptr.
    return std::string(buffer, result.ptr);
}

}  // namespace

// For a worker, 1.0 gives "100%" and 0.5 gives "150%". Zero is handled apart because the formula
// would turn it into "200%". Products and tables show the plain number.
std::string UpgradableEntityInfo::FormatBonus(float bonus) const {
    switch (entity.EntityType()) {
        case UpgradableEntityType::Worker: {
            // A cook's bonus is a time multiplier: 0.8 of the time reads as 120% speed.
            const float percent = bonus == 0.0f ? 0.0f : (2.0f - bonus) * 100.0f;
            return GeneralNumber(percent) + "%";
        }
        case UpgradableEntityType::OrderProduct:
        case UpgradableEntityType::Table:
            return GeneralNumber(bonus);
    }
    return {};
}

std::string UpgradableEntityInfo::UpgradedBonusName() const {
    switch (entity.EntityType()) {
        case UpgradableEntityType::Table:
            return chairsText.Value();
        case UpgradableEntityType::Worker:
            // Level 0 is the state Owned reports as not owned, so it gets the new-stove term; from
            // level 1 on the upgrade term is used.
            return Level() > 0 ? "Main/upgrade_stove_description" : "Main/upgrade_new_stove_description";
        case UpgradableEntityType::OrderProduct:
            return "Main/upgrade_food_description";
    }
    return {};
}

// Coins win when both prices are set: 100 coins and 5 gems give SoftCurrency. Keep this order
// equal to the None case of GetFormattedUpgradeCost, or the popup would show one currency and
// charge another.
UpgradableEntityRewardType UpgradableEntityInfo::InfoPaymentType() const {
    if (IsOnMaxLevel())
        return UpgradableEntityRewardType::None;
    if (UpgradeSCCost() > 0)
        return UpgradableEntityRewardType::SoftCurrency;
    if (UpgradeHCCost() >= 1)
        return UpgradableEntityRewardType::HardCurrency;
    return UpgradableEntityRewardType::None;
}

std::string UpgradableEntityInfo::GetFormattedUpgradeCost(UpgradableEntityRewardType type) const {
    switch (type) {
        case UpgradableEntityRewardType::SoftCurrency:
            return CurrencyInfo::GetFormattedSoftCurrency(UpgradeSCCost());
        case UpgradableEntityRewardType::HardCurrency:
            return CurrencyInfo::GetFormattedHardCurrency(UpgradeHCCost());
        case UpgradableEntityRewardType::RewardAd:
            // An ad has no amount to show, so the button's label stands in for the price.
            return watchAdText.Value();
        case UpgradableEntityRewardType::None:
            if (UpgradeSCCost() > 0)
                return CurrencyInfo::GetFormattedSoftCurrency(UpgradeSCCost());
            if (UpgradeHCCost() >= 1)
                return CurrencyInfo::GetFormattedHardCurrency(UpgradeHCCost());
            return {};
        // Has no price text and ends in the empty string below.
        case UpgradableEntityRewardType::ShopUnlocked:
            break;
    }
    return {};
}
