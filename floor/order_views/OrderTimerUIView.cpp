/*
 * Switches the parts of one order's timer on and off and passes the cooking ratio to its bar.
 * SetParts supplies the parts as weak links; before that, or once a part is destroyed, calls on it
 * do nothing and the queries about it answer false.
 */
#include "floor/order_views/OrderTimerUIView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "ui/controls/WorldSpaceAnchor.h"
#include "ui/kit/fill_bars/ContinuousFillBarUI.h"

void OrderTimerUIView::SetParts(const Parts& parts) {
    anchor = parts.anchor;
    cookingProgressionBar = parts.cookingProgressionBar;
    completeIcon = parts.completeIcon;
}

void OrderTimerUIView::SetActive(bool active) {
    GetGameObject()->SetActive(active);
}

void OrderTimerUIView::SetAnchor(Engine::Transform* pivot) {
    if (WorldSpaceAnchor* a = anchor.Get())
        a->SetPivot(pivot);
}

void OrderTimerUIView::SetParent(Engine::Transform* parent) {
    GetTransform()->SetParent(parent, true);
}

void OrderTimerUIView::SetCookingActive(bool active) {
    if (ContinuousFillBarUI* bar = cookingProgressionBar.Get())
        bar->GetGameObject()->SetActive(active);
}

void OrderTimerUIView::SetCookingProgressionFill(float ratio) {
    // Stored unclamped and even without a bar, so the getter returns exactly what was passed, such
    // as 1.2.
    cookingFill = ratio;
    if (ContinuousFillBarUI* bar = cookingProgressionBar.Get())
        bar->UpdateSlider(ratio);
}

void OrderTimerUIView::SetComplete(bool complete) {
    if (Engine::Image* icon = completeIcon.Get())
        icon->GetGameObject()->SetActive(complete);
}

bool OrderTimerUIView::CookingActive() const {
    const ContinuousFillBarUI* bar = cookingProgressionBar.Get();
    // Reads the bar's own flag, so this can be true while the timer as a whole is hidden.
    return bar != nullptr && bar->GetGameObject()->ActiveSelf();
}

bool OrderTimerUIView::Complete() const {
    const Engine::Image* icon = completeIcon.Get();
    return icon != nullptr && icon->GetGameObject()->ActiveSelf();
}

void OrderTimerUIView::Dispose() {
    Engine::GameObject::Destroy(GetGameObject());
}
