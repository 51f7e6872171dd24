/*
 * Resolves the kitchen's weak scene references at the moment of the call. Without a board, the
 * view's own rotation stands in.
 */
#include "service/WorkshopView.h"

Engine::Quaternion WorkshopView::BoardRotation() const {
    const Engine::Transform* t = board.Get();
    return t != nullptr ? t->Rotation() : GetTransform()->Rotation();
}

// Keeps the order but closes gaps: A, a destroyed place, C gives A, C.
std::vector<Engine::Transform*> WorkshopView::Alive(
    const std::vector<Engine::Weak<Engine::Transform>>& list) {
    std::vector<Engine::Transform*> alive;
    for (const auto& item : list) {
        if (Engine::Transform* t = item.Get())
            alive.push_back(t);
    }
    return alive;
}
