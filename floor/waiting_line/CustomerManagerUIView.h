/*
 * Registers the hearts' views by group id without owning them, and names the parent under which
 * new hearts are placed.
 */
#pragma once

#include <map>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"
#include "floor/waiting_line/ICustomerManagerUIView.h"

/// The screen layer of the floor's customers; the hearts sit under its container (itself unless set).
class CustomerManagerUIView final : public Engine::Behaviour, public ICustomerManagerUIView {
public:
    Engine::Transform* CustomerUIContainer() const override;
    void SetCustomerUIContainer(Engine::Transform* value) { container = value; }
    const std::map<int, ICustomerGroupUIView*>& CustomerGroups() const override { return customerGroups; }
    // A second view under the same id replaces the first.
    void AddCustomer(int id, ICustomerGroupUIView& view) override { customerGroups[id] = &view; }
    // An id that is not registered is ignored.
    void RemoveCustomer(int id) override { customerGroups.erase(id); }

private:
    // Held weakly, so this view does not keep the container alive.
    Engine::Weak<Engine::Transform> container;
    std::map<int, ICustomerGroupUIView*> customerGroups;
};
