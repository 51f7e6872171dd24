#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "floor/customers/ICustomerAnimationView.h"
#include "floor/customers/ICustomerView.h"
#include "foundation/core/IDisposable.h"
#include "foundation/routines/ICoroutineRunner.h"

namespace Engine {
class Transform;
}
class CustomerGuestPivot;

/// A customer group in the scene: its members at the guest pivots, the ground aura and arrow shown
/// while it is selected, its bounces, and the point above it where its heart floats.
class ICustomerGroupView : public ICoroutineRunner, public IDisposable {
public:
    /// Where the group's heart is anchored.
    virtual Engine::Transform* UIPivot() const = 0;
    /// The guest pivots in order; pivot i holds member i.
    virtual std::vector<CustomerGuestPivot*> Pivots() const = 0;
    virtual Engine::Transform* AuraPivot() const = 0;
    virtual Engine::Transform* SelectionArrow() const = 0;
    /// Gives pivot i the customer view i.
    virtual void SetCustomers(const std::vector<ICustomerView*>& views) = 0;
    /// The small aura below 2 members, the big one from 2.
    virtual void SetAura(int groupSize) = 0;
    /// Shows or hides the aura and the arrow.
    virtual void SetSelected(bool selected) = 0;
    /// "CustomerGroupSelectedBounce".
    virtual void ShowSelectBounceFeedback() = 0;
    /// "CustomerGroupSpawn".
    virtual void ShowAssignedBounceFeedback() = 0;
    /// Greys out every member.
    virtual void Desaturate() = 0;
    /// The world position of member `index`.
    virtual Engine::Vector3 GetPivotPosition(int index) const = 0;
    /// The clips of member `index`, or null.
    virtual ICustomerAnimationView* GetPivotAnimation(int index) const = 0;
};
