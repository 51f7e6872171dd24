#pragma once

#include "engine/core/Event.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "floor/orders/IOrderProductModel.h"
#include "floor/orders/OrderState.h"
#include "foundation/core/IDisposable.h"

namespace Engine {
class Transform;
}

/// One dish a seated group asked for, or one counter item, from its creation until it lands on a table.
class IOrderModel : public IDisposable {
public:
    /// The product's cooking time.
    virtual float PrepareDuration() const = 0;
    /// The product's burn time.
    virtual float BurnDuration() const = 0;
    /// State is Ready.
    virtual bool Ready() const = 0;
    /// The product's reward at its current level.
    virtual int Reward() const = 0;
    virtual IOrderProductModel& Product() const = 0;
    virtual Engine::Vector3 Position() const = 0;
    /// Stores the position and raises OnPositionChange, also when it is unchanged.
    virtual void SetPosition(Engine::Vector3 value) = 0;
    virtual Engine::Quaternion Rotation() const = 0;
    /// Stores the rotation and raises OnRotationChange, also when it is unchanged.
    virtual void SetRotation(Engine::Quaternion value) = 0;
    /// Whether a tap counts.
    virtual bool Interactable() const = 0;
    /// Stores the flag and raises OnInteractableChange, also when it is unchanged.
    virtual void SetInteractable(bool value) = 0;
    /// A counter item rather than a cooked dish.
    virtual bool IsAppliance() const = 0;
    /// State is Processing.
    virtual bool IsPreparing() const = 0;
    virtual OrderState State() const = 0;

    /// (work done, PrepareDuration) at each cooking step.
    virtual Engine::Event<float, float>& OnProgressChange() = 0;
    /// (work done, BurnDuration) at each step after cooking finished.
    virtual Engine::Event<float, float>& OnBurningProgressChange() = 0;
    /// A tap while interactable.
    virtual Engine::Event<IOrderModel&>& OnInteracted() = 0;
    /// A tap while not interactable.
    virtual Engine::Event<IOrderModel&>& OnInvalidInteraction() = 0;
    virtual Engine::Event<IOrderModel&>& OnDestroyed() = 0;
    virtual Engine::Event<IOrderModel&>& OnBurned() = 0;
    /// Cooking finished.
    virtual Engine::Event<>& OnCompleted() = 0;
    virtual Engine::Event<bool>& OnSelectionChange() = 0;
    virtual Engine::Event<Engine::Vector3>& OnPositionChange() = 0;
    virtual Engine::Event<Engine::Quaternion>& OnRotationChange() = 0;
    /// The end of a timed move.
    virtual Engine::Event<IOrderModel&>& OnMoveComplete() = 0;
    virtual Engine::Event<IOrderModel&>& OnMoveStarted() = 0;
    virtual Engine::Event<bool>& OnInteractableChange() = 0;
    /// Every state change, also to the same state.
    virtual Engine::Event<OrderState>& OnStateChange() = 0;
    virtual Engine::Event<>& OnServed() = 0;
    /// The product was upgraded while the order is neither moving nor waiting for a cook.
    virtual Engine::Event<>& OnUpgrade() = 0;
    /// Every 2 s while a finished dish waits and is not selected.
    virtual Engine::Event<>& OnBounce() = 0;
    /// The view re-parents itself onto this transform (none: back to the scene).
    virtual Engine::Event<Engine::Transform*>& OnSetParent() = 0;
    virtual Engine::Event<>& OnCollected() = 0;
    virtual Engine::Event<>& OnProcessingEnded() = 0;

    /// Raises OnInteracted when interactable, else OnInvalidInteraction.
    virtual void Interact() = 0;
    virtual void Select() = 0;
    virtual void Deselect() = 0;
    /// Adds cooking work; finishes the dish when it reaches PrepareDuration.
    virtual void Process(float workTime) = 0;
    /// While Processing, finishes the dish at once; otherwise nothing.
    virtual void ForceProcess() = 0;
    /// Processed → Ready.
    virtual void EndProcessing() = 0;
    /// Only in Ready: raises OnDestroyed.
    virtual void Destroy() = 0;
    /// NotProcessing → Processing.
    virtual void StartProcessing() = 0;
    /// Moves to `to` over `duration` seconds of game time with a cosine ease-in, replacing a running move.
    virtual void MoveTo(Engine::Vector3 to, float duration) = 0;
    /// Only in Collected: raises OnServed.
    virtual void Serve() = 0;
    /// Raises OnSetParent.
    virtual void SetParent(Engine::Transform* parent) = 0;
    /// Ready → Collected; the bounce stops.
    virtual void Collect() = 0;
    /// Where the waiter stands to take the order.
    virtual Engine::Vector3 GetWaiterPosition() const = 0;
    /// Where the tag of a queued waiter action is shown.
    virtual Engine::Vector3 GetTagPosition() const = 0;
};
