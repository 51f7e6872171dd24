#include "floor/central/CustomerCentralUIView.h"

Engine::Transform* CustomerCentralUIView::TableUIContainer() const {
    Engine::Transform* container = tableUIContainer.Get();
    return container != nullptr ? container : GetTransform();
}

void CustomerCentralUIView::Dispose() {
    // Taken first: a view's disposal may reach back into this map.
    std::map<int, ITableUIView*> held;
    held.swap(tables);
    for (auto& [id, view] : held)
        view->Dispose();
}
