#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "floor/order_views/IOrderView.h"
#include "floor/order_views/OrderProductView.h"
#include "foundation/pools/PoolableObject.h"
#include "foundation/routines/ICoroutineRunner.h"

namespace Engine {
class Animation;
class GameObject;
}  // namespace Engine
class WorldClickable;

/// The pooled world object of one order: the dish's model under its pivot, a selection marker, a tap
/// area, the cooking, ready and eating clips and a bounce.
class OrderView final : public CoroutineRunnerOn<PoolableObject>, public IOrderView {
public:
    static constexpr const char* COOKING = "cooking_animation";
    static constexpr const char* READY = "order_ready_animation_spin";
    static constexpr const char* EATING = "food_eating|food_eating2";
    static constexpr const char* BOUNCE = "Bounce";
    /// The layers on which the tap area does and does not take taps.
    static constexpr const char* INTERACTABLE_LAYER = "WorldInteractable";
    static constexpr const char* NON_INTERACTABLE_LAYER = "Default";

    /// What the template gives the view.
    struct Parts {
        Engine::Transform* uiPivot = nullptr;
        Engine::GameObject* selectionPivot = nullptr;
        Engine::Transform* orderProductPivot = nullptr;
        WorldClickable* worldClickable = nullptr;
        Engine::Animation* orderAnimation = nullptr;
        Engine::Animation* bounceAnimation = nullptr;
    };
    void SetParts(const Parts& parts);

    Engine::Event<>& OnClick() override { return click; }
    Engine::Transform* UIPivot() const override { return uiPivot.Get(); }
    Engine::Vector3 Position() const override;
    void SetPosition(Engine::Vector3 value) override;
    Engine::Quaternion Rotation() const override;
    void SetRotation(Engine::Quaternion value) override;
    Engine::Transform* Transform() const override { return GetTransform(); }
    void SetInteractable(bool interactable) override;
    void SetParent(Engine::Transform* parent) override;
    void SetPreviewMode(bool preview) override;
    void SetOutlineState(OrderViewOutlineState state) override;
    void SetActive(bool active) override;
    void SetRenderersActive(bool active) override;
    void SetProductView(OrderProductView* view) override;
    void SetSelected(bool selected) override;
    void PlayCookAnimation() override;
    void StopOrderAnimation() override;
    void PlayEatingAnimation() override;
    void PlayReadyAnimation() override;
    void ShowBounceFeedback() override;
    /// Back to its pool.
    void Dispose() override { Despawn(); }

    /// Hides the selection marker and shows the object.
    void OnSpawn() override;
    /// Rewinds the bounce and the ready spin and gives the dish model back to its pool.
    void OnDespawn() override;

    OrderProductView* ProductView() const { return productView.Get(); }
    Engine::GameObject* SelectionPivot() const { return selectionPivot.Get(); }
    WorldClickable* TapArea() const { return worldClickable.Get(); }
    Engine::Animation* OrderAnimation() const { return orderAnimation.Get(); }
    Engine::Animation* BounceAnimation() const { return bounceAnimation.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Event<> click;
    Engine::Weak<Engine::Transform> uiPivot;
    Engine::Weak<Engine::GameObject> selectionPivot;
    Engine::Weak<Engine::Transform> orderProductPivot;
    Engine::Weak<WorldClickable> worldClickable;
    Engine::Weak<Engine::Animation> orderAnimation;
    Engine::Weak<Engine::Animation> bounceAnimation;
    Engine::Weak<OrderProductView> productView;
    Engine::EventToken clickToken = 0;
};
