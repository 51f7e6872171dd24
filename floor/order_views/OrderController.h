#pragma once

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "floor/order_views/IOrderController.h"
#include "floor/order_views/OrderView.h"
#include "floor/orders/OrderState.h"

class IAudioLoop;
class IOrderModel;
class ISoundEffectsModel;

/// Shows one order on the floor: hidden until it cooks, on the stove with the cooking clip and the
/// looping cooking sound while it cooks, spinning once ready, outlined while it can be taken, marked
/// while selected, and following the order's place and parent. A tap on the view is the order's tap.
class OrderController final : public IOrderController {
public:
    /// Listens to the order and the view, copies the order's place to the view and hides it.
    OrderController(IOrderModel& model, OrderView& view, ISoundEffectsModel& sfx);
    ~OrderController() override;
    OrderController(const OrderController&) = delete;
    OrderController& operator=(const OrderController&) = delete;

    IOrderView* View() const override { return view.Get(); }
    void Destroy() override;
    /// Stops listening and stops the cooking sound if it still plays.
    void Dispose() override;

private:
    void HandleServed();
    void HandleStateChange(OrderState state);
    void HandleSelectionChange(bool selected);
    void HandlePositionChange(Engine::Vector3 position);
    void HandleRotationChange(Engine::Quaternion rotation);
    void HandleInteractableChange(bool interactable);
    void HandleBounce();
    void HandleSetParent(Engine::Transform* parent);
    void HandleViewClick();
    void StopCookingAudio();

    IOrderModel& model;
    Engine::Weak<OrderView> view;
    ISoundEffectsModel& sfx;
    IAudioLoop* cookingAudio = nullptr;
    bool listening = false;
};
