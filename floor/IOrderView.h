#pragma once

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "floor/OrderViewOutlineState.h"
#include "foundation/core/IDisposable.h"

namespace Engine {
class Transform;
}
class OrderProductView;

/// The world object of one order: the dish's model, its selection marker, clips and tap area; pooled.
class IOrderView : public IDisposable {
public:
    virtual Engine::Event<>& OnClick() = 0;
    /// Where the order's timer is anchored.
    virtual Engine::Transform* UIPivot() const = 0;
    virtual Engine::Vector3 Position() const = 0;
    virtual void SetPosition(Engine::Vector3 value) = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    virtual void SetRotation(Engine::Quaternion value) = 0;
    virtual Engine::Transform* Transform() const = 0;
    /// Only an interactable dish takes taps.
    virtual void SetInteractable(bool interactable) = 0;
    /// Re-parents it, keeping its local placement.
    virtual void SetParent(Engine::Transform* parent) = 0;
    virtual void SetPreviewMode(bool previewMode) = 0;
    virtual void SetOutlineState(OrderViewOutlineState state) = 0;
    virtual void SetActive(bool active) = 0;
    virtual void SetRenderersActive(bool active) = 0;
    virtual void SetProductView(OrderProductView& view) = 0;
    virtual void SetSelected(bool selected) = 0;
    virtual void PlayCookAnimation() = 0;
    virtual void StopOrderAnimation() = 0;
    virtual void PlayEatingAnimation() = 0;
    virtual void PlayReadyAnimation() = 0;
    virtual void ShowBounceFeedback() = 0;
    /// Returns it to its pool.
    void Dispose() override = 0;
};
