#include "economy/rewards/EarnedItemView.h"

#include "economy/rewards/IEarnableItem.h"
#include "engine/scene/GameObject.h"
#include "foundation/extensions/AnimatorExtensions.h"

void EarnedItemView::Awake() {
    animationRoutine.SetRunner(this);
    closeButton = parts.closeButton;
    if (parts.closeButton != nullptr)
        closeToken = parts.closeButton->OnDelayedClick().Add([this] { AnimateClose(); });
}

void EarnedItemView::OnEnable() {
    // A popup whose opening was cut off by switching it off can still be closed.
    if (isAnimating)
        canClose = true;
}

void EarnedItemView::OnDestroy() {
    // The button, a child, may already be gone with the rest of the popup.
    if (ButtonBehaviourUI* button = closeButton.Get(); button != nullptr && closeToken != 0)
        button->OnDelayedClick().Remove(closeToken);
    animationRoutine.Dispose();
}

void EarnedItemView::Show(const IEarnableItem& item) {
    ++shownCount;
    if (parts.title != nullptr)
        parts.title->SetText(item.Title());
    if (parts.description != nullptr)
        parts.description->SetText(item.Description());
    if (parts.image != nullptr)
        parts.image->SetSprite(item.Sprite());
    if (parts.overlay != nullptr)
        parts.overlay->SetActive(true);
    // A hiding still playing stops here: the popup stays up and opens again on the new item.
    StopAllCoroutines();
    GetGameObject()->SetActive(true);
    animationRoutine.Start(Opening());
    isAnimating = true;
}

void EarnedItemView::AnimateClose() {
    if (!canClose)
        return;
    if (parts.overlay != nullptr)
        parts.overlay->SetActive(false);
    // The next queued item is routed from here, while this popup is still on screen; when it comes to
    // this popup, it stays up and opens again on the new item instead of hiding.
    const std::uint64_t shown = shownCount;
    close.Invoke();
    if (shownCount == shown)
        animationRoutine.Start(Hiding());
}

void EarnedItemView::SetBackgroundColor(Engine::Color color) {
    if (parts.background != nullptr)
        parts.background->SetColor(color);
}

Engine::Routine EarnedItemView::Opening() {
    co_yield AnimatorExtensions::PlayAndWait(parts.animator, SHOW_STATE);
    animationComplete.Invoke();
}

Engine::Routine EarnedItemView::Hiding() {
    co_yield AnimatorExtensions::PlayAndWait(parts.animator, HIDE_STATE);
    GetGameObject()->SetActive(false);
    isAnimating = false;
}
