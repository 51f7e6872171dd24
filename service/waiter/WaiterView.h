#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/scene/Behaviour.h"
#include "service/waiter/WaiterState.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Transform;
}  // namespace Engine
class IOrderModel;

/// The waiter in the scene: his animator (walking, its direction, raised hands, dancing), the tray's
/// places that carry the dishes he holds, and the rush effect.
class WaiterView final : public Engine::Behaviour {
public:
    static constexpr const char* MOVING = "moving";
    static constexpr const char* HANDS_UP = "handsUp";
    static constexpr const char* VERTICAL = "vertical";
    static constexpr const char* HORIZONTAL = "horizontal";
    static constexpr const char* DANCING = "dancing";
    /// The child whose children are the tray's places, in order.
    static constexpr const char* FOOD_SLOTS = "FoodSlots";

    /// Template data.
    void SetAnimator(Engine::Animator* value);
    /// Template data: the rush effect, switched off until a rush.
    void SetComboEffect(Engine::ParticleSystem* value);
    /// Takes the tray's places from the children of the child "FoodSlots", in order; without that
    /// child the places stay as they are.
    void FindFoodSlots();

    /// The world position.
    Engine::Vector3 Position() const;
    void SetPosition(Engine::Vector3 position);
    /// Puts the dish on the first free place of the tray and raises the hands; false, changing
    /// nothing, when every place holds something.
    bool TryPlaceOrder(IOrderModel& order);
    /// Takes the dish off the tray to stand where the waiter stands; the hands go down once the tray
    /// is empty.
    void ReleaseFood(IOrderModel& food);
    /// Walking in every state but Idle.
    void SetState(WaiterState state);
    /// Faces the walk's destination: the signs of its x and z differences from here.
    void MoveTo(Engine::Vector3 destination);
    void SetMoving(bool moving);
    void SetMovingDirection(float x, float y);
    void RaiseHands();
    void LowHands();
    /// Some place of the tray holds a dish.
    bool IsHoldingAnyFood() const;
    /// The first place of the tray that holds nothing, or null.
    Engine::Transform* GetFreeFoodSlot() const;
    void SetDancing(bool dancing);
    void StartDancing();
    void StopDancing();
    /// Switches the rush effect on and plays it.
    void ActivateCombo();
    /// Stops the rush effect and switches it off.
    void DeactivateCombo();

    const std::vector<Engine::Weak<Engine::Transform>>& FoodSlots() const { return foodSlots; }
    Engine::Animator* Animator() const { return animator.Get(); }
    /// Whether the rush effect is on and playing.
    bool ComboShown() const;

private:
    Engine::Weak<Engine::Animator> animator;
    std::vector<Engine::Weak<Engine::Transform>> foodSlots;
    Engine::Weak<Engine::ParticleSystem> comboPS;
};
