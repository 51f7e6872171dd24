/*
 * Hands out the board's places from the scene and drives the count label. Both are held weakly, so
 * each use checks that the object still exists, and without a label the text and visibility calls
 * do nothing.
 */
#include "floor/ticket_queue/OrderQueueView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

Engine::Quaternion OrderQueueView::Rotation() const {
    return GetTransform()->Rotation();
}

std::vector<const IOrderTicketPivot*> OrderQueueView::TicketPivots() const {
    std::vector<const IOrderTicketPivot*> pivots;
    for (const auto& pivot : ticketPivots) {
        // A place that is gone is skipped and later ones move up: if the second of three is gone,
        // index 1 is the third.
        if (const OrderTicketPivot* p = pivot.Get())
            pivots.push_back(p);
    }
    return pivots;
}

void OrderQueueView::SetOrdersLeftText(const std::string& text) {
    if (Engine::Text* label = ordersLeft.Get())
        label->SetText(text);
}

void OrderQueueView::SetOrdersLeftTextActive(bool active) {
    if (Engine::Text* label = ordersLeft.Get())
        label->GetGameObject()->SetActive(active);
}

std::string OrderQueueView::OrdersLeftText() const {
    const Engine::Text* label = ordersLeft.Get();
    return label != nullptr ? label->GetText() : std::string();
}

bool OrderQueueView::OrdersLeftTextActive() const {
    const Engine::Text* label = ordersLeft.Get();
    return label != nullptr && label->GetGameObject()->ActiveSelf();
}
