#pragma once

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "floor/order_views/OrderViewOutlineState.h"
#include "foundation/core/IDisposable.h"

namespace Engine {
class Transform;
}
class OrderProductView;

/// The world object of one order: it carries the dish's model and follows the order.
class IOrderView : public IDisposable {
public:
    /// A tap on the order's tap area.
    virtual Engine::Event<>& OnClick() = 0;
    /// The point over which the order's timer is shown.
    virtual Engine::Transform* UIPivot() const = 0;
    virtual Engine::Vector3 Position() const = 0;
    virtual void SetPosition(Engine::Vector3 value) = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    virtual void SetRotation(Engine::Quaternion value) = 0;
    virtual Engine::Transform* Transform() const = 0;
    /// On the layer that taps reach when true, on the one they do not when false.
    virtual void SetInteractable(bool interactable) = 0;
    /// Re-parents the object, keeping its local position and rotation.
    virtual void SetParent(Engine::Transform* parent) = 0;
    virtual void SetPreviewMode(bool preview) = 0;
    virtual void SetOutlineState(OrderViewOutlineState state) = 0;
    virtual void SetActive(bool active) = 0;
    virtual void SetRenderersActive(bool active) = 0;
    /// Carries the model under its dish pivot, keeping the model's local placement.
    virtual void SetProductView(OrderProductView* productView) = 0;
    /// Shows or hides the selection marker.
    virtual void SetSelected(bool selected) = 0;
    virtual void PlayCookAnimation() = 0;
    /// Rewinds the ready spin to its first frame and stops the order's animation.
    virtual void StopOrderAnimation() = 0;
    virtual void PlayEatingAnimation() = 0;
    virtual void PlayReadyAnimation() = 0;
    virtual void ShowBounceFeedback() = 0;
};
