#pragma once

#include <memory>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "floor/customers/CustomerAnimationController.h"
#include "floor/customers/ICustomerModel.h"
#include "floor/customers/ICustomerView.h"
#include "foundation/core/IDisposable.h"

/// Keeps one customer's view where its model walks and turns, switches its taps with the model's
/// interactable flag and turns a tap into the model's Click and Interact.
class CustomerController final : public IDisposable {
public:
    CustomerController(ICustomerModel& model, ICustomerView& view);
    ~CustomerController() override { Dispose(); }
    CustomerController(const CustomerController&) = delete;
    CustomerController& operator=(const CustomerController&) = delete;
    void Dispose() override;

private:
    void HandlePositionChange(Engine::Vector3 position);
    void HandleRotationChange(Engine::Quaternion rotation);
    void HandleInteractableChange(bool interactable);
    void HandleClick();
    /// The view while it is still in the scene and the controller listens.
    ICustomerView* LiveView() const;

    ICustomerModel& model;
    ICustomerView& view;
    /// Tells a destroyed view from a live one; views that are no scene component are always live.
    std::shared_ptr<Engine::ObjectLife> viewLife;
    std::unique_ptr<CustomerAnimationController> animationController;
    bool subscribed = true;
};
