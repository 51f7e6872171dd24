/*
 * Declares the scene side of a customer group, which is at once a view and a coroutine runner. The
 * runner calls are forwarded to the engine's Behaviour, so routines started through the interface
 * run on this component. The parts arrive together through SetReferences and are held weakly, so
 * the getters can return null before that call or after a part is destroyed.
 */
#pragma once

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Object.h"
#include "engine/scene/GameObject.h"
#include "floor/groups/CustomerGuestPivot.h"
#include "floor/groups/ICustomerGroupView.h"

/// A customer group in the scene (the template "CustomerGroupView").
class CustomerGroupView final : public Engine::Behaviour, public ICustomerGroupView {
public:
    static constexpr const char* TEMPLATE_NAME = "CustomerGroupView";
    // Clip names that must match those on the group's Animation component, since Play looks them
    // up by name.
    static constexpr const char* SELECTED_BOUNCE = "CustomerGroupSelectedBounce";
    static constexpr const char* SPAWN = "CustomerGroupSpawn";

    // Every pointer defaults to null, so a caller can fill in just the parts it has.
    struct References {
        Engine::Transform* uiPivot = nullptr;
        Engine::Transform* auraPivot = nullptr;
        Engine::GameObject* smallGroupAura = nullptr;
        Engine::GameObject* bigGroupAura = nullptr;
        Engine::Transform* selectionArrow = nullptr;
        Engine::Animation* animation = nullptr;
        std::vector<CustomerGuestPivot*> pivots;
    };
    void SetReferences(const References& refs);

    using ICoroutineRunner::StartCoroutine;
    // The base is named explicitly because a plain StartCoroutine call with this argument would
    // pick this override again and recurse without end.
    Engine::Coroutine StartCoroutine(std::shared_ptr<Engine::IEnumerator> routine) override {
        return Engine::Behaviour::StartCoroutine(std::move(routine));
    }
    void StopCoroutine(const Engine::Coroutine& handle) override { Engine::Behaviour::StopCoroutine(handle); }
    void StopAllCoroutines() override { Engine::Behaviour::StopAllCoroutines(); }
    // Hands out the behaviour's own shared life object, so a holder of the runner can refer to its
    // lifetime without owning the view.
    std::shared_ptr<Engine::ObjectLife> RunnerLife() const override { return Life(); }
    std::string RunnerName() const override { return ToString(); }

    Engine::Transform* UIPivot() const override { return uiPivot.Get(); }
    std::vector<CustomerGuestPivot*> Pivots() const override;
    Engine::Transform* AuraPivot() const override { return auraPivot.Get(); }
    Engine::Transform* SelectionArrow() const override { return selectionArrow.Get(); }
    void SetCustomers(const std::vector<ICustomerView*>& views) override;
    void SetAura(int groupSize) override;
    void SetSelected(bool selected) override;
    void ShowSelectBounceFeedback() override;
    void ShowAssignedBounceFeedback() override;
    void Desaturate() override;
    Engine::Vector3 GetPivotPosition(int index) const override;
    ICustomerAnimationView* GetPivotAnimation(int index) const override;
    void Dispose() override;

    Engine::GameObject* SmallGroupAura() const { return smallGroupAura.Get(); }
    Engine::GameObject* BigGroupAura() const { return bigGroupAura.Get(); }
    Engine::Animation* GroupAnimation() const { return animation.Get(); }

private:
    // Throws for an index out of range or a destroyed pivot, so callers can use the result without
    // a null test.
    CustomerGuestPivot* PivotAt(int index) const;

    Engine::Weak<Engine::Transform> uiPivot;
    Engine::Weak<Engine::Transform> auraPivot;
    Engine::Weak<Engine::GameObject> smallGroupAura;
    Engine::Weak<Engine::GameObject> bigGroupAura;
    Engine::Weak<Engine::Transform> selectionArrow;
    Engine::Weak<Engine::Animation> animation;
    // The position in this vector is the guest's index, so the order given in References matters.
    std::vector<Engine::Weak<CustomerGuestPivot>> pivots;
};
