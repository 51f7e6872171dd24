/*
 * Opens the upgrade menu's screen with or without animation, scrolls a chosen card into view and
 * passes button settings on to the sections. Opening, scrolling and the close button's code skip
 * template parts that are null. Sections keep the order in which they were added, and that order
 * is the index GetCategory takes.
 */
#include "economy/upgrades/UpgradeManagerUIView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "foundation/core/Exceptions.h"
#include "foundation/extensions/AnimatorExtensions.h"

void UpgradeManagerUIView::Awake() {
    CoroutineRunnerOn<CloseableUI>::Awake();
    if (parts.closeButton != nullptr)
        closeButtonRect = dynamic_cast<Engine::RectTransform*>(parts.closeButton->GetTransform());
}

void UpgradeManagerUIView::AddCategory(UpgradeCategoryUIView& category) {
    categories.push_back(&category);
    category.SetParent(parts.categoriesContainer);
}

void UpgradeManagerUIView::Open(bool animate) {
    // Every opening shows the list from its top, whatever an earlier visit scrolled to.
    if (parts.contentPanel != nullptr) {
        // Recorded once, at the first opening, before a later scroll can be mistaken for the top.
        if (!contentHome)
            contentHome = parts.contentPanel->AnchoredPosition();
        parts.contentPanel->SetAnchoredPosition(*contentHome);
    }
    if (animate && parts.animator != nullptr) {
        StartCoroutine(AnimatorExtensions::PlayAndDisable(parts.animator, "Enter"));
        return;
    }
    // Without the animation the screen is placed directly, and the animator is switched off so
    // that it does not drive the screen.
    GetTransform()->SetLocalPosition({0, 0, 0});
    if (parts.animator != nullptr)
        parts.animator->SetEnabled(false);
}

void UpgradeManagerUIView::SetCloseButtonActive(bool active) {
    if (parts.closeButton != nullptr)
        parts.closeButton->GetGameObject()->SetActive(active);
}

void UpgradeManagerUIView::SnapTo(Engine::RectTransform& target, float footerSize) {
    if (parts.contentPanel == nullptr || parts.scrollRect == nullptr)
        return;
    // Brings the layout up to date first; otherwise the positions read below could predate a
    // card's change of size.
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parts.contentPanel);
    auto* scrollRect = dynamic_cast<Engine::RectTransform*>(parts.scrollRect->GetTransform());
    if (scrollRect == nullptr)
        return;
    // Measured in the scroll area's own space. The half heights below take both pivots as centred.
    const float y = scrollRect->InverseTransformPoint(target.Position()).y;
    const float halfView = scrollRect->Rect().height / 2;
    const float halfTarget = target.Rect().height / 2;
    Engine::Vector3 content = parts.contentPanel->LocalPosition();
    const float top = y + halfTarget;
    if (top > halfView) {
        // With halfView 400, y 380 and halfTarget 100, top is 480: the content moves down 80 + 66
        // = 146, leaving the card 66 below the edge.
        content.y -= top - halfView + TOP_MARGIN;
    } else {
        const float bottom = y - halfTarget - footerSize;
        if (bottom >= -halfView)
            return;
        // With halfView 400, y -350, halfTarget 100 and a footer of 50, bottom is -500: the
        // content moves up 41 + 100 = 141, leaving the footer 41 above the edge.
        content.y += BOTTOM_MARGIN - (halfView + bottom);
    }
    content.z = 0;
    parts.contentPanel->SetLocalPosition(content);
}

UpgradeCategoryUIView& UpgradeManagerUIView::GetCategory(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= categories.size())
        throw Quorvane::ArgumentOutOfRangeException("The upgrade menu has no category " +
                                                    std::to_string(index));
    return *categories[static_cast<std::size_t>(index)];
}

void UpgradeManagerUIView::SetButtonsInteractable(bool interactable) {
    if (parts.closeButton != nullptr)
        parts.closeButton->SetInteractable(interactable);
    for (auto* category : categories)
        category->SetUpgradeButtonsInteractable(interactable);
}

void UpgradeManagerUIView::SetUpdateButtonsNotificationActive(bool active) {
    for (auto* category : categories)
        category->SetUpgradeButtonsNotificationActive(active);
}
