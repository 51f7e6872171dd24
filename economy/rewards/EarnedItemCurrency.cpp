/*
 * Builds the amount line of an earned currency from a localized format chosen by its type. Only
 * the soft currency text also receives the emoji name.
 */
#include "economy/rewards/EarnedItemCurrency.h"

#include "foundation/core/Exceptions.h"

EarnedItemCurrency::EarnedItemCurrency(const CurrencyInfo& currency) : currency(currency) {}

std::string EarnedItemCurrency::Description() const {
    switch (currency.Type) {
        case CurrencyType::Hard:
            return hardCurrency.Format(currency.ToFormattedString());
        case CurrencyType::Soft:
            return softCurrency.Format(currency.ToFormattedString(), currency.EmojiName());
        default:
            // The constructor accepts any type, so this surfaces only here.
            throw Quorvane::NotSupportedException("An earned-item popup shows coins or gems only.");
    }
}
