#pragma once

#include <map>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "floor/central/ICustomerCentralUIView.h"

/// The screen layer's part for the tables: their screen elements are made under it.
class CustomerCentralUIView final : public Engine::Behaviour, public ICustomerCentralUIView {
public:
    /// The container set by the template, or the view's own transform.
    Engine::Transform* TableUIContainer() const override;
    const std::map<int, ITableUIView*>& Tables() const override { return tables; }
    void AddTable(int id, ITableUIView& view) override { tables[id] = &view; }
    void RemoveTable(int id) override { tables.erase(id); }
    void Dispose() override;

    /// Template data.
    void SetTableUIContainer(Engine::Transform* container) { tableUIContainer = container; }

private:
    Engine::Weak<Engine::Transform> tableUIContainer;
    std::map<int, ITableUIView*> tables;
};
