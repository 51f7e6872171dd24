#pragma once

#include <map>

#include "engine/resources/Resources.h"
#include "floor/groups/ICustomerGroupModel.h"
#include "floor/groups/ICustomerGroupView.h"

namespace Engine {
class Transform;
}

/// The floor's customers in the scene: the group views by group id, the puff's template and the way
/// out for seated groups.
class ICustomerManagerView {
public:
    virtual ~ICustomerManagerView() = default;
    /// The places outside the door through which seated groups leave.
    virtual ICustomerGroupModel::Slots Exit() const = 0;
    /// The template of the puff a leaving customer leaves.
    virtual const Engine::Prefab& CustomerParticleTemplate() const = 0;
    virtual const std::map<int, ICustomerGroupView*>& CustomerGroups() const = 0;
    virtual void AddCustomerGroup(int id, ICustomerGroupView& view) = 0;
    virtual void RemoveCustomerGroup(int id) = 0;
    /// The parent of every group view.
    virtual Engine::Transform* Transform() const = 0;
};
