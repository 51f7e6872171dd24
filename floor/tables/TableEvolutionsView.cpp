/*
 * Matches the visible chairs to the table's level and skips chairs the scene has destroyed.
 */
#include "floor/tables/TableEvolutionsView.h"

void TableEvolutionsView::SetLevel(int level) {
    GetGameObject()->SetActive(level > 0);
    // Level 2 with four chairs shows chairs 0 and 1; a destroyed one keeps its index.
    for (std::size_t i = 0; i < chairs.size(); ++i) {
        if (Engine::GameObject* chair = chairs[i].Get())
            chair->SetActive(static_cast<int>(i) < level);
    }
}

std::vector<Engine::GameObject*> TableEvolutionsView::Chairs() const {
    std::vector<Engine::GameObject*> live;
    for (const auto& chair : chairs) {
        if (Engine::GameObject* c = chair.Get())
            live.push_back(c);
    }
    return live;
}
