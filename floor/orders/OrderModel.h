/*
 * Holds one order's state, pose and cooking progress and reports changes through events. The owner
 * drives it by calls, while two routines on the given runner carry out the move and the bounce.
 * Durations and reward are asked of the product each time instead of being stored. The product and
 * the time provider are held by reference, so both must outlive the order.
 */
#pragma once

#include "floor/orders/IOrderModel.h"
#include "foundation/core/ObservablePose.h"
#include "foundation/providers/ITimeProvider.h"
#include "foundation/routines/ICoroutineRunner.h"
#include "foundation/routines/UniqueCoroutine.h"

/// A dish or counter item: its cooking, its timed move and the bounce of a finished dish.
class OrderModel final : public IOrderModel {
public:
    /// Seconds between two bounces of a finished dish.
    static constexpr float BOUNCE_DELAY = 2.0f;

    /// A counter item starts Ready; a dish NotProcessing. Nobody hears these first state changes.
    OrderModel(IOrderProductModel& product, Quorvane::ITimeProvider& timeProvider, ICoroutineRunner& runner,
               bool isAppliance);
    ~OrderModel() override;
    // The product's upgrade event is bound to this object's address, so the order must stay where
    // it was built.
    OrderModel(const OrderModel&) = delete;
    OrderModel& operator=(const OrderModel&) = delete;

    float PrepareDuration() const override { return product.PrepareDuration(); }
    float BurnDuration() const override { return product.BurnDuration(); }
    // A dish that has finished cooking is only Processed; it counts as ready once EndProcessing
    // has run.
    bool Ready() const override { return state == OrderState::Ready; }
    // An upgrade made after the dish was ordered still counts, because the product answers with
    // its current level.
    int Reward() const override { return product.Reward(); }
    IOrderProductModel& Product() const override { return product; }
    Engine::Vector3 Position() const override { return pose.Position(); }
    void SetPosition(Engine::Vector3 value) override { pose.SetPosition(value); }
    Engine::Quaternion Rotation() const override { return pose.Rotation(); }
    void SetRotation(Engine::Quaternion value) override { pose.SetRotation(value); }
    bool Interactable() const override { return interactable; }
    void SetInteractable(bool value) override;
    bool IsAppliance() const override { return isAppliance; }
    bool IsPreparing() const override { return state == OrderState::Processing; }
    OrderState State() const override { return state; }

    // Carries the work done so far and the PrepareDuration. On the finishing step the first can
    // exceed the second: 3.9 plus a step of 0.2 reports 4.1 of 4.
    Engine::Event<float, float>& OnProgressChange() override { return progressChange; }
    // Carries the work since cooking began, not since it finished, and the BurnDuration. The step
    // that burns the dish raises OnBurned instead.
    Engine::Event<float, float>& OnBurningProgressChange() override { return burningProgressChange; }
    Engine::Event<IOrderModel&>& OnInteracted() override { return interacted; }
    Engine::Event<IOrderModel&>& OnInvalidInteraction() override { return invalidInteraction; }
    Engine::Event<IOrderModel&>& OnDestroyed() override { return destroyed; }
    Engine::Event<IOrderModel&>& OnBurned() override { return burned; }
    // Raised when the state is already Processed and the bounce has been started.
    Engine::Event<>& OnCompleted() override { return completed; }
    Engine::Event<bool>& OnSelectionChange() override { return selectionChange; }
    Engine::Event<Engine::Vector3>& OnPositionChange() override { return pose.OnPositionChange(); }
    Engine::Event<Engine::Quaternion>& OnRotationChange() override { return pose.OnRotationChange(); }
    // Raised with the order exactly on its target, one routine step after the eased motion has
    // ended.
    Engine::Event<IOrderModel&>& OnMoveComplete() override { return moveComplete; }
    Engine::Event<IOrderModel&>& OnMoveStarted() override { return moveStarted; }
    Engine::Event<bool>& OnInteractableChange() override { return interactableChange; }
    // Raised after the state is stored, so State() already agrees with the argument.
    Engine::Event<OrderState>& OnStateChange() override { return stateChange; }
    Engine::Event<>& OnServed() override { return served; }
    Engine::Event<>& OnUpgrade() override { return upgrade; }
    Engine::Event<>& OnBounce() override { return bounce; }
    Engine::Event<Engine::Transform*>& OnSetParent() override { return setParent; }
    Engine::Event<>& OnCollected() override { return collected; }
    Engine::Event<>& OnProcessingEnded() override { return processingEnded; }

    void Interact() override;
    void Select() override;
    void Deselect() override;
    void Process(float workTime) override;
    void ForceProcess() override;
    void EndProcessing() override;
    void Destroy() override;
    // Throws for a counter item, which starts Ready and is never cooked.
    void StartProcessing() override;
    void MoveTo(Engine::Vector3 to, float duration) override;
    void Serve() override;
    void SetParent(Engine::Transform* parent) override;
    void Collect() override;
    Engine::Vector3 GetWaiterPosition() const override;
    Engine::Vector3 GetTagPosition() const override;
    /// Stops both routines and stops listening to the product; no event.
    void Dispose() override;

private:
    // Checks nothing itself; the methods that move an order along call Require first.
    void ChangeState(OrderState value);
    /// Throws "Can only {action} when state is {expected}" unless the state is `expected`.
    void Require(OrderState expected, const char* action) const;
    // Reached through Process once the work covers PrepareDuration.
    void FinishProcessing();
    void BurnStep();
    void HandleProductUpgrade();
    // The starting position is read from the pose inside the routine, while the rotation is handed
    // in and set once at the start.
    Engine::Routine Move(Engine::Vector3 to, Engine::Quaternion startRotation, float duration);
    // Has no end of its own, so Collect or Dispose must stop it.
    Engine::Routine Bounce();

    Engine::Event<float, float> progressChange;
    Engine::Event<float, float> burningProgressChange;
    Engine::Event<IOrderModel&> interacted;
    Engine::Event<IOrderModel&> invalidInteraction;
    Engine::Event<IOrderModel&> destroyed;
    Engine::Event<IOrderModel&> burned;
    Engine::Event<> completed;
    Engine::Event<bool> selectionChange;
    Engine::Event<IOrderModel&> moveComplete;
    Engine::Event<IOrderModel&> moveStarted;
    Engine::Event<bool> interactableChange;
    Engine::Event<OrderState> stateChange;
    Engine::Event<> served;
    Engine::Event<> upgrade;
    Engine::Event<> bounce;
    Engine::Event<Engine::Transform*> setParent;
    Engine::Event<> collected;
    Engine::Event<> processingEnded;

    ObservablePose pose;
    // Until SetInteractable(true) is called, Interact raises the invalid interaction event.
    bool interactable = false;
    OrderState state = OrderState::NotProcessing;
    IOrderProductModel& product;
    // Separate from the bounce, so either can run or stop without the other.
    UniqueCoroutine moveRoutine;
    UniqueCoroutine bounceRoutine;
    Quorvane::ITimeProvider& timeProvider;
    bool isAppliance;
    // Seconds of work done. It keeps growing from cooking into burning and is never reset.
    float progress = 0;
    // Holds back a due bounce while true.
    bool selected = false;
    // Lets the destructor call Dispose again after the owner already has.
    bool disposed = false;
};
