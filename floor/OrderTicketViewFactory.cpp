/*
 * Makes a ticket by instantiating the database's ticket template and putting the dish's icon on
 * it; the caller ends its life with Dispose.
 */
#include "floor/OrderTicketViewFactory.h"

#include "engine/core/Exceptions.h"
#include "engine/resources/Resources.h"
#include "engine/scene/GameObject.h"
#include "floor/OrderProductVisualDatabaseEntry.h"
#include "floor/OrderTicketView.h"

IOrderTicketView& OrderTicketViewFactory::Create(OrderProductVisualId id) {
    // Looked up first, so an unknown id throws before anything is put in the scene.
    const OrderProductVisualDatabaseEntry& entry = database.GetById(id);
    Engine::GameObject* made = Engine::Resources::Instantiate(database.TicketTemplate());
    auto* view = made->GetComponent<OrderTicketView>();
    if (view == nullptr) {
        // The instance is already in the scene, so it is removed before the throw to leave no
        // stray object behind.
        Engine::GameObject::DestroyImmediate(made);
        throw Engine::InvalidOperationException("The ticket template " + database.TicketTemplate() +
                                                " has no OrderTicketView.");
    }
    view->SetFoodIcon(entry.icon);
    return *view;
}
