#pragma once

#include <string>

#include "persistence/remote_config/records/GameBalanceSettings.h"

/// The templates of the orders' presentation, built in code: the order view, its timer, and one dish
/// model per dish look ("Dishes/" + the look's name).
struct OrderTemplates {
    /// The registered template name of the look's dish model.
    static std::string DishTemplateName(OrderProductVisualId id);
    /// The sprite of the look's dish, on the floor and in pictures.
    static std::string DishSprite(OrderProductVisualId id);
    static void Register();
};
