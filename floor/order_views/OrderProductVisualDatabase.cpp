/*
 * Finds dish looks by visual id in the loaded table and makes name terms and ticket cards for
 * them. The ticket path goes through GetById first, so an unknown id throws before a card is
 * created.
 */
#include "floor/order_views/OrderProductVisualDatabase.h"

#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "floor/order_views/OrderTicketView.h"
#include "foundation/core/Exceptions.h"
#include "foundation/data/CompositeFormatter.h"

const OrderProductVisualDatabaseEntry& OrderProductVisualDatabase::GetById(OrderProductVisualId id) const {
    // With duplicate ids the first entry wins. The returned reference points into this vector and
    // is good only while the vector is unchanged.
    for (const OrderProductVisualDatabaseEntry& entry : orderProducts) {
        if (entry.id == id)
            return entry;
    }
    throw Quorvane::KeyNotFoundException("No dish look was found for visual id " +
                                         std::to_string(static_cast<int>(id)) + ".");
}

std::string OrderProductVisualDatabase::GetProductNameTermById(OrderProductVisualId id) const {
    // Id 7 gives "Main/dish_7". The table is not consulted, so an id without an entry gets a term
    // too.
    return Quorvane::CompositeFormatter::Format(PRODUCT_NAME_TERM_FORMAT, static_cast<int>(id));
}

// Each call instantiates a new card in the scene.
OrderTicketView& OrderProductVisualDatabase::GetOrderTicketById(OrderProductVisualId id) const {
    const OrderProductVisualDatabaseEntry& entry = GetById(id);
    Engine::GameObject* card = Engine::Resources::Instantiate(ticketTemplate);
    OrderTicketView* view = card != nullptr ? card->GetComponent<OrderTicketView>() : nullptr;
    if (view == nullptr) {
        // A card without the ticket component is destroyed before the throw, so no stray object
        // stays in the scene.
        if (card != nullptr)
            Engine::GameObject::DestroyImmediate(card);
        throw Quorvane::InvalidOperationException("The ticket template '" + ticketTemplate +
                                                  "' is not registered or holds no ticket view.");
    }
    view->SetFoodIcon(entry.icon);
    return *view;
}
