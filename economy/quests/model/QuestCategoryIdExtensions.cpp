/*
 * Maps a quest category to the format string its description is built from.
 */
#include "economy/quests/model/QuestCategoryIdExtensions.h"

std::optional<std::string> ToDescriptionString(QuestCategoryId category) {
    switch (category) {
        case QuestCategoryId::BuyChefs:
            return "Have {0} stoves";
        case QuestCategoryId::UpgradeChefs:
            return "Upgrade stoves {0} times";
        case QuestCategoryId::UpgradeDishes:
            return "Upgrade dishes {0} times";
        case QuestCategoryId::ServeCustomers:
            return "Serve {0} customers";
        case QuestCategoryId::EarnSoftCurrency:
            return "Earn {0} currency";
        // These take two arguments where the other categories take one, so formatting with the
        // goal alone would make fmt throw on {1}.
        case QuestCategoryId::ServeDish0:
        case QuestCategoryId::ServeDish1:
        case QuestCategoryId::ServeDish2:
        case QuestCategoryId::ServeDish3:
            return "Serve {0} {1} times";
        case QuestCategoryId::ServeDishStreak:
            return "Serve {0} customers in a row";
    }
    // An enum variable can hold a number outside the listed cases; such a value ends here.
    return std::nullopt;
}
