/*
 * Scene-side registry that the world and screen controllers share: group views are looked up by
 * group id, and the exit places and particle template are kept beside them. Nothing in the scene
 * is owned here. Exit places are weak references filtered on each read, while group views are
 * plain pointers that stay until they are removed by id.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "floor/customers/CustomerSlot.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/waiting_line/CustomerGroupSlotView.h"
#include "floor/waiting_line/ICustomerManagerView.h"

/// The floor's customers in the scene, with the places outside the door through which seated groups
/// leave.
class CustomerManagerView final : public Engine::Behaviour, public ICustomerManagerView {
public:
    // Replaces the whole earlier list.
    void SetExit(const std::vector<CustomerSlot*>& value) { exit.assign(value.begin(), value.end()); }
    /// The exit positions still in the scene.
    ICustomerGroupModel::Slots Exit() const override { return LiveSlots(exit); }
    void SetCustomerParticleTemplate(Engine::Prefab value) { particleTemplate = std::move(value); }
    const Engine::Prefab& CustomerParticleTemplate() const override { return particleTemplate; }
    const std::map<int, ICustomerGroupView*>& CustomerGroups() const override { return customers; }
    void AddCustomerGroup(int id, ICustomerGroupView& view) override { customers[id] = &view; }
    // Must be called before the group view is freed, since the map would keep a dangling pointer.
    void RemoveCustomerGroup(int id) override { customers.erase(id); }
    Engine::Transform* Transform() const override { return GetTransform(); }

private:
    std::vector<Engine::Weak<CustomerSlot>> exit;
    Engine::Prefab particleTemplate;
    std::map<int, ICustomerGroupView*> customers;
};
