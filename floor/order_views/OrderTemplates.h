#pragma once

#include <string>

#include "persistence/remote_config/records/GameBalanceSettings.h"

/// The templates of the orders' presentation, built in code: the order view, its timer, the ticket card and
/// one dish model per dish look ("Dishes/" + the look's name).
struct OrderTemplates {
    /// The ticket card's template, named by the dish visual table.
    static constexpr const char* TICKET_TEMPLATE_NAME = "OrderTicketView";
    /// The registered template name of the look's dish model.
    static std::string DishTemplateName(OrderProductVisualId id);
    /// The sprite of the look's dish, on the floor and in pictures.
    static std::string DishSprite(OrderProductVisualId id);
    static void Register();
};
