/*
 * Joins the tap handling inherited from WorldClickable with the ICustomerView interface, so a
 * controller can move the customer, play its clips and hear its taps without knowing the scene
 * class.
 */
#pragma once

#include "engine/core/Object.h"
#include "floor/customers/CustomerAnimationView.h"
#include "floor/customers/ICustomerView.h"
#include "ui/controls/WorldClickable.h"

/// One customer in the scene (the template "CustomerView"), wearing the animal model placed under it.
class CustomerView final : public WorldClickable, public ICustomerView {
public:
    static constexpr const char* TEMPLATE_NAME = "CustomerView";

    // This and the next three overrides answer the interface with the inherited tap handling. The
    // WorldClickable:: prefix is needed, as an unqualified call would call the override itself
    // without end.
    Engine::Event<>& OnClick() override { return WorldClickable::OnClick(); }
    bool Interactable() const override { return WorldClickable::Interactable(); }
    void SetInteractable(bool value) override { WorldClickable::SetInteractable(value); }
    void Click() override { WorldClickable::Click(); }

    Engine::Transform* ViewTransform() const override { return GetTransform(); }
    Engine::Vector3 Position() const override;
    // Null when no animation view was set or found, or when it has been destroyed; the animation
    // controller accepts null.
    ICustomerAnimationView* Animation() const override { return animationView.Get(); }
    void SetPosition(Engine::Vector3 position) override;
    void SetRotation(Engine::Quaternion rotation) override;
    void SetParent(Engine::Transform* parent) override;
    void Initialize() override;
    void Dispose() override;

    void SetAnimationView(CustomerAnimationView* value) { animationView = value; }

protected:
    void Awake() override;

private:
    Engine::Weak<CustomerAnimationView> animationView;
    Engine::Weak<Engine::Transform> transformCache;
};
