/*
 * Shows a customer group in the scene by switching auras and arrow, playing clips and placing
 * customer views on guest pivots. SetReferences supplies the parts first. Missing decoration is
 * skipped silently, whereas asking for a missing pivot throws, because a customer's place has no
 * substitute.
 */
#include "floor/groups/CustomerGroupView.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/Transform.h"

void CustomerGroupView::SetReferences(const References& refs) {
    uiPivot = refs.uiPivot;
    auraPivot = refs.auraPivot;
    smallGroupAura = refs.smallGroupAura;
    bigGroupAura = refs.bigGroupAura;
    selectionArrow = refs.selectionArrow;
    animation = refs.animation;
    // Replaces the earlier pivots and turns the raw pointers into weak handles.
    pivots.assign(refs.pivots.begin(), refs.pivots.end());
}

std::vector<CustomerGuestPivot*> CustomerGroupView::Pivots() const {
    std::vector<CustomerGuestPivot*> live;
    // Destroyed pivots stay in the result as null, so an index here matches the one PivotAt takes.
    for (const auto& pivot : pivots)
        live.push_back(pivot.Get());
    return live;
}

CustomerGuestPivot* CustomerGroupView::PivotAt(int index) const {
    // The range test comes first because the lookup after it would otherwise read outside the
    // vector.
    if (index < 0 || index >= static_cast<int>(pivots.size()) ||
        pivots[static_cast<std::size_t>(index)].Get() == nullptr)
        throw Engine::ArgumentOutOfRangeException("The group's view has no guest pivot " +
                                                  std::to_string(index) + ".");
    return pivots[static_cast<std::size_t>(index)].Get();
}

void CustomerGroupView::SetCustomers(const std::vector<ICustomerView*>& views) {
    // View i goes to pivot i. Surplus pivots are left alone, but three views on two pivots throw
    // at index 2, after the first two have been placed.
    for (std::size_t i = 0; i < views.size(); ++i)
        PivotAt(static_cast<int>(i))->SetCustomerView(*views[i]);
}

void CustomerGroupView::SetAura(int groupSize) {
    // The two tests exclude each other: size 1 shows the small aura, size 2 the big one, and 0
    // counts as small.
    if (Engine::GameObject* small = smallGroupAura.Get())
        small->SetActive(groupSize < 2);
    if (Engine::GameObject* big = bigGroupAura.Get())
        big->SetActive(groupSize > 1);
}

void CustomerGroupView::SetSelected(bool selected) {
    if (Engine::Transform* aura = auraPivot.Get())
        aura->GetGameObject()->SetActive(selected);
    if (Engine::Transform* arrow = selectionArrow.Get())
        arrow->GetGameObject()->SetActive(selected);
}

void CustomerGroupView::ShowSelectBounceFeedback() {
    if (Engine::Animation* a = animation.Get())
        a->Play(SELECTED_BOUNCE);
}

void CustomerGroupView::ShowAssignedBounceFeedback() {
    if (Engine::Animation* a = animation.Get())
        a->Play(SPAWN);
}

void CustomerGroupView::Desaturate() {
    for (const auto& pivot : pivots) {
        if (CustomerGuestPivot* p = pivot.Get())
            p->Desaturate();
    }
}

Engine::Vector3 CustomerGroupView::GetPivotPosition(int index) const {
    return PivotAt(index)->Position();
}

ICustomerAnimationView* CustomerGroupView::GetPivotAnimation(int index) const {
    return PivotAt(index)->Animation();
}

void CustomerGroupView::Dispose() {
    Engine::GameObject::Destroy(GetGameObject());
}
