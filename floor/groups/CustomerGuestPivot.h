#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "floor/customers/ICustomerView.h"

/// The anchor inside a group's view that holds one customer's view.
class CustomerGuestPivot final : public Engine::Behaviour {
public:
    /// The customer's view, or null.
    ICustomerView* View() const { return view; }
    /// Keeps the view and makes this pivot its parent.
    void SetCustomerView(ICustomerView& customerView);
    /// The view's world position; the pivot's own without a view.
    Engine::Vector3 Position() const;
    /// The view's clips, or null.
    ICustomerAnimationView* Animation() const { return view ? view->Animation() : nullptr; }
    /// Greys out every renderer below the pivot ("_Saturation" and "_Contrast" at 0.5).
    void Desaturate();

private:
    ICustomerView* view = nullptr;
};
